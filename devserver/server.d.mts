import type { Server } from 'node:http';
import type { AddressInfo } from 'node:net';

export interface ScriptRule {
  path?: string;
  pathPrefix?: string;
  method?: string;
  /** How many requests the rule answers; every one until cleared when absent. */
  times?: number;
  delayMs?: number;
  status?: number;
  body?: unknown;
  headers?: Record<string, string>;
  /** Destroy the connection without an answer. */
  drop?: boolean;
  /** Never answer. */
  hang?: boolean;
}

export interface LoggedRequest {
  seq: number;
  at: string;
  method: string;
  path: string;
  query: string;
  /** Header names in lower case, as sent. */
  headers: Record<string, string>;
  body: string;
  status: number | null;
  outcome: 'pending' | 'answered' | 'dropped' | 'hung' | 'closed';
}

export interface DevStore {
  document(name: string): unknown;
  setDocument(name: string, body: unknown): void;
  list(kind: string, options?: { limit?: number; offset?: number }): { items: unknown[]; total: number };
  reset(): void;
  close(): void;
}

export interface DevServer {
  server: Server;
  store: DevStore;
  requests: LoggedRequest[];
  clearRequests(): void;
  script(rule: ScriptRule): number;
  clearScripts(): void;
  listen(port?: number, host?: string): Promise<AddressInfo>;
  close(): Promise<void>;
}

export function createDevServer(options?: { clientDir?: string; assetsDir?: string; dataDir?: string; webOrigin?: string }): DevServer;
