// The stand-in server's records, kept across restarts in one SQLite file.
import Database from 'better-sqlite3';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { demoAppConfig, demoContent, demoJobs, demoNotifications, demoSchools, demoUsers } from './demoData.mjs';
import { hashPasswordSync, verifyPasswordSync } from './passwords.mjs';
import { demoServices } from './serviceData.mjs';
import { DEFAULT_DEMO_PASSWORD } from './settings.mjs';

const SCHEMA_VERSION = 6;

// Hashing is slow by design: the demo accounts share one salted hash of their (published) common
// password, made once per process and password.
const demoHashes = new Map();
function demoHash(password) {
  if (!demoHashes.has(password)) demoHashes.set(password, hashPasswordSync(password));
  return demoHashes.get(password);
}

function splitUser({ status, until, reason, ...body }) {
  return { body, status: status ?? 'active', until: until ?? null, reason: reason ?? null };
}

function userFromRow(row) {
  if (!row) return null;
  return { ...JSON.parse(row.body), status: row.status, until: row.status_until, reason: row.status_reason, passwordHash: row.password_hash };
}

function sessionFromRow(row) {
  if (!row) return null;
  return {
    id: row.id,
    userId: row.user_id,
    ...JSON.parse(row.device),
    createdAt: row.created_at,
    lastSeenAt: row.last_seen_at,
    revokedAt: row.revoked_at,
    revokedReason: row.revoked_reason,
  };
}

export function openStore(dataDir, { webOrigin = 'http://127.0.0.1:8787', demoPassword = DEFAULT_DEMO_PASSWORD } = {}) {
  mkdirSync(dataDir, { recursive: true });
  const db = new Database(join(dataDir, 'tenvo-dev.sqlite'));
  db.pragma('journal_mode = WAL');
  db.exec(`
    CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, body TEXT NOT NULL, updated_at TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS records (
      kind TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL, created_at TEXT NOT NULL,
      PRIMARY KEY (kind, id)
    );
    CREATE TABLE IF NOT EXISTS users (
      id TEXT PRIMARY KEY, email TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,
      status TEXT NOT NULL, status_until TEXT, status_reason TEXT,
      body TEXT NOT NULL, created_at TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS sessions (
      id TEXT PRIMARY KEY, user_id TEXT NOT NULL, device TEXT NOT NULL,
      created_at TEXT NOT NULL, last_seen_at TEXT NOT NULL, revoked_at TEXT, revoked_reason TEXT
    );
    CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions (user_id);
    -- Refresh tokens are kept only as SHA-256 hashes; a rotated one stays to detect its reuse.
    CREATE TABLE IF NOT EXISTS refresh_tokens (
      hash TEXT PRIMARY KEY, session_id TEXT NOT NULL, expires_at INTEGER NOT NULL, rotated_at INTEGER
    );
    -- Devices registered for notifications. Their tokens are only ever compared, so only their
    -- SHA-256 hashes are kept.
    CREATE TABLE IF NOT EXISTS devices (
      user_id TEXT NOT NULL, token_hash TEXT NOT NULL, platform TEXT NOT NULL, kind TEXT NOT NULL,
      locale TEXT NOT NULL, app_version TEXT NOT NULL, has_subscription INTEGER NOT NULL,
      created_at TEXT NOT NULL, updated_at TEXT NOT NULL, PRIMARY KEY (user_id, token_hash)
    );
    CREATE TABLE IF NOT EXISTS device_prefs (user_id TEXT PRIMARY KEY, body TEXT NOT NULL, updated_at TEXT NOT NULL);
    -- One study progress document (compact form) per user.
    CREATE TABLE IF NOT EXISTS study_progress (user_id TEXT PRIMARY KEY, body TEXT NOT NULL, updated_at TEXT NOT NULL);
    -- Personal notifications carry their user; broadcasts have none.
    CREATE TABLE IF NOT EXISTS notifications (
      id TEXT PRIMARY KEY, user_id TEXT, body TEXT NOT NULL, created_at TEXT NOT NULL, read_at TEXT
    );
    CREATE INDEX IF NOT EXISTS notifications_by_user ON notifications (user_id, created_at);
  `);

  const getMeta = db.prepare('SELECT value FROM meta WHERE key = ?');
  const setMeta = db.prepare('INSERT INTO meta (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value');
  const getDoc = db.prepare('SELECT body FROM documents WHERE name = ?');
  const putDoc = db.prepare(
    'INSERT INTO documents (name, body, updated_at) VALUES (?, ?, ?) ON CONFLICT(name) DO UPDATE SET body = excluded.body, updated_at = excluded.updated_at',
  );
  const listRecords = db.prepare('SELECT body FROM records WHERE kind = ? ORDER BY created_at DESC, id LIMIT ? OFFSET ?');
  const countRecords = db.prepare('SELECT COUNT(*) AS n FROM records WHERE kind = ?');
  const allRecords = db.prepare('SELECT body FROM records WHERE kind = ?');
  const putRecord = db.prepare('INSERT OR REPLACE INTO records (kind, id, body, created_at) VALUES (?, ?, ?, ?)');

  const userByEmail = db.prepare('SELECT * FROM users WHERE email = ?');
  const userById = db.prepare('SELECT * FROM users WHERE id = ?');
  const insertUser = db.prepare(
    'INSERT INTO users (id, email, password_hash, status, status_until, status_reason, body, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)',
  );
  const updateUserBody = db.prepare('UPDATE users SET body = ? WHERE id = ?');
  const updateUserPassword = db.prepare('UPDATE users SET password_hash = ? WHERE id = ?');
  const updateUserStatus = db.prepare('UPDATE users SET status = ?, status_until = ?, status_reason = ? WHERE id = ?');
  const insertSession = db.prepare('INSERT INTO sessions (id, user_id, device, created_at, last_seen_at) VALUES (?, ?, ?, ?, ?)');
  const sessionById = db.prepare('SELECT * FROM sessions WHERE id = ?');
  // Live: not ended, and still holding a refresh token that can be exchanged.
  const liveSessionsOf = db.prepare(`
    SELECT * FROM sessions s WHERE user_id = ? AND revoked_at IS NULL
      AND EXISTS (SELECT 1 FROM refresh_tokens t WHERE t.session_id = s.id AND t.rotated_at IS NULL AND t.expires_at > ?)
    ORDER BY last_seen_at DESC, id`);
  const touchSession = db.prepare('UPDATE sessions SET last_seen_at = ?, device = ? WHERE id = ?');
  const revokeSession = db.prepare('UPDATE sessions SET revoked_at = ?, revoked_reason = ? WHERE id = ? AND revoked_at IS NULL');
  const revokeSessionsOf = db.prepare('UPDATE sessions SET revoked_at = ?, revoked_reason = ? WHERE user_id = ? AND revoked_at IS NULL');
  const insertRefresh = db.prepare('INSERT INTO refresh_tokens (hash, session_id, expires_at) VALUES (?, ?, ?)');
  const refreshByHash = db.prepare('SELECT * FROM refresh_tokens WHERE hash = ?');
  const rotateRefresh = db.prepare('UPDATE refresh_tokens SET rotated_at = ? WHERE hash = ? AND rotated_at IS NULL');
  const countSessions = db.prepare('SELECT COUNT(*) AS total, COUNT(*) - COUNT(revoked_at) AS live FROM sessions');

  const addUser = (user, passwordHash) => {
    const { body, status, until, reason } = splitUser(user);
    insertUser.run(body.id, body.email, passwordHash, status, until, reason, JSON.stringify(body), body.createdAt);
  };

  const upsertDevice = db.prepare(`
    INSERT INTO devices (user_id, token_hash, platform, kind, locale, app_version, has_subscription, created_at, updated_at)
    VALUES (@userId, @tokenHash, @platform, @kind, @locale, @appVersion, @hasSubscription, @at, @at)
    ON CONFLICT(user_id, token_hash) DO UPDATE SET platform = excluded.platform, kind = excluded.kind, locale = excluded.locale,
      app_version = excluded.app_version, has_subscription = excluded.has_subscription, updated_at = excluded.updated_at`);
  const devicesOf = db.prepare('SELECT * FROM devices WHERE user_id = ? ORDER BY created_at');
  const allDevices = db.prepare('SELECT * FROM devices ORDER BY created_at');
  const putPrefs = db.prepare('INSERT INTO device_prefs (user_id, body, updated_at) VALUES (?, ?, ?) ON CONFLICT(user_id) DO UPDATE SET body = excluded.body, updated_at = excluded.updated_at');
  const prefsOf = db.prepare('SELECT body FROM device_prefs WHERE user_id = ?');
  const putProgress = db.prepare('INSERT INTO study_progress (user_id, body, updated_at) VALUES (?, ?, ?) ON CONFLICT(user_id) DO UPDATE SET body = excluded.body, updated_at = excluded.updated_at');
  const progressOf = db.prepare('SELECT body FROM study_progress WHERE user_id = ?');
  const dropProgress = db.prepare('DELETE FROM study_progress WHERE user_id = ?');
  const insertNotification = db.prepare('INSERT INTO notifications (id, user_id, body, created_at, read_at) VALUES (?, ?, ?, ?, ?)');
  const notificationsFor = db.prepare('SELECT * FROM notifications WHERE user_id = ? OR user_id IS NULL ORDER BY created_at DESC, id LIMIT ?');
  const notificationById = db.prepare('SELECT * FROM notifications WHERE id = ?');
  const readNotification = db.prepare('UPDATE notifications SET read_at = ? WHERE id = ? AND user_id = ? AND read_at IS NULL');
  const readAllNotifications = db.prepare('UPDATE notifications SET read_at = ? WHERE user_id = ? AND read_at IS NULL');
  const notificationFromRow = (row) => (row ? { ...JSON.parse(row.body), userId: row.user_id, createdAt: row.created_at, readAt: row.read_at } : null);
  const deviceFromRow = (row) => ({
    userId: row.user_id,
    tokenHash: row.token_hash,
    platform: row.platform,
    kind: row.kind,
    locale: row.locale,
    appVersion: row.app_version,
    hasSubscription: row.has_subscription === 1,
    createdAt: row.created_at,
    updatedAt: row.updated_at,
  });

  const seed = db.transaction(() => {
    db.exec('DELETE FROM documents; DELETE FROM records; DELETE FROM users; DELETE FROM sessions; DELETE FROM refresh_tokens;');
    db.exec('DELETE FROM devices; DELETE FROM device_prefs; DELETE FROM notifications; DELETE FROM study_progress;');
    for (const user of demoUsers()) addUser(user, demoHash(demoPassword));
    setMeta.run('demo_password', demoHash(demoPassword));
    const now = new Date().toISOString();
    putDoc.run('content', JSON.stringify(demoContent()), now);
    putDoc.run('app-config', JSON.stringify(demoAppConfig(webOrigin)), now);
    for (const job of demoJobs()) putRecord.run('job', job.id, JSON.stringify(job), job.createdAt);
    for (const school of demoSchools()) putRecord.run('school', school.id, JSON.stringify(school), school.createdAt);
    for (const service of demoServices()) putRecord.run('service', service.id, JSON.stringify(service), service.createdAt);
    for (const { userId, createdAt, readAt, ...body } of demoNotifications()) insertNotification.run(body.id, userId, JSON.stringify(body), createdAt, readAt ?? null);
    setMeta.run('schema', String(SCHEMA_VERSION));
  });
  if (getMeta.get('schema')?.value !== String(SCHEMA_VERSION)) seed();
  else if (!verifyPasswordSync(demoPassword, getMeta.get('demo_password')?.value)) {
    // Started with another demo password than the folder was made with: the demo accounts follow.
    const setPassword = db.prepare('UPDATE users SET password_hash = ? WHERE id = ?');
    db.transaction(() => {
      for (const user of demoUsers()) setPassword.run(demoHash(demoPassword), user.id);
      setMeta.run('demo_password', demoHash(demoPassword));
    })();
  }

  // Parsed records by kind, kept until the next write: the listing routes filter them per request.
  const parsed = new Map();
  const parsedOf = (kind) => {
    if (!parsed.has(kind)) {
      const list = allRecords.all(kind).map((row) => JSON.parse(row.body));
      parsed.set(kind, { list, at: new Map(list.map((record, i) => [String(record.id), i])) });
    }
    return parsed.get(kind);
  };
  const seedAndForget = () => {
    seed();
    parsed.clear();
  };

  return {
    document(name) {
      const row = getDoc.get(name);
      return row ? JSON.parse(row.body) : null;
    },
    setDocument(name, body) {
      putDoc.run(name, JSON.stringify(body), new Date().toISOString());
    },
    list(kind, { limit = 20, offset = 0 } = {}) {
      return {
        items: listRecords.all(kind, limit, offset).map((row) => JSON.parse(row.body)),
        total: countRecords.get(kind).n,
      };
    },
    /** Every record of the kind (a shared array: do not change it). */
    records(kind) {
      return parsedOf(kind).list;
    },
    /** One record by id, or null. */
    record(kind, id) {
      const { list, at } = parsedOf(kind);
      return at.has(id) ? list[at.get(id)] : null;
    },
    /** Adds or replaces a record by its id. */
    putRecord(kind, record) {
      putRecord.run(kind, String(record.id), JSON.stringify(record), String(record.createdAt ?? ''));
      const { list, at } = parsedOf(kind);
      const id = String(record.id);
      if (at.has(id)) list[at.get(id)] = record;
      else at.set(id, list.push(record) - 1);
    },
    /** Accounts, sessions and refresh-token hashes (a user carries `passwordHash`, `status`, `until`, `reason`). */
    auth: {
      userByEmail: (email) => userFromRow(userByEmail.get(email)),
      userById: (id) => userFromRow(userById.get(id)),
      /** Adds an account; false when the e-mail is taken. */
      addUser(user, passwordHash) {
        if (userByEmail.get(user.email)) return false;
        addUser(user, passwordHash);
        return true;
      },
      setUserBody(user) {
        const { body } = splitUser(user);
        delete body.passwordHash;
        updateUserBody.run(JSON.stringify(body), body.id);
      },
      setPasswordHash: (id, passwordHash) => updateUserPassword.run(passwordHash, id).changes > 0,
      setUserStatus: (id, { status, until = null, reason = null }) => updateUserStatus.run(status, until, reason, id).changes > 0,
      addSession: ({ id, userId, device, at }) => insertSession.run(id, userId, JSON.stringify(device), at, at),
      session: (id) => sessionFromRow(sessionById.get(id)),
      liveSessionsOf: (userId, nowMs) => liveSessionsOf.all(userId, nowMs).map(sessionFromRow),
      touchSession: (id, device, at) => touchSession.run(at, JSON.stringify(device), id),
      /** Revokes a live session; false when it was not live. */
      revokeSession: (id, reason, at) => revokeSession.run(at, reason, id).changes > 0,
      revokeSessionsOf: (userId, reason, at) => revokeSessionsOf.run(at, reason, userId).changes,
      addRefreshToken: (hash, sessionId, expiresAtMs) => insertRefresh.run(hash, sessionId, expiresAtMs),
      refreshToken: (hash) => {
        const row = refreshByHash.get(hash);
        return row ? { hash: row.hash, sessionId: row.session_id, expiresAt: row.expires_at, rotatedAt: row.rotated_at } : null;
      },
      /** Marks a refresh token exchanged; false when it already was. */
      rotateRefreshToken: (hash, atMs) => rotateRefresh.run(atMs, hash).changes > 0,
      sessionCounts: () => countSessions.get(),
    },
    /** Registered devices (token hashes only), preferences and notifications. */
    notifications: {
      saveDevice: (device) => upsertDevice.run({ ...device, hasSubscription: device.hasSubscription ? 1 : 0 }),
      devicesOf: (userId) => devicesOf.all(userId).map(deviceFromRow),
      allDevices: () => allDevices.all().map(deviceFromRow),
      savePrefs: (userId, prefs, at) => putPrefs.run(userId, JSON.stringify(prefs), at),
      prefsOf: (userId) => {
        const row = prefsOf.get(userId);
        return row ? JSON.parse(row.body) : null;
      },
      /** Adds one; `userId` null makes a broadcast. */
      add: ({ userId, createdAt, ...body }) => insertNotification.run(body.id, userId ?? null, JSON.stringify(body), createdAt, null),
      /** The user's personal notifications and every broadcast, newest first. */
      listFor: (userId, limit) => notificationsFor.all(userId, limit).map(notificationFromRow),
      byId: (id) => notificationFromRow(notificationById.get(id)),
      /** Marks a personal notification of the user read; false when it is not theirs or read already. */
      markRead: (id, userId, at) => readNotification.run(at, id, userId).changes > 0,
      markAllRead: (userId, at) => readAllNotifications.run(at, userId).changes,
    },
    /** Study progress documents, one per user. */
    studyProgress: {
      of: (userId) => {
        const row = progressOf.get(userId);
        return row ? JSON.parse(row.body) : null;
      },
      put: (userId, doc, at) => putProgress.run(userId, JSON.stringify(doc), at),
      remove: (userId) => dropProgress.run(userId).changes > 0,
    },
    /** Back to the demo data. */
    reset: seedAndForget,
    close: () => db.close(),
  };
}
