// One stand-in server for a test file: a free loopback port and a throw-away data folder, made
// before the file's tests and removed after them. `onStarted` receives the server and its address.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import { createDevServer } from '../server.mjs';

export function useStandIn(name, onStarted) {
  const dataDir = mkdtempSync(join(tmpdir(), `${name}-`));
  let dev;
  before(async () => {
    dev = createDevServer({ dataDir, clientDir: join(dataDir, 'no-client') });
    onStarted({ dev, base: `http://127.0.0.1:${(await dev.listen(0)).port}` });
  });
  after(async () => {
    await dev?.close();
    rmSync(dataDir, { recursive: true, force: true });
  });
}
