// Job and driving-school listings: the lists the feed and the directory page through, the detail
// calls, and the changes tests make while a client polls.
//   GET /api/jobs     limit (1-100, default 20), cursor, since, prefecture, city, station, license,
//                     minSalary, q, authorId, mine=1, company
//   GET /api/schools  limit, cursor, since, license, authorId, mine=1, search
//   GET /api/jobs/:id, /api/schools/:id   { success, job | school } or 404
// A list answers { success, items, jobs | schools (the same records), nextCursor, serverTime, total }. Without `since` it holds the
// active records, newest first; with `since` every record changed at or after that moment
// (removals included, as inactive records), oldest change first, so a client can catch up. A
// cursor is opaque: the position after the last record of the page, valid for as long as the
// server runs. Records are never deleted: a removal keeps the record as a tombstone with a new
// `updatedAt`, so it reaches every client that polls with `since`.
//
// Tests steer it (admin API under /__admin/listings, or the in-process object):
//   GET    /__admin/listings                       { mode, counts }
//   PUT    /__admin/listings   {legacy?, repeatCursor?, maxPage?}   legacy: bare arrays, no cursor;
//          repeatCursor: every page names the cursor it was asked for; maxPage: pages shrink to it
//   POST   /__admin/listings/:kind                 {…record} adds or replaces (kind: jobs | schools)
//   PATCH  /__admin/listings/:kind/:id             {…fields} changes a record
//   DELETE /__admin/listings/:kind/:id             removes it (a tombstone)
//   POST   /__admin/listings/:kind/:id/restore     brings a removed record back
const KINDS = { jobs: 'job', schools: 'school' };
const FIELDS = { job: 'job', school: 'school' };
const INACTIVE = new Set(['inactive', 'hidden', 'trashed', 'deleted', 'closed', 'paused', 'archived', 'rejected']);

export function isActiveRecord(record) {
  if (record.isActive === false || record.deleted === true || record.deletedAt) return false;
  return !INACTIVE.has(String(record.status ?? 'active').toLowerCase());
}

const ms = (value) => {
  const n = typeof value === 'number' ? value : Date.parse(String(value ?? ''));
  return Number.isFinite(n) ? n : 0;
};
const publishedMs = (record) => ms(record.publishedAt ?? record.createdAt);
const text = (value) => (typeof value === 'string' ? value : value == null ? '' : String(value));
const lower = (value) => text(value).normalize('NFKC').toLowerCase();

function encodeCursor(position) {
  return Buffer.from(JSON.stringify(position)).toString('base64url');
}

function decodeCursor(cursor, kind, changes) {
  try {
    const value = JSON.parse(Buffer.from(cursor, 'base64url').toString('utf8'));
    if (Array.isArray(value) && value.length === 4 && value[0] === kind && value[1] === changes && Number.isFinite(value[2]) && typeof value[3] === 'string') {
      return { at: value[2], id: value[3] };
    }
  } catch {
    // falls through
  }
  return null;
}

const compareIds = (a, b) => (a < b ? -1 : a > b ? 1 : 0);

function jobMatches(record, query) {
  const location = record.location && typeof record.location === 'object' ? record.location : {};
  const prefecture = query.get('prefecture')?.trim();
  if (prefecture && prefecture !== 'all') {
    const wanted = lower(prefecture);
    const names = [record.prefecture, record.prefectureEn, location.prefecture].map(lower);
    if (!names.some((name) => name && (name === wanted || name.replace(/[都府県]$/, '') === wanted.replace(/[都府県]$/, '')))) return false;
  }
  const city = query.get('city')?.trim();
  if (city && city !== 'all' && !lower(record.city ?? location.city).includes(lower(city.split('::').pop()))) return false;
  const station = query.get('station')?.trim();
  if (station && lower(record.nearestStation).replace(/駅$/, '') !== lower(station).replace(/駅$/, '')) return false;
  const license = query.get('license')?.trim();
  if (license && !(Array.isArray(record.licenses) ? record.licenses : [record.license]).map(text).includes(license)) return false;
  const minSalary = Number(query.get('minSalary'));
  if (query.get('minSalary') && Number.isFinite(minSalary) && !(Number(record.salaryMax ?? record.salaryMin ?? 0) >= minSalary)) return false;
  const company = query.get('company')?.trim();
  if (company && !query.get('authorId') && record.company !== company && record.authorId !== company) return false;
  return true;
}

function schoolMatches(record, query) {
  const license = query.get('license')?.trim();
  if (license && ![...(record.courses ?? []), ...(record.licenses ?? [])].map(text).includes(license)) return false;
  return true;
}

function searchable(record) {
  const location = record.location && typeof record.location === 'object' ? record.location : {};
  return lower([record.title, record.name, record.company, record.prefecture, record.prefectureEn, record.city, location.addressLine, record.nearestStation, record.trainLine, record.description].map(text).join(' '));
}

export function createListings({ store, now = Date.now }) {
  const mode = { legacy: false, repeatCursor: false, maxPage: null };
  let lastStamp = 0;
  // Strictly increasing change times: two changes never share a moment.
  const stamp = () => {
    lastStamp = Math.max(now(), lastStamp + 1);
    return new Date(lastStamp).toISOString();
  };

  const find = (kind, id) => store.record(kind, String(id));

  function list(kind, query) {
    const limit = Math.min(100, Math.max(1, Number.parseInt(query.get('limit') ?? '20', 10) || 20));
    const pageSize = mode.maxPage ? Math.min(limit, mode.maxPage) : limit;
    const serverTime = new Date(now()).toISOString();
    const sinceText = query.get('since')?.trim();
    const since = sinceText ? Date.parse(sinceText) : null;
    if (since !== null && !Number.isFinite(since)) return [400, { success: false, error: 'since is not a time', code: 'BAD_SINCE' }];
    const changes = since !== null;
    const cursorText = query.get('cursor')?.trim();
    const after = cursorText ? decodeCursor(cursorText, kind, changes) : null;
    if (cursorText && !after) return [400, { success: false, error: 'unknown cursor', code: 'BAD_CURSOR' }];

    const authorId = query.get('authorId')?.trim();
    const mine = query.get('mine') === '1' && authorId;
    const q = lower(query.get(kind === 'job' ? 'q' : 'search') ?? query.get('q') ?? '').trim();
    const terms = q ? q.split(/\s+/) : [];
    const matches = kind === 'job' ? jobMatches : schoolMatches;
    const at = changes ? (r) => ms(r.updatedAt ?? r.createdAt) : publishedMs;

    let records = store.records(kind).filter((r) => {
      if (changes ? at(r) < since : !mine && !isActiveRecord(r)) return false;
      if (authorId && String(r.authorId) !== authorId) return false;
      if (!matches(r, query)) return false;
      if (terms.length) {
        const haystack = searchable(r);
        if (!terms.every((term) => haystack.includes(term))) return false;
      }
      return true;
    });
    // Changes oldest first (a client catches up in order); lists newest first.
    records.sort(changes ? (a, b) => at(a) - at(b) || compareIds(String(a.id), String(b.id)) : (a, b) => at(b) - at(a) || compareIds(String(b.id), String(a.id)));
    const total = records.length;
    if (mode.legacy) return [200, records.slice(0, pageSize)];
    if (after) {
      records = records.filter((r) => {
        const t = at(r);
        const id = String(r.id);
        return changes ? t > after.at || (t === after.at && id > after.id) : t < after.at || (t === after.at && id < after.id);
      });
    }
    const items = records.slice(0, pageSize);
    const last = items[items.length - 1];
    let nextCursor = records.length > pageSize && last ? encodeCursor([kind, changes, at(last), String(last.id)]) : null;
    if (mode.repeatCursor && cursorText) nextCursor = cursorText;
    // The records also under the kind's own name, as the stand-in answered before cursors.
    return [200, { success: true, items, [kind === 'job' ? 'jobs' : 'schools']: items, nextCursor, serverTime, total }];
  }

  function kindOf(name) {
    const kind = KINDS[name];
    if (!kind) throw Object.assign(new Error('kind is jobs or schools'), { status: 404 });
    return kind;
  }

  const api = {
    mode,
    /** Adds a record, or replaces the one with its id; answers the stored record. */
    upsert(kind, input) {
      if (!input || typeof input !== 'object' || input.id === undefined || input.id === null || input.id === '') throw new Error('a record needs an id');
      const at = stamp();
      const previous = find(kind, input.id);
      const record = { status: 'active', isActive: true, createdAt: previous?.createdAt ?? at, ...(previous ? {} : { publishedAt: at }), ...input, updatedAt: at };
      store.putRecord(kind, record);
      return record;
    },
    /** Lays fields over a record; null when there is none. */
    change(kind, id, fields) {
      const previous = find(kind, id);
      if (!previous) return null;
      const record = { ...previous, ...fields, id: previous.id, updatedAt: stamp() };
      store.putRecord(kind, record);
      return record;
    },
    remove(kind, id) {
      const at = stamp();
      return api.change(kind, id, { status: 'deleted', isActive: false, deletedAt: at });
    },
    restore(kind, id) {
      const previous = find(kind, id);
      if (!previous) return null;
      const { deletedAt: _gone, deleted: _flag, ...rest } = previous;
      const record = { ...rest, status: 'active', isActive: true, updatedAt: stamp() };
      store.putRecord(kind, record);
      return record;
    },
    /** The active records of the kind, as a client should end up showing them. */
    active: (kind) => store.records(kind).filter(isActiveRecord),
    reset() {
      Object.assign(mode, { legacy: false, repeatCursor: false, maxPage: null });
    },

    /** Answers [status, body] for the listing paths, or null for any other. */
    handle(req, url) {
      if (req.method !== 'GET') return null;
      const match = /^\/api\/(jobs|schools)(?:\/([^/]+))?$/.exec(url.pathname);
      if (!match) return null;
      const kind = KINDS[match[1]];
      if (!match[2]) return list(kind, url.searchParams);
      let id;
      try {
        id = decodeURIComponent(match[2]);
      } catch {
        return [400, { success: false, error: 'bad id' }];
      }
      const record = find(kind, id);
      if (!record || !isActiveRecord(record)) return [404, { success: false, error: 'Not found', code: 'NOT_FOUND' }];
      return [200, { success: true, [FIELDS[kind]]: record }];
    },

    /** The admin API under /__admin/listings; path is what follows it. */
    admin(method, path, input) {
      try {
        if (path === '' && method === 'GET') {
          return [200, { mode: { ...mode }, counts: { jobs: store.records('job').length, schools: store.records('school').length } }];
        }
        if (path === '' && method === 'PUT') {
          const next = input ?? {};
          if (next.legacy !== undefined) mode.legacy = next.legacy === true;
          if (next.repeatCursor !== undefined) mode.repeatCursor = next.repeatCursor === true;
          if (next.maxPage !== undefined) mode.maxPage = Number.isInteger(next.maxPage) && next.maxPage > 0 ? next.maxPage : null;
          return [200, { mode: { ...mode } }];
        }
        const parts = path.split('/').filter(Boolean);
        const kind = kindOf(parts[0]);
        if (parts.length === 1 && method === 'POST') return [201, api.upsert(kind, input)];
        const id = decodeURIComponent(parts[1] ?? '');
        let record;
        if (parts.length === 2 && method === 'PATCH') record = api.change(kind, id, input ?? {});
        else if (parts.length === 2 && method === 'DELETE') record = api.remove(kind, id);
        else if (parts.length === 3 && parts[2] === 'restore' && method === 'POST') record = api.restore(kind, id);
        else return [404, { error: 'Not found' }];
        return record ? [200, record] : [404, { error: `no such record: ${id}` }];
      } catch (error) {
        return [error.status ?? 400, { error: error.message }];
      }
    },
  };
  return api;
}
