// Devices and notifications of the stand-in platform API (Bearer on every call):
//   POST /api/devices/register    {platform, kind, token, subscription?, appVersion?, locale?} → {success, device}
//   PUT  /api/devices/preferences {calls, applications, messages, news, quietHours…} → {success, preferences}
//   POST /api/devices/test        {} → {success, notification, devices}: a test notification to the list
//   GET  /api/notifications       → {success, items}: the user's personal items and every broadcast
//   POST /api/notifications/:id/read, POST /api/notifications/read-all
// Device tokens are only compared, never answered or logged: the store keeps their SHA-256
// hashes. Tests push notifications with `push` (the admin API's POST /__admin/notifications).
import { createHash, randomBytes } from 'node:crypto';

const PLATFORMS = new Set(['desktop', 'web', 'ios', 'android']);
const KINDS = new Set(['local', 'webpush', 'apns', 'fcm']);
const PREF_FLAGS = ['calls', 'applications', 'messages', 'news', 'quietHoursEnabled'];
const CLOCK = /^\d{1,2}:\d{2}$/;
const LIST_LIMIT = 500;

const sha256 = (text) => createHash('sha256').update(text).digest('hex');
const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);
const text = (value, limit) => (typeof value === 'string' ? value.trim().slice(0, limit) : '');

function parse(rawBody, fail) {
  if (!rawBody) return {};
  try {
    return JSON.parse(rawBody);
  } catch {
    return fail(400, 'VALIDATION_ERROR', 'The request body is not JSON.');
  }
}

/** The item as the list answers it: no owner, the read flag beside `readAt`. */
function listed({ userId, ...item }) {
  return { ...item, read: item.readAt !== null && item.readAt !== undefined };
}

export function createNotifications({ store, auth, now = Date.now }) {
  const db = store.notifications;
  const iso = () => new Date(now()).toISOString();

  /** Adds a notification; answers it as the list shows it. Throws on a malformed one. */
  function push(input) {
    if (!isRecord(input)) throw new Error('a notification is an object');
    const type = text(input.type, 40) || (input.userId || input.email ? 'personal' : 'broadcast');
    let userId = null;
    if (type === 'personal') {
      const user = typeof input.userId === 'string' ? store.auth.userById(input.userId) : typeof input.email === 'string' ? store.auth.userByEmail(input.email.toLowerCase()) : null;
      if (!user) throw new Error('a personal notification needs the userId or email of an account');
      userId = user.id;
    }
    const id = text(input.id, 200) || `${type === 'personal' ? 'ntf' : 'unt'}_${randomBytes(8).toString('hex')}`;
    if (db.byId(id)) throw new Error(`notification ${id} exists`);
    // Whatever else the test gives is kept as it is, markup and odd dates included: the client
    // must cope with what a server sends.
    const { userId: _u, email: _e, ...rest } = input;
    const item = { ...rest, id, type, createdAt: typeof input.createdAt === 'string' ? input.createdAt : iso() };
    db.add({ ...item, userId });
    return listed(db.byId(id));
  }

  function register(user, body, fail) {
    const platform = text(body.platform, 20);
    const kind = text(body.kind, 20);
    const token = text(body.token, 4096);
    if (!PLATFORMS.has(platform) || !KINDS.has(kind) || token.length < 8) fail(400, 'VALIDATION_ERROR', 'platform, kind and token are required.');
    const device = {
      userId: user.id,
      tokenHash: sha256(token),
      platform,
      kind,
      locale: text(body.locale, 8) || 'ja',
      appVersion: text(body.appVersion, 40),
      hasSubscription: isRecord(body.subscription),
      at: iso(),
    };
    db.saveDevice(device);
    const { tokenHash, ...shown } = db.devicesOf(user.id).find((d) => d.tokenHash === device.tokenHash);
    return [200, { success: true, device: shown }];
  }

  function savePrefs(user, body, fail) {
    if (!isRecord(body)) fail(400, 'VALIDATION_ERROR', 'Preferences are an object.');
    const prefs = {};
    for (const flag of PREF_FLAGS) if (typeof body[flag] === 'boolean') prefs[flag] = body[flag];
    for (const clock of ['quietHoursStart', 'quietHoursEnd']) if (typeof body[clock] === 'string' && CLOCK.test(body[clock])) prefs[clock] = body[clock];
    db.savePrefs(user.id, prefs, iso());
    return [200, { success: true, preferences: prefs }];
  }

  /** Answers an /api/devices/ or /api/notifications request, or null for a path it does not know. */
  function handle(req, path, rawBody) {
    const method = req.method;
    const known =
      (method === 'POST' && ['/api/devices/register', '/api/devices/test', '/api/notifications/read-all'].includes(path)) ||
      (method === 'PUT' && path === '/api/devices/preferences') ||
      (method === 'GET' && path === '/api/notifications') ||
      (method === 'POST' && /^\/api\/notifications\/[^/]+\/read$/.test(path));
    if (!known) return null;
    return auth.guard(req, ({ fail, authenticate }) => {
      const { user } = authenticate(req);
      const body = parse(rawBody, fail);
      if (path === '/api/devices/register') return register(user, isRecord(body) ? body : {}, fail);
      if (path === '/api/devices/preferences') return savePrefs(user, body, fail);
      if (path === '/api/devices/test') {
        const notification = push({ userId: user.id, type: 'personal', kind: 'system.test', title: 'Tenvo', body: 'Test notification' });
        return [200, { success: true, notification, devices: db.devicesOf(user.id).length }];
      }
      if (path === '/api/notifications') return [200, { success: true, items: db.listFor(user.id, LIST_LIMIT).map(listed) }];
      if (path === '/api/notifications/read-all') return [200, { success: true, updated: db.markAllRead(user.id, iso()) }];
      let id;
      try {
        id = decodeURIComponent(path.slice('/api/notifications/'.length, -'/read'.length));
      } catch {
        return fail(400, 'VALIDATION_ERROR', 'Malformed notification id.');
      }
      const item = db.byId(id);
      if (!item || item.userId !== user.id) fail(404, 'NOTIFICATION_NOT_FOUND', 'Notification not found.');
      db.markRead(id, user.id, iso());
      return [200, { success: true }];
    });
  }

  return {
    handle,
    push,
    /** The registered devices (token hashes only), oldest first. */
    devices: () => db.allDevices(),
    preferencesOf: (userId) => db.prefsOf(userId),
    /** Everything a user's list holds now. */
    listFor: (userId) => db.listFor(userId, LIST_LIMIT).map(listed),
  };
}
