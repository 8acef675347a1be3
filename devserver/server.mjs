// Stand-in for the platform's API server and the outside services, on loopback only.
// It also serves the built client (client/dist with assets/ beside it), so a browser can load
// the client from the same origin as the API, as the public web site does.
//   node server.mjs [--port 8787] [--data DIR] [--jwt-secret TEXT] [--demo-password TEXT]
// (or TENVO_DEV_PORT, TENVO_DEVSERVER_JWT_SECRET, TENVO_DEMO_PASSWORD). Without a secret, tokens
// are signed with a random one made at start, so they do not survive a restart.
//
// Tests steer it through the in-process object from createDevServer() or over HTTP under
// /__admin/ (never used by the client):
//   POST   /__admin/scripts   {path|pathPrefix, method?, times?, delayMs?, status?, body?, headers?, drop?, hang?}
//   DELETE /__admin/scripts   forget every rule
//   GET    /__admin/requests  the request log (oldest first); DELETE clears it
//   GET|PUT /__admin/content, /__admin/app-config   the stored documents
//   POST   /__admin/reset     back to the demo data (accounts and sessions included)
//   GET|PUT /__admin/auth      token lifetimes {accessTtlSeconds, refreshTtlSeconds}
//   POST   /__admin/auth/view-as {userId|email, ttlSeconds?} → {token, expiresAt}: a read-only view token
//   POST   /__admin/auth/account-status {userId, status: active|suspended|disabled, until?, reason?}
//   POST   /__admin/auth/revoke {sessionId|userId} → {revoked}
//   GET|PUT|DELETE /__admin/updates   the offered desktop release (routes/updates.mjs): PUT
//          {version, notes?, pubDate?, file, signature, tamper?, chunkBytes?, chunkDelayMs?, gate?, topLevel?}
//   GET    /__admin/updates/downloads   the package downloads served
//   POST   /__admin/updates/continue    lets downloads held by `gate` go on
//   GET    /__admin/auth/stats   call counters, session counts and lifetimes
//   GET|PUT /__admin/codes     code settings {resendAfterSec, expiresInSec, maxAttempts, sendLimit, delayed}
//   GET    /__admin/codes/last?email=   the live code last sent to the address {code, sessionId, expiresAt, attempts}
//   GET    /__admin/codes/mails         the notification mails received
//   POST   /__admin/notifications {userId|email?, type?, kind?, title?, body?, lang?, …} → the item pushed
//          to the list (routes/notifications.mjs); GET /__admin/notifications/devices the registered devices
//   GET|PUT /__admin/listings, POST|PATCH|DELETE /__admin/listings/:kind[/:id]   the job and school
//          listings and how the list answers behave (routes/listings.mjs)
// Workshops and their inquiries: /api/services (routes/services.mjs).
// Study progress documents: /api/kanji-sync (routes/kanjiSync.mjs).
// The corporate registry's search and look-up: /api/corporate-search, /api/corporate-lookup (routes/corporate.mjs).
// The map's places and shares: routes/mapApi.mjs; the map services under /svc/: routes/tiles.mjs;
// the geocoders and the weather service: routes/geo.mjs.
// Request bodies in the log have their password, token and one-time code values blanked.
import { randomBytes } from 'node:crypto';
import { createServer as createHttpServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { dirname, extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createAuth } from './routes/auth.mjs';
import { createCodes } from './routes/codes.mjs';
import { handleCorporate } from './routes/corporate.mjs';
import { createListings } from './routes/listings.mjs';
import { createServices } from './routes/services.mjs';
import { createNotifications } from './routes/notifications.mjs';
import { handleAiChat } from './routes/aiChat.mjs';
import { createMapApi } from './routes/mapApi.mjs';
import { handlePostal, resetPostal } from './routes/postal.mjs';
import { handleTiles } from './routes/tiles.mjs';
import { handleOverpass } from './routes/overpass.mjs';
import { handleGeo } from './routes/geo.mjs';
import { createUpdates } from './routes/updates.mjs';
import { createKanjiSync } from './routes/kanjiSync.mjs';
import { createScripts, readRule } from './scripting.mjs';
import { DEFAULT_DEMO_PASSWORD, readSettings } from './settings.mjs';
import { openStore } from './store.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..');
const LOG_LIMIT = 1000;
const BODY_LIMIT = 1 << 20;

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.webp': 'image/webp',
  '.ico': 'image/vnd.microsoft.icon',
  '.txt': 'text/plain; charset=utf-8',
  '.xml': 'text/xml; charset=utf-8',
  '.ttf': 'font/ttf',
  '.mp3': 'audio/mpeg',
  '.m4a': 'audio/mp4',
};

// A file under one of the roots, or null: the path never leaves them.
// The shell's catalogue lookup, for the web: one trailing "/" dropped, then the path itself, with
// ".html", then with "/index.html" (so /privacy is /privacy.html and /guide/ is /guide.html).
async function resolveStatic(roots, urlPath) {
  const path = urlPath.length > 1 && urlPath.endsWith('/') ? urlPath.slice(0, -1) : urlPath;
  for (const candidate of [path, `${path}.html`, `${path}/index.html`]) {
    const file = await findStatic(roots, candidate);
    if (file) return file;
  }
  return null;
}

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

// Pages the stand-in answers across origins: the desktop shell's scheme and loopback pages.
function allowedOrigin(origin) {
  if (!origin) return null;
  if (origin === 'tenvo://localhost') return origin;
  try {
    const url = new URL(origin);
    return url.protocol === 'http:' && ['127.0.0.1', 'localhost', '[::1]'].includes(url.hostname) ? origin : null;
  } catch {
    return null;
  }
}

// Wait headers are not readable across origins unless named here.
const EXPOSED_HEADERS = 'Retry-After, RateLimit-Reset, X-RateLimit-Reset';

function corsHeaders(req) {
  const origin = allowedOrigin(req.headers.origin);
  return origin ? { 'access-control-allow-origin': origin, 'access-control-expose-headers': EXPOSED_HEADERS, vary: 'Origin' } : {};
}

function readBody(req) {
  return new Promise((resolveBody, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size > BODY_LIMIT) {
        reject(Object.assign(new Error('body too large'), { status: 413 }));
        req.destroy();
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', () => resolveBody(Buffer.concat(chunks).toString('utf8')));
    req.on('error', reject);
  });
}

function parseJson(text) {
  try {
    return { value: text ? JSON.parse(text) : null };
  } catch {
    return { error: 'body is not JSON' };
  }
}

const wait = (ms) => new Promise((r) => setTimeout(r, ms));

const SECRET_FIELDS = new Set([
  'password',
  'newpassword',
  'currentpassword',
  'oldpassword',
  'refreshtoken',
  'code',
  'otpcode',
  'resettoken',
  'verificationtoken',
  // a device's notification token
  'token',
]);

function redactSecrets(value) {
  if (Array.isArray(value)) return value.map(redactSecrets);
  if (value === null || typeof value !== 'object') return value;
  return Object.fromEntries(
    Object.entries(value).map(([key, inner]) => [key, SECRET_FIELDS.has(key.toLowerCase()) && inner !== null && inner !== '' ? '[redacted]' : redactSecrets(inner)]),
  );
}

/** The body as logged: JSON bodies with their password, token and one-time code values blanked. */
function loggedBody(body) {
  if (!body || !/password|token|code/i.test(body)) return body;
  try {
    return JSON.stringify(redactSecrets(JSON.parse(body)));
  } catch {
    return body;
  }
}

export function createDevServer({
  clientDir = join(root, 'client', 'dist'),
  assetsDir = join(root, 'assets'),
  dataDir = join(here, 'data'),
  webOrigin = 'http://127.0.0.1:8787',
  jwtSecret = randomBytes(32).toString('base64url'),
  demoPassword = DEFAULT_DEMO_PASSWORD,
  now = Date.now,
  accessTtlSeconds,
  refreshTtlSeconds,
} = {}) {
  const staticRoots = [resolve(clientDir), resolve(assetsDir)];
  const store = openStore(dataDir, { webOrigin, demoPassword });
  const codes = createCodes({ store, now });
  const auth = createAuth({ store, jwtSecret, now, codes, accessTtlSeconds, refreshTtlSeconds });
  const scripts = createScripts();
  const updates = createUpdates();
  const listings = createListings({ store, now });
  const services = createServices({ store, auth, now });
  const notifications = createNotifications({ store, auth, now });
  const mapApi = createMapApi({ store, now });
  const kanjiSync = createKanjiSync({ store, now });
  const requests = [];
  let seq = 0;

  function logEntry(req, url, body) {
    const headers = {};
    for (let i = 0; i < req.rawHeaders.length; i += 2) headers[req.rawHeaders[i].toLowerCase()] = req.rawHeaders[i + 1];
    const entry = {
      seq: ++seq,
      at: new Date().toISOString(),
      method: req.method,
      path: url.pathname,
      query: url.search,
      headers,
      body: loggedBody(body),
      status: null,
      outcome: 'pending',
    };
    requests.push(entry);
    if (requests.length > LOG_LIMIT) requests.shift();
    return entry;
  }

  async function api(req, res, url, body) {
    const path = url.pathname;
    if (path === '/api/health') return sendJson(res, 200, { ok: true }, corsHeaders(req));
    if (path === '/api/content' && req.method === 'GET') {
      const content = store.document('content') ?? {};
      return sendJson(res, 200, { ...content, appConfig: store.document('app-config') }, corsHeaders(req));
    }
    if (path === '/api/app-config' && req.method === 'GET') return sendJson(res, 200, store.document('app-config') ?? {}, corsHeaders(req));
    const listed = listings.handle(req, url);
    if (listed) return sendJson(res, listed[0], listed[1], corsHeaders(req));
    const registry = handleCorporate(req, url);
    if (registry) return sendJson(res, registry[0], registry[1], corsHeaders(req));
    const served = services.handle(req, url, body);
    if (served) return sendJson(res, served[0], served[1], corsHeaders(req));
    if (path.startsWith('/api/auth/')) {
      const answer = await auth.handle(req, path, body);
      if (answer) return sendJson(res, answer[0], answer[1], { ...answer[2], ...corsHeaders(req) });
    }
    const notified = await notifications.handle(req, path, body);
    if (notified) return sendJson(res, notified[0], notified[1], { ...notified[2], ...corsHeaders(req) });
    const chat = handleAiChat(req.method, path, body);
    if (chat) return sendJson(res, chat[0], chat[1], corsHeaders(req));
    if (path.startsWith('/api/map/')) {
      const answer = mapApi.handle(req, path, body, { authenticate: auth.authenticate, webOrigin });
      if (answer) return sendJson(res, answer[0], answer[1], corsHeaders(req));
    }
    const synced = kanjiSync.handle(req, path, body, { authenticate: auth.authenticate });
    if (synced) return sendJson(res, synced[0], synced[1], corsHeaders(req));
    if (path === '/api/echo') {
      return sendJson(res, 200, { method: req.method, body }, corsHeaders(req));
    }
    return sendJson(res, 404, { success: false, error: 'Not found', code: 'NOT_FOUND' }, corsHeaders(req));
  }

  async function admin(req, res, url, body) {
    const path = url.pathname.slice('/__admin'.length);
    const parsed = parseJson(body);
    if (parsed.error) return sendJson(res, 400, { error: parsed.error });
    if (path === '/scripts' && req.method === 'POST') {
      const { rule, error } = readRule(parsed.value);
      return error ? sendJson(res, 400, { error }) : sendJson(res, 201, { id: scripts.add(rule) });
    }
    if (path === '/scripts' && req.method === 'GET') return sendJson(res, 200, { scripts: scripts.list() });
    if (path === '/scripts' && req.method === 'DELETE') return (scripts.clear(), sendJson(res, 200, { ok: true }));
    if (path === '/requests' && req.method === 'GET') return sendJson(res, 200, { requests });
    if (path === '/requests' && req.method === 'DELETE') return (requests.length = 0, sendJson(res, 200, { ok: true }));
    if (path === '/listings' || path.startsWith('/listings/')) {
      const [status, answer] = listings.admin(req.method, path.slice('/listings'.length), parsed.value);
      return sendJson(res, status, answer);
    }
    if (path === '/auth' || path.startsWith('/auth/')) return authAdmin(req, res, path.slice('/auth'.length), parsed.value ?? {});
    if (path === '/codes' || path.startsWith('/codes/')) return codesAdmin(req, res, url, path.slice('/codes'.length), parsed.value ?? {});
    if (path === '/notifications' && req.method === 'POST') {
      try {
        return sendJson(res, 201, notifications.push(parsed.value));
      } catch (error) {
        return sendJson(res, 400, { error: error.message });
      }
    }
    if (path === '/notifications/devices' && req.method === 'GET') return sendJson(res, 200, { devices: notifications.devices() });
    if (path === '/updates' && req.method === 'GET') return sendJson(res, 200, { release: updates.release });
    if (path === '/updates/downloads' && req.method === 'GET') return sendJson(res, 200, { downloads: updates.downloads });
    if (path === '/updates/continue' && req.method === 'POST') return (updates.openGate(), sendJson(res, 200, { ok: true }));
    if (path === '/updates' && (req.method === 'PUT' || req.method === 'DELETE')) {
      try {
        return sendJson(res, 200, { release: updates.setRelease(req.method === 'PUT' ? parsed.value ?? null : null) });
      } catch (error) {
        return sendJson(res, 400, { error: error.message });
      }
    }
    if (path === '/reset' && req.method === 'POST') {
      store.reset();
      listings.reset();
      auth.reset();
      codes.reset();
      updates.reset();
      resetPostal();
      scripts.clear();
      requests.length = 0;
      return sendJson(res, 200, { ok: true });
    }
    for (const name of ['content', 'app-config']) {
      if (path !== `/${name}`) continue;
      if (req.method === 'GET') return sendJson(res, 200, store.document(name) ?? {});
      if (req.method === 'PUT') {
        const value = parsed.value;
        if (value === null || typeof value !== 'object' || Array.isArray(value)) return sendJson(res, 400, { error: 'a document is an object' });
        store.setDocument(name, value);
        return sendJson(res, 200, value);
      }
    }
    return sendJson(res, 404, { error: 'Not found' });
  }

  function authAdmin(req, res, path, input) {
    try {
      if (path === '' && req.method === 'GET') return sendJson(res, 200, { ...auth.settings });
      if (path === '' && req.method === 'PUT') return sendJson(res, 200, auth.setTtl(input));
      if (path === '/view-as' && req.method === 'POST') return sendJson(res, 200, auth.viewAs(input));
      if (path === '/account-status' && req.method === 'POST') return (auth.setAccountStatus(input), sendJson(res, 200, { ok: true }));
      if (path === '/revoke' && req.method === 'POST') return sendJson(res, 200, { revoked: auth.revokeSessions(input) });
      if (path === '/stats' && req.method === 'GET') return sendJson(res, 200, auth.stats());
    } catch (error) {
      return sendJson(res, 400, { error: error.message });
    }
    return sendJson(res, 404, { error: 'Not found' });
  }

  function codesAdmin(req, res, url, path, input) {
    try {
      if (path === '' && req.method === 'GET') return sendJson(res, 200, codes.settings);
      if (path === '' && req.method === 'PUT') return sendJson(res, 200, codes.setSettings(input));
      if (path === '/last' && req.method === 'GET') {
        const last = codes.lastCode(url.searchParams.get('email') ?? '');
        return last ? sendJson(res, 200, last) : sendJson(res, 404, { error: 'no live code for this address' });
      }
      if (path === '/mails' && req.method === 'GET') return sendJson(res, 200, { mails: codes.mails() });
    } catch (error) {
      return sendJson(res, 400, { error: error.message });
    }
    return sendJson(res, 404, { error: 'Not found' });
  }

  async function scripted(req, res, rule, entry) {
    if (rule.delayMs) await wait(rule.delayMs);
    if (rule.hang) {
      entry.outcome = 'hung';
      return true;
    }
    if (rule.drop) {
      entry.outcome = 'dropped';
      req.socket.destroy();
      return true;
    }
    if (rule.status === null) return false;
    const headers = { ...corsHeaders(req), 'cache-control': 'no-store', ...rule.headers };
    if (rule.body === undefined || rule.body === null) {
      res.writeHead(rule.status, headers);
      res.end();
    } else if (typeof rule.body === 'string') {
      res.writeHead(rule.status, { 'content-type': 'text/plain; charset=utf-8', ...headers });
      res.end(rule.body);
    } else {
      sendJson(res, rule.status, rule.body, headers);
    }
    return true;
  }

  const server = createHttpServer(async (req, res) => {
    const url = new URL(req.url ?? '/', 'http://127.0.0.1');
    try {
      if (url.pathname.startsWith('/__admin/')) return await admin(req, res, url, await readBody(req));

      const isApi = url.pathname.startsWith('/api/');
      const body = isApi ? await readBody(req) : '';
      const entry = logEntry(req, url, body);
      res.on('finish', () => {
        entry.status = res.statusCode;
        entry.outcome = 'answered';
      });
      res.on('close', () => {
        if (entry.outcome === 'pending' || entry.outcome === 'hung') entry.outcome = 'closed';
      });

      if (req.method === 'OPTIONS' && req.headers['access-control-request-method']) {
        const cors = corsHeaders(req);
        if (!cors['access-control-allow-origin']) return sendJson(res, 403, { error: 'origin not allowed' });
        res.writeHead(204, {
          ...cors,
          'access-control-allow-methods': 'GET, HEAD, POST, PUT, PATCH, DELETE, OPTIONS',
          'access-control-allow-headers': req.headers['access-control-request-headers'] ?? 'content-type',
          'access-control-max-age': '600',
        });
        return res.end();
      }

      const rule = scripts.take(req.method, url.pathname);
      if (rule && (await scripted(req, res, rule, entry))) return;
      if (updates.handle(req, res, url, `http://${req.headers.host ?? '127.0.0.1'}`, sendJson)) return;

      if (isApi) return await api(req, res, url, body);
      if (url.pathname.startsWith('/svc/webFontCss/')) {
        res.writeHead(200, { 'content-type': 'text/css; charset=utf-8' });
        return res.end('/* web fonts are not served on loopback */\n');
      }
      if (handlePostal(req, res, url)) return;
      if (handleTiles(req, res, url)) return;
      if (await handleOverpass(req, res, url)) return;
      if (handleGeo(req, res, url)) return;
      if (url.pathname.startsWith('/svc/')) return sendJson(res, 404, { error: 'Not found' });

      const file = (await resolveStatic(staticRoots, url.pathname)) ?? (url.pathname === '/version.json' ? null : await findStatic(staticRoots, '/index.html'));
      if (!file) {
        if (url.pathname === '/version.json') return sendJson(res, 200, { buildId: '000000000000', builtAt: new Date(0).toISOString() });
        res.writeHead(503, { 'content-type': 'text/plain; charset=utf-8' });
        return res.end('the client is not built: run make\n');
      }
      const content = await readFile(file);
      res.writeHead(200, {
        'content-type': TYPES[extname(file)] ?? 'application/octet-stream',
        'cache-control': 'no-store',
      });
      res.end(content);
    } catch (error) {
      if (!res.headersSent) sendJson(res, error.status ?? 500, { error: error.status ? error.message : 'Internal error' });
      else res.destroy();
    }
  });

  return {
    server,
    store,
    /** Accounts and sessions: setTtl, viewAs, setAccountStatus, revokeSessions, stats (the admin API's /auth). */
    auth,
    /** E-mail codes and mails: lastCode, mails, settings, setSettings (the admin API's /codes). */
    codes,
    /** The desktop update feed: setRelease, release, downloads (the admin API's /updates). */
    updates,
    /** Job and school listings: upsert, change, remove, restore, active, mode (the admin API's /listings). */
    listings,
    /** Devices and notifications: push, devices, preferencesOf, listFor (the admin API's /notifications). */
    notifications,
    /** The request log, oldest first (the admin API's /requests). */
    requests,
    clearRequests() {
      requests.length = 0;
    },
    /** Adds a rule (see the admin API); answers its id. Throws on a malformed rule. */
    script(input) {
      const { rule, error } = readRule(input);
      if (error) throw new Error(error);
      return scripts.add(rule);
    },
    clearScripts: () => scripts.clear(),
    listen(port = 8787, host = '127.0.0.1') {
      return new Promise((resolveListen, reject) => {
        server.once('error', reject);
        server.listen(port, host, () => resolveListen(server.address()));
      });
    },
    close() {
      return new Promise((resolveClose) => {
        server.closeAllConnections?.();
        server.close(() => {
          store.close();
          resolveClose();
        });
      });
    },
  };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const settings = readSettings();
  const { port } = settings;
  if (!settings.jwtSecret) console.log('[devserver] no JWT secret given: tokens are signed with a random secret for this run');
  const dev = createDevServer({
    dataDir: resolve(settings.dataDir ?? join(here, 'data')),
    webOrigin: `http://127.0.0.1:${port}`,
    demoPassword: settings.demoPassword,
    ...(settings.jwtSecret ? { jwtSecret: settings.jwtSecret } : {}),
  });
  dev.listen(port).then((address) => {
    console.log(`[devserver] listening on http://${address.address}:${address.port}`);
  });
  const stop = () => dev.close().then(() => process.exit(0));
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}
