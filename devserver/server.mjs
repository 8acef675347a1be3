// Stand-in for the platform's API server and the outside services, on loopback only.
// It also serves the built client (client/dist with assets/ beside it), so a browser can load
// the client from the same origin as the API, as the public web site does.
//   node server.mjs [--port 8787]
import { createServer as createHttpServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { dirname, extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.ico': 'image/vnd.microsoft.icon',
  '.txt': 'text/plain; charset=utf-8',
  '.xml': 'text/xml; charset=utf-8',
  '.ttf': 'font/ttf',
  '.mp3': 'audio/mpeg',
  '.m4a': 'audio/mp4',
};

// A file under one of the roots, or null: the path never leaves them.
async function findStatic(roots, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  for (const base of roots) {
    const file = normalize(join(base, decoded));
    if (file !== base && !file.startsWith(base + sep)) continue;
    try {
      const info = await stat(file);
      if (info.isFile()) return file;
    } catch {
      // not under this root
    }
  }
  return null;
}

function sendJson(res, status, body, headers = {}) {
  const text = JSON.stringify(body);
  res.writeHead(status, { 'content-type': 'application/json; charset=utf-8', 'cache-control': 'no-store', ...headers });
  res.end(text);
}

export function createDevServer({
  clientDir = join(root, 'client', 'dist'),
  assetsDir = join(root, 'assets'),
} = {}) {
  const staticRoots = [resolve(clientDir), resolve(assetsDir)];
  const requests = [];

  const server = createHttpServer(async (req, res) => {
    const url = new URL(req.url ?? '/', 'http://127.0.0.1');
    requests.push({ method: req.method, path: url.pathname, at: Date.now() });
    if (requests.length > 1000) requests.shift();

    if (url.pathname === '/api/health') return sendJson(res, 200, { ok: true });
    if (url.pathname.startsWith('/api/')) return sendJson(res, 404, { error: 'Not found', code: 'NOT_FOUND' });
    if (url.pathname.startsWith('/svc/webFontCss/')) {
      res.writeHead(200, { 'content-type': 'text/css; charset=utf-8' });
      return res.end('/* web fonts are not served on loopback */\n');
    }
    if (url.pathname.startsWith('/svc/')) return sendJson(res, 404, { error: 'Not found' });

    const file = (await findStatic(staticRoots, url.pathname)) ?? (await findStatic(staticRoots, '/index.html'));
    if (!file) {
      res.writeHead(503, { 'content-type': 'text/plain; charset=utf-8' });
      return res.end('the client is not built: run make\n');
    }
    const body = await readFile(file);
    res.writeHead(200, {
      'content-type': TYPES[extname(file)] ?? 'application/octet-stream',
      'cache-control': 'no-store',
    });
    res.end(body);
  });

  return {
    server,
    requests,
    listen(port = 8787, host = '127.0.0.1') {
      return new Promise((resolveListen, reject) => {
        server.once('error', reject);
        server.listen(port, host, () => resolveListen(server.address()));
      });
    },
    close() {
      return new Promise((resolveClose) => {
        server.closeAllConnections?.();
        server.close(() => resolveClose());
      });
    },
  };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const portArg = process.argv.indexOf('--port');
  const port = portArg > 0 ? Number(process.argv[portArg + 1]) : Number(process.env.TENVO_DEV_PORT ?? 8787);
  const dev = createDevServer();
  dev.listen(port).then((address) => {
    console.log(`[devserver] listening on http://${address.address}:${address.port}`);
  });
  const stop = () => dev.close().then(() => process.exit(0));
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}
