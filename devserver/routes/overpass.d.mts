import type { IncomingMessage, ServerResponse } from 'node:http';

export function aroundFilters(query: string): { radius: number; points: { lat: number; lng: number }[] }[];
export function overpassAnswer(query: string): { elements: Record<string, unknown>[] };
export function handleOverpass(req: IncomingMessage, res: ServerResponse, url: URL): Promise<boolean>;
