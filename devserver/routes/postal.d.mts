import type { IncomingMessage, ServerResponse } from 'node:http';

export type PostalMode = 'ok' | 'slow' | 'hang' | 'garbage' | 'down' | 'badPrefecture';
export function setPostalMode(service: 'postalPrimary' | 'postalSecondary', mode: PostalMode, delay?: number): void;
export function resetPostal(): void;
export function handlePostal(req: IncomingMessage, res: ServerResponse, url: URL): boolean;
