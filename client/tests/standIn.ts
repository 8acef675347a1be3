// The stand-in server in-process on an ephemeral loopback port with a throw-away data folder,
// for Node tests that need real HTTP.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createDevServer, type DevServer } from '../../devserver/server.mjs';

export interface StandIn {
  dev: DevServer;
  baseUrl: string;
  close(): Promise<void>;
}

export async function startStandIn(): Promise<StandIn> {
  const dataDir = mkdtempSync(join(tmpdir(), 'tenvo-standin-'));
  const dev = createDevServer({ dataDir });
  const address = await dev.listen(0, '127.0.0.1');
  return {
    dev,
    baseUrl: `http://127.0.0.1:${address.port}`,
    async close() {
      await dev.close();
      rmSync(dataDir, { recursive: true, force: true });
    },
  };
}
