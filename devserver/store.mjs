// The stand-in server's records, kept across restarts in one SQLite file.
import Database from 'better-sqlite3';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { demoAppConfig, demoContent, demoJobs, demoSchools } from './demoData.mjs';

const SCHEMA_VERSION = 1;

export function openStore(dataDir, { webOrigin = 'http://127.0.0.1:8787' } = {}) {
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
  `);

  const getMeta = db.prepare('SELECT value FROM meta WHERE key = ?');
  const setMeta = db.prepare('INSERT INTO meta (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value');
  const getDoc = db.prepare('SELECT body FROM documents WHERE name = ?');
  const putDoc = db.prepare(
    'INSERT INTO documents (name, body, updated_at) VALUES (?, ?, ?) ON CONFLICT(name) DO UPDATE SET body = excluded.body, updated_at = excluded.updated_at',
  );
  const listRecords = db.prepare('SELECT body FROM records WHERE kind = ? ORDER BY created_at DESC, id LIMIT ? OFFSET ?');
  const countRecords = db.prepare('SELECT COUNT(*) AS n FROM records WHERE kind = ?');
  const putRecord = db.prepare('INSERT OR REPLACE INTO records (kind, id, body, created_at) VALUES (?, ?, ?, ?)');

  const seed = db.transaction(() => {
    db.exec('DELETE FROM documents; DELETE FROM records;');
    const now = new Date().toISOString();
    putDoc.run('content', JSON.stringify(demoContent()), now);
    putDoc.run('app-config', JSON.stringify(demoAppConfig(webOrigin)), now);
    for (const job of demoJobs()) putRecord.run('job', job.id, JSON.stringify(job), job.createdAt);
    for (const school of demoSchools()) putRecord.run('school', school.id, JSON.stringify(school), school.createdAt);
    setMeta.run('schema', String(SCHEMA_VERSION));
  });
  if (getMeta.get('schema')?.value !== String(SCHEMA_VERSION)) seed();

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
    /** Back to the demo data. */
    reset: () => seed(),
    close: () => db.close(),
  };
}
