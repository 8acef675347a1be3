import type { IncomingMessage, ServerResponse } from 'node:http';

export function handleTiles(req: IncomingMessage, res: ServerResponse, url: URL): boolean;
