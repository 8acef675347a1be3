// The learner's progress: one document per user in local storage, mirrored to the platform's
// server. Every change goes through `save` (stamp, keep in memory, write locally a moment later,
// announce); uploads are debounced and serialised; pulls merge the server's copy in. The effects
// (storage, network, timers, the window's events) come in as dependencies.
import type { SafeStorage } from '../../core/storage/safeStorage';
import {
  compactDocument,
  emptyDocument,
  hasContent,
  mergeDocuments,
  normaliseDocument,
  statsAfterGrading,
  type ProgressDocument,
  type StudyNote,
} from './progressDocument';
import { BOOKMARK_KEY, GUEST_MERGED_PREFIX, INK_KEY, PENDING_DELETE_PREFIX, PROGRESS_KEY, UPLOAD_OWED_PREFIX } from './progressKeys';
import { loadBookmark, loadInk, saveBookmark, saveInk, type InkPoint, type StudyBookmark } from './bookmarkInk';
import { cardMastery, newCard, scheduleCard, type ItemType, type Rating, type StudyCard } from './scheduler';

export { BOOKMARK_KEY, GUEST_MERGED_PREFIX, INK_KEY, PENDING_DELETE_PREFIX, PROGRESS_KEY, UPLOAD_OWED_PREFIX };
export const PROGRESS_EVENT = 'tenvo-kanji-progress-updated';
export const LOCAL_WRITE_DELAY_MS = 150;
export const UPLOAD_DELAY_MS = 2_500;
export const STORAGE_RETRY_MS = 5_000;
/** Browsers refuse keep-alive bodies above 64 KiB in flight; leave room for headers. */
export const KEEPALIVE_LIMIT_BYTES = 60 * 1024;

const keyOf = (base: string, user: string | null) => (user ? `${base}_${user}` : base);

export interface SyncRequest {
  method: 'GET' | 'PUT' | 'DELETE';
  body?: string;
  keepalive?: boolean;
  userAction?: boolean;
}

export interface ProgressDeps {
  storage: SafeStorage;
  now: () => number;
  setTimeout: (callback: () => void, ms: number) => unknown;
  clearTimeout: (handle: unknown) => void;
  /** Whether uploads and pulls may happen: signed in with a real session. */
  signedIn: () => boolean;
  request: (request: SyncRequest) => Promise<{ ok: boolean; json(): Promise<unknown> }>;
  /** Announces the new document (the window event). */
  announce: (doc: ProgressDocument) => void;
  /** Told when local storage refuses the document (true) and when a retry succeeded (false). */
  storageTrouble?: (failing: boolean) => void;
  /** Installs a handler for the page being hidden or unloaded. */
  onPageHide?: (handler: () => void) => void;
}

export interface GradeOptions {
  baseCard?: StudyCard | null;
  isRegrade?: boolean;
}

export function createProgressStore(deps: ProgressDeps) {
  let user: string | null = null;
  let epoch = 0;
  let current: { key: string; text: string | null; doc: ProgressDocument } | null = null;
  let pendingWrite: { key: string; doc: ProgressDocument } | null = null;
  let writeTimer: unknown = null;
  let storageFailing = false;
  let pendingUpload: { doc: ProgressDocument; waiters: ((ok: boolean) => void)[]; keepalive: boolean } | null = null;
  let uploadTimer: unknown = null;
  let uploading = false;
  let hideInstalled = false;
  // Keys changed since the server last confirmed an upload: what a compact delta must carry.
  // Each key maps to the change number that last touched it, so an upload confirms only what
  // it carried, not a change made while it was on its way.
  const unsent = { cards: new Map<string, number>(), notes: new Map<string, number>() };
  let changeNo = 0;

  const progressKey = () => keyOf(PROGRESS_KEY, user);

  // ---- local storage -------------------------------------------------------------------
  function writeNow(): void {
    if (writeTimer !== null) deps.clearTimeout(writeTimer);
    writeTimer = null;
    const write = pendingWrite;
    if (!write) return;
    const text = JSON.stringify(write.doc);
    if (deps.storage.write(write.key, text)) {
      pendingWrite = null;
      if (current && current.key === write.key && current.doc === write.doc) current.text = text;
      if (storageFailing) {
        storageFailing = false;
        deps.storageTrouble?.(false);
      }
      return;
    }
    // Kept pending and tried again: the document stays in memory meanwhile.
    if (!storageFailing) {
      storageFailing = true;
      deps.storageTrouble?.(true);
    }
    writeTimer = deps.setTimeout(writeNow, STORAGE_RETRY_MS);
  }

  function scheduleWrite(key: string, doc: ProgressDocument): void {
    if (pendingWrite && pendingWrite.key !== key) writeNow();
    pendingWrite = { key, doc };
    if (writeTimer === null) writeTimer = deps.setTimeout(writeNow, storageFailing ? STORAGE_RETRY_MS : LOCAL_WRITE_DELAY_MS);
  }

  function save(doc: ProgressDocument): ProgressDocument {
    const now = deps.now();
    const next = { ...normaliseDocument(doc, now), updatedAt: now };
    const key = progressKey();
    current = { key, text: current?.key === key ? current.text : null, doc: next };
    scheduleWrite(key, next);
    deps.announce(next);
    return next;
  }

  function loadProgress(): ProgressDocument {
    const key = progressKey();
    const text = deps.storage.read(key);
    if (current && current.key === key && current.text === text) return current.doc;
    if (pendingWrite && pendingWrite.key === key && current?.key === key) {
      // Not written yet (or refused by storage): the in-memory copy holds the newest changes.
      if (text === current.text) return current.doc;
      const stored = parse(text);
      current.text = text;
      return save(mergeDocuments(stored, pendingWrite.doc, deps.now()));
    }
    const doc = parse(text);
    current = { key, text, doc };
    return doc;
  }

  function parse(text: string | null): ProgressDocument {
    if (!text) return emptyDocument();
    try {
      return normaliseDocument(JSON.parse(text), deps.now());
    } catch {
      return emptyDocument();
    }
  }

  // ---- uploads -------------------------------------------------------------------------
  const owedKey = () => UPLOAD_OWED_PREFIX + (user ?? 'default');

  function markChanged(cards: string[] = [], notes: string[] = []): void {
    changeNo++;
    for (const key of cards) unsent.cards.set(key, changeNo);
    for (const key of notes) unsent.notes.set(key, changeNo);
  }

  function installHideHandler(): void {
    if (hideInstalled || !deps.onPageHide) return;
    hideInstalled = true;
    deps.onPageHide(() => {
      writeNow();
      if (pendingUpload) {
        pendingUpload.keepalive = true;
        if (uploadTimer !== null) deps.clearTimeout(uploadTimer);
        uploadTimer = null;
        void send();
      }
    });
  }

  /** The body of an upload; a keep-alive upload too large for the browser sends only the changes. */
  function uploadBody(doc: ProgressDocument, keepalive: boolean): { body: string; keepalive: boolean; partial?: boolean } {
    const full = JSON.stringify({ state: compactDocument(doc) });
    if (!keepalive || byteLength(full) <= KEEPALIVE_LIMIT_BYTES) return { body: full, keepalive };
    const delta = JSON.stringify({ state: compactDocument(doc, { cards: unsent.cards.keys(), notes: unsent.notes.keys() }), partial: true });
    if (byteLength(delta) <= KEEPALIVE_LIMIT_BYTES) return { body: delta, keepalive: true, partial: true };
    // Too large even as changes: sent as an ordinary request (it may finish before the page
    // goes); the upload stays owed, so the next start sends it again.
    return { body: full, keepalive: false };
  }

  async function send(): Promise<void> {
    if (uploading) return;
    uploading = true;
    try {
      while (pendingUpload) {
        const job = pendingUpload;
        pendingUpload = null;
        const sentUpTo = changeNo;
        let ok = false;
        let partial = false;
        if (deps.signedIn()) {
          const upload = uploadBody(job.doc, job.keepalive);
          const { body, keepalive } = upload;
          partial = Boolean(upload.partial);
          try {
            ok = (await deps.request({ method: 'PUT', body, keepalive })).ok;
          } catch {
            ok = false;
          }
        }
        if (ok) {
          for (const changes of [unsent.cards, unsent.notes]) {
            for (const [key, no] of changes) if (no <= sentUpTo) changes.delete(key);
          }
          // After a partial upload the whole document is still owed: a server that replaces
          // rather than merges gets it complete on the next start.
          if (!pendingUpload && !partial) deps.storage.remove(owedKey());
        }
        for (const waiter of job.waiters) waiter(ok);
      }
    } finally {
      uploading = false;
    }
  }

  function scheduleProgressSync(doc: ProgressDocument, options: { immediate?: boolean } = {}): Promise<boolean> {
    if (!deps.signedIn()) return Promise.resolve(false);
    installHideHandler();
    deps.storage.write(owedKey(), String(deps.now()));
    return new Promise<boolean>((resolve) => {
      const waiters = pendingUpload ? [...pendingUpload.waiters, resolve] : [resolve];
      pendingUpload = { doc: normaliseDocument(doc, deps.now()), waiters, keepalive: pendingUpload?.keepalive ?? false };
      if (uploadTimer !== null) deps.clearTimeout(uploadTimer);
      uploadTimer = null;
      if (options.immediate) void send();
      else
        uploadTimer = deps.setTimeout(() => {
          uploadTimer = null;
          void send();
        }, UPLOAD_DELAY_MS);
    });
  }

  function cancelUpload(): void {
    if (uploadTimer !== null) deps.clearTimeout(uploadTimer);
    uploadTimer = null;
    const job = pendingUpload;
    pendingUpload = null;
    for (const waiter of job?.waiters ?? []) waiter(false);
  }

  // ---- users ---------------------------------------------------------------------------
  function setProgressUser(next: string | null): ProgressDocument {
    if (next === user && current) return loadProgress();
    writeNow();
    cancelUpload();
    epoch++;
    user = next;
    current = null;
    pendingWrite = null;
    unsent.cards.clear();
    unsent.notes.clear();
    if (user) {
      const guestKey = PROGRESS_KEY;
      const guest = parse(deps.storage.read(guestKey));
      const mergedKey = GUEST_MERGED_PREFIX + user;
      const guestStamp = guest.updatedAt || 1;
      if (hasContent(guest) && guestStamp > Number(deps.storage.read(mergedKey) ?? 0)) {
        const merged = save(mergeDocuments(loadProgress(), guest, deps.now()));
        deps.storage.write(mergedKey, String(guestStamp));
        // The guest's progress now belongs to this account; a later account must not inherit it.
        deps.storage.remove(guestKey);
        markChanged(Object.keys(merged.cards), Object.keys(merged.notes));
        void scheduleProgressSync(merged, { immediate: true });
        return merged;
      }
    }
    const doc = loadProgress();
    if (user && deps.storage.read(owedKey()) !== null && deps.signedIn()) {
      markChanged(Object.keys(doc.cards), Object.keys(doc.notes));
      void scheduleProgressSync(doc);
    }
    deps.announce(doc);
    return doc;
  }

  // ---- changes -------------------------------------------------------------------------
  function reviewCard(itemType: ItemType, itemId: string, rating: string, level = 'N5', options: GradeOptions = {}) {
    const now = deps.now();
    const doc = loadProgress();
    const key = `${itemType}:${itemId}`;
    const base = (options.isRegrade && options.baseCard) || doc.cards[key] || newCard(itemType, itemId, level, now);
    const card = scheduleCard(base, rating, now);
    const notes = { ...doc.notes };
    const note = itemType === 'kanji' ? notes[itemId] : undefined;
    if (note) notes[itemId] = { ...note, mastery: Math.max(note.mastery, card.mastery), updatedAt: now };
    const state = save({
      ...doc,
      cards: { ...doc.cards, [key]: card },
      notes,
      stats: statsAfterGrading(doc.stats, now, Boolean(options.isRegrade)),
    });
    markChanged([key], note ? [itemId] : []);
    void scheduleProgressSync(state);
    return { card: state.cards[key]!, state };
  }

  function addCard(itemType: ItemType, itemId: string, level = 'N5'): StudyCard {
    const doc = loadProgress();
    const key = `${itemType}:${itemId}`;
    const held = doc.cards[key];
    if (held) return held;
    const state = save({ ...doc, cards: { ...doc.cards, [key]: newCard(itemType, itemId, level, deps.now()) } });
    markChanged([key]);
    void scheduleProgressSync(state);
    return state.cards[key]!;
  }

  function updateNote(char: string, patch: Partial<StudyNote>, options: { syncCloud?: boolean } = {}): ProgressDocument {
    const now = deps.now();
    const doc = loadProgress();
    const held = doc.notes[char] ?? { note: '', traceCount: 0, bestTestScore: 0, mastery: 0, updatedAt: 0, noteUpdatedAt: 0 };
    const note: StudyNote = { ...held, ...patch, updatedAt: now };
    if ('note' in patch) note.noteUpdatedAt = now;
    if (note.bestTestScore > note.mastery) note.mastery = Math.min(100, Math.max(0, Math.round(note.bestTestScore)));
    const state = save({ ...doc, notes: { ...doc.notes, [char]: note } });
    markChanged([], [char]);
    if (options.syncCloud) void scheduleProgressSync(state);
    return state;
  }

  /**
   * A graded writing test of a kanji (score 0–100): good from 65, hard from 45, else again. The
   * first grade of one practice is normal; a later one passes the card as it was before the
   * first (`baseCard`, `isRegrade`). The note counts the step and keeps the best score.
   */
  function recordWritingTest(char: string, score: number, level = 'N5', options: GradeOptions = {}) {
    const s = Math.min(100, Math.max(0, Number.isFinite(score) ? score : 0));
    const graded = reviewCard('kanji', char, writingRating(s), level, options);
    const held = graded.state.notes[char];
    const state = updateNote(
      char,
      {
        traceCount: (held?.traceCount ?? 0) + 1,
        bestTestScore: Math.max(held?.bestTestScore ?? 0, s),
        mastery: Math.max(held?.mastery ?? 0, s, graded.card.mastery),
        jlpt: level,
      },
      { syncCloud: true },
    );
    return { card: graded.card, state };
  }

  function recordSprintScore(score: number): ProgressDocument {
    const n = Math.max(0, Math.floor(Number.isFinite(score) ? score : 0));
    const doc = loadProgress();
    if (n <= doc.stats.bestSprintScore) return doc;
    const state = save({ ...doc, stats: { ...doc.stats, bestSprintScore: n } });
    markChanged();
    void scheduleProgressSync(state);
    return state;
  }

  function dueCards(time = deps.now()): StudyCard[] {
    return Object.values(loadProgress().cards)
      .filter((card) => card.dueAt <= time)
      .sort((a, b) => a.dueAt - b.dueAt);
  }

  // ---- pull, delete, reset -------------------------------------------------------------
  const pendingDeleteKey = () => PENDING_DELETE_PREFIX + (user ?? 'default');

  async function deleteCloudProgress(): Promise<boolean> {
    cancelUpload();
    if (!deps.signedIn()) return false;
    const marker = pendingDeleteKey();
    try {
      const ok = (await deps.request({ method: 'DELETE', userAction: true })).ok;
      if (ok) deps.storage.remove(marker);
      return ok;
    } catch {
      return false;
    }
  }

  async function pullProgress(): Promise<ProgressDocument> {
    if (!deps.signedIn()) return loadProgress();
    if (deps.storage.read(pendingDeleteKey()) !== null) {
      await deleteCloudProgress();
      return loadProgress();
    }
    const started = { epoch, user };
    let remote: unknown;
    try {
      const response = await deps.request({ method: 'GET' });
      if (!response.ok) return loadProgress();
      const body = await response.json();
      if (body === null || typeof body !== 'object' || Array.isArray(body)) return loadProgress();
      const record = body as Record<string, unknown>;
      if ('state' in record && record.state === null) return loadProgress();
      const isObject = (value: unknown) => value !== null && typeof value === 'object' && !Array.isArray(value);
      remote = isObject(record.state) ? record.state : isObject(record.data) ? record.data : 'state' in record || 'data' in record ? null : record;
    } catch {
      return loadProgress();
    }
    // An answer for an account that has since left this window is not this account's progress.
    if (started.epoch !== epoch || started.user !== user || remote === null) return loadProgress();
    return save(mergeDocuments(loadProgress(), remote, deps.now()));
  }

  async function resetProgress(options: { syncCloud?: boolean } = {}): Promise<ProgressDocument> {
    if (writeTimer !== null) deps.clearTimeout(writeTimer);
    writeTimer = null;
    pendingWrite = null;
    cancelUpload();
    for (const base of [PROGRESS_KEY, BOOKMARK_KEY, INK_KEY]) deps.storage.remove(keyOf(base, user));
    if (user) {
      deps.storage.remove(GUEST_MERGED_PREFIX + user);
      // Without its marker the guest copy would be merged straight back in.
      deps.storage.remove(PROGRESS_KEY);
    }
    deps.storage.remove(owedKey());
    unsent.cards.clear();
    unsent.notes.clear();
    const empty = emptyDocument(deps.now());
    current = { key: progressKey(), text: null, doc: empty };
    deps.announce(empty);
    if (options.syncCloud && deps.signedIn()) {
      const marker = pendingDeleteKey();
      deps.storage.write(marker, String(deps.now()));
      if (!(await deleteCloudProgress())) deps.storage.write(marker, String(deps.now()));
    }
    return empty;
  }

  return {
    setProgressUser,
    loadProgress,
    reviewCard,
    addCard,
    updateNote,
    recordSprintScore,
    recordWritingTest,
    dueCards,
    pullProgress,
    scheduleProgressSync,
    deleteCloudProgress,
    resetProgress,
    mergeProgress: (a: unknown, b: unknown) => mergeDocuments(a, b, deps.now()),
    saveBookmark: (bookmark: Partial<StudyBookmark>) => saveBookmark(deps.storage, keyOf(BOOKMARK_KEY, user), bookmark, deps.now()),
    loadBookmark: () => loadBookmark(deps.storage, keyOf(BOOKMARK_KEY, user)),
    saveInk: (char: string, strokes: readonly (readonly InkPoint[])[]) => saveInk(deps.storage, keyOf(INK_KEY, user), char, strokes, deps.now()),
    loadInk: (char: string) => loadInk(deps.storage, keyOf(INK_KEY, user), char),
    /** Writes a pending local change at once (page hidden or unloading). */
    flush: writeNow,
    currentUser: () => user,
    cardMastery,
  };
}

export type ProgressStore = ReturnType<typeof createProgressStore>;

export const writingRating = (score: number): Rating => (score >= 65 ? 'good' : score >= 45 ? 'hard' : 'again');

function byteLength(text: string): number {
  return new TextEncoder().encode(text).length;
}
