// The driving-school directory: a full read at start and whenever a company's listings change,
// and a catch-up with the changes since the last read while the window is shown. Only the latest
// full read writes its result; a failed read keeps the list shown and says so.
import { createStore, type Readable } from '../../core/store/createStore';
import type { Host } from '../../core/store/host';
import { idText, isRecord, trimmed } from '../listings/fieldText';
import { normalizeSchoolListing, type SchoolListing } from '../listings/schoolListing';
import type { RawRecord } from './listResult';
import { latestStamp } from './sinceMark';
import { SCHOOL_PAGE_SIZE, type SchoolsApiService } from './tenvoSchoolsApiService';

export interface SchoolDirectoryState {
  readonly schools: readonly SchoolListing[];
  /** "loading" only during a full read; "error" when the last full read failed. */
  readonly status: 'idle' | 'loading' | 'error';
  /** The last full read's failure, for the directory's notice; null after a good read. */
  readonly error: string | null;
}

export interface SchoolDirectoryDeps extends Pick<Host, 'now' | 'setInterval' | 'clearInterval' | 'isVisible' | 'onVisibilityChange' | 'onOnlineChange'> {
  /** Calls back on "tenvo-company-ads-updated"; answers the function that stops it. */
  readonly onCompanyAdsUpdated: (callback: () => void) => () => void;
  readonly schoolsApi: Pick<SchoolsApiService, 'fetchSchoolPage'>;
  /** Removes ids from the company-published school list. */
  readonly removePublished: (ids: readonly string[]) => void;
  readonly pollIntervalMs?: number;
}

export interface SchoolDirectoryStore extends Readable<SchoolDirectoryState> {
  /** The same as `get()`. */
  getState(): SchoolDirectoryState;
  /** Ids removed by the server: the own school list and an open detail drop them too. */
  onRemovals(listener: (ids: ReadonlySet<string>) => void): () => void;
  fullFetch(): Promise<void>;
  incrementalFetch(): Promise<void>;
  stop(): void;
}

export const SCHOOL_POLL_INTERVAL_MS = 60_000;
export const SCHOOL_RESUME_AFTER_MS = 30_000;
export const SCHOOL_PAGE_LIMIT = 10;
const STAMP_FIELDS = ['updatedAt', 'publishedAt', 'createdAt'] as const;

/** Active for the directory: switched on, not deleted, status absent or "active" in any case. */
export function isDirectorySchool(record: RawRecord): boolean {
  if (record.isActive === false || record.deleted === true) return false;
  if (record.deletedAt !== undefined && record.deletedAt !== null && record.deletedAt !== '') return false;
  const status = trimmed(record.status).toLowerCase();
  return status === '' || status === 'active';
}

const idOf = (record: unknown): string | null => (isRecord(record) ? idText(record.id) : null);

export function createSchoolDirectoryStore(deps: SchoolDirectoryDeps): SchoolDirectoryStore {
  const directory = createStore<SchoolDirectoryState>({ schools: [], status: 'idle', error: null }, { name: 'schools' });
  let since: string | null = null;
  let resume: { since: string; cursor: string; serverTime: string | null } | null = null;
  let lastFetchAt: number | null = null;
  let generation = 0;
  let catchingUp = false;
  let ended = false;
  const removalListeners = new Set<(ids: ReadonlySet<string>) => void>();

  function set(change: Partial<SchoolDirectoryState>): void {
    if (!ended) directory.update((state) => ({ ...state, ...change }));
  }

  async function fullFetch(): Promise<void> {
    if (ended) return;
    const mine = (generation += 1);
    lastFetchAt = deps.now();
    set({ status: 'loading' });
    try {
      const byId = new Map<string, RawRecord>();
      const used = new Set<string>();
      let cursor: string | null = null;
      let serverTime: string | null = null;
      for (let page = 0; page < SCHOOL_PAGE_LIMIT; page += 1) {
        const result = await deps.schoolsApi.fetchSchoolPage({ limit: SCHOOL_PAGE_SIZE, cursor });
        if (page === 0) serverTime = result.serverTime;
        for (const record of result.items) {
          const id = idOf(record);
          if (id !== null && !byId.has(id)) byId.set(id, record);
        }
        const next = result.nextCursor;
        if (next === null || used.has(next) || next === cursor || result.items.length === 0) break;
        used.add(next);
        cursor = next;
      }
      if (mine !== generation || ended) return;
      const records = [...byId.values()];
      since = serverTime ?? latestStamp(records, STAMP_FIELDS) ?? since;
      resume = null;
      const schools: SchoolListing[] = [];
      for (const record of records) {
        if (!isDirectorySchool(record)) continue;
        const school = normalizeSchoolListing(record);
        if (school && school.isActive !== false) schools.push(school);
      }
      set({ schools, status: 'idle', error: null });
    } catch (error) {
      // The list shown stays: a failed read is not an empty directory.
      if (mine === generation && !ended) set({ status: 'error', error: error instanceof Error ? error.message : String(error) });
    }
  }

  function applyChanges(records: readonly RawRecord[]): void {
    const latest = new Map<string, { removed: boolean; school: SchoolListing | null }>();
    for (const record of records) {
      const id = idOf(record);
      if (id === null) continue;
      const school = normalizeSchoolListing(record);
      latest.set(id, { removed: !isDirectorySchool(record) || school === null || school.isActive === false, school });
    }
    const removed = new Set<string>();
    const updates = new Map<string, SchoolListing>();
    for (const [id, entry] of latest) {
      if (entry.removed) removed.add(id);
      else if (entry.school) updates.set(id, entry.school);
    }
    if (!removed.size && !updates.size) return;
    const { schools } = directory.get();
    const known = new Set(schools.map((school) => school.id));
    const kept = schools
      .filter((school) => !removed.has(school.id))
      .map((school) => {
        const update = updates.get(school.id);
        return update ? { ...school, ...update } : school;
      });
    const added = [...updates.values()].filter((school) => !known.has(school.id));
    set({ schools: [...added, ...kept] });
    if (removed.size) {
      deps.removePublished([...removed]);
      for (const listener of [...removalListeners]) listener(removed);
    }
  }

  async function incrementalFetch(): Promise<void> {
    if (ended || catchingUp || !deps.isVisible()) return;
    if (lastFetchAt !== null && deps.now() - lastFetchAt < SCHOOL_RESUME_AFTER_MS) return;
    const start = resume ?? (since !== null ? { since, cursor: '', serverTime: null } : null);
    if (start === null) return fullFetch();
    catchingUp = true;
    lastFetchAt = deps.now();
    const records: RawRecord[] = [];
    const used = new Set<string>();
    let next: string | null = start.cursor || null;
    let serverTime = start.serverTime;
    try {
      for (let page = 0; page < SCHOOL_PAGE_LIMIT; page += 1) {
        if (next !== null) used.add(next);
        const result = await deps.schoolsApi.fetchSchoolPage({ since: start.since, cursor: next, limit: SCHOOL_PAGE_SIZE });
        // No cursor, no clock: not an answer to "what changed". On a first page the server no
        // longer follows marks, so the next catch-up reads in full; a cut-short one stays unfinished.
        if (result.legacy) {
          if (next === null) since = resume = null;
          throw new Error('GET /api/schools answered a changes request without cursor or server time');
        }
        serverTime ??= result.serverTime;
        records.push(...result.items);
        next = result.nextCursor !== null && !used.has(result.nextCursor) && result.items.length > 0 ? result.nextCursor : null;
        if (next === null) break;
      }
      if (ended) return;
      // Stopped at the page limit: the mark stays and the next catch-up goes on from the cursor.
      if (next !== null) resume = { since: start.since, cursor: next, serverTime };
      else {
        resume = null;
        since = serverTime ?? latestStamp(records, STAMP_FIELDS) ?? since;
      }
      applyChanges(records);
    } catch (error) {
      if (!ended && records.length) applyChanges(records);
      console.warn('[schools] catch-up failed', error instanceof Error ? error.message : error);
    } finally {
      catchingUp = false;
    }
  }

  const interval = deps.setInterval(() => void incrementalFetch(), deps.pollIntervalMs ?? SCHOOL_POLL_INTERVAL_MS);
  const stops = [
    deps.onVisibilityChange(() => void incrementalFetch()),
    deps.onOnlineChange((online) => {
      if (online) void incrementalFetch();
    }),
    deps.onCompanyAdsUpdated(() => void fullFetch()),
  ];

  void fullFetch();
  return {
    get: directory.get,
    getState: directory.get,
    subscribe: directory.subscribe,
    onRemovals(listener) {
      removalListeners.add(listener);
      return () => removalListeners.delete(listener);
    },
    fullFetch,
    incrementalFetch,
    stop() {
      if (ended) return;
      ended = true;
      deps.clearInterval(interval);
      for (const stop of stops) stop();
      removalListeners.clear();
    },
  };
}
