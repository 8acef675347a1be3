// Study progress of the stand-in platform API (Bearer on every call):
//   GET    /api/kanji-sync  → {success, state}: the stored compact document, or state null
//   PUT    /api/kanji-sync  {state, partial?} → {success}: merged into the stored copy
//   DELETE /api/kanji-sync  → {success, deleted}
// Every upload is merged card by card (the later review wins), note by note (the later change
// wins, counters never fall) and by statistics maxima, so a partial upload (the changes a page
// sent while closing) or an older device's copy never removes progress.

const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);
const MAX_CARDS = 100_000;

/** A card's last review in ms (compact arrays hold seconds). */
function lastReviewOf(card) {
  const raw = Array.isArray(card) ? card[6] : isRecord(card) ? card.lastReviewAt : 0;
  const n = typeof raw === 'number' && Number.isFinite(raw) && raw > 0 ? raw : 0;
  return n < 100_000_000_000 ? n * 1000 : n;
}

const number = (value) => (typeof value === 'number' && Number.isFinite(value) && value > 0 ? value : 0);

function mergeNote(held, incoming) {
  if (!isRecord(held)) return incoming;
  const newer = number(incoming.updatedAt) >= number(held.updatedAt) ? incoming : held;
  const out = { ...held, ...newer };
  for (const name of ['traceCount', 'bestTestScore', 'mastery', 'updatedAt']) {
    const top = Math.max(number(held[name]), number(incoming[name]));
    if (top > 0) out[name] = top;
  }
  return out;
}

export function mergeProgress(held, incoming) {
  const base = isRecord(held) ? held : { version: 1, compact: 1, updatedAt: 0, cards: {}, notes: {}, stats: {} };
  const cards = { ...(isRecord(base.cards) ? base.cards : {}) };
  for (const [key, card] of Object.entries(incoming.cards)) {
    if (!(key in cards) || lastReviewOf(card) > lastReviewOf(cards[key])) cards[key] = card;
  }
  const notes = { ...(isRecord(base.notes) ? base.notes : {}) };
  for (const [key, note] of Object.entries(isRecord(incoming.notes) ? incoming.notes : {})) {
    if (isRecord(note)) notes[key] = mergeNote(notes[key], note);
  }
  const a = isRecord(base.stats) ? base.stats : {};
  const b = isRecord(incoming.stats) ? incoming.stats : {};
  const date = (value) => (typeof value === 'string' ? value : '');
  return {
    version: 1,
    compact: 1,
    updatedAt: Math.max(number(base.updatedAt), number(incoming.updatedAt)),
    cards,
    notes,
    stats: {
      totalReviews: Math.max(number(a.totalReviews), number(b.totalReviews)),
      streakDays: date(b.lastStudyDate) >= date(a.lastStudyDate) ? number(b.streakDays) : number(a.streakDays),
      lastStudyDate: date(b.lastStudyDate) > date(a.lastStudyDate) ? date(b.lastStudyDate) : date(a.lastStudyDate),
      bestSprintScore: Math.max(number(a.bestSprintScore), number(b.bestSprintScore)),
    },
  };
}

export function createKanjiSync({ store, now = Date.now }) {
  const progress = store.studyProgress;

  /** Answers a /api/kanji-sync request as [status, body], or null for another path. */
  function handle(req, path, rawBody, { authenticate }) {
    if (path !== '/api/kanji-sync') return null;
    try {
      const { user, viewOnly } = authenticate(req);
      if (req.method === 'GET') return [200, { success: true, state: progress.of(user.id) }];
      if (req.method !== 'PUT' && req.method !== 'DELETE') return [405, { success: false, error: 'Method not allowed', code: 'METHOD_NOT_ALLOWED' }];
      if (viewOnly) return [403, { success: false, error: 'Read-only view.', code: 'IMPERSONATION_READ_ONLY' }];
      if (req.method === 'DELETE') return [200, { success: true, deleted: progress.remove(user.id) }];
      let body;
      try {
        body = JSON.parse(rawBody || 'null');
      } catch {
        return [400, { success: false, error: 'The request body is not JSON.', code: 'VALIDATION_ERROR' }];
      }
      const state = isRecord(body) ? body.state : null;
      if (!isRecord(state) || !isRecord(state.cards)) return [400, { success: false, error: 'state with cards is required', code: 'VALIDATION_ERROR' }];
      const merged = mergeProgress(progress.of(user.id), state);
      if (Object.keys(merged.cards).length > MAX_CARDS) return [413, { success: false, error: 'Too many cards', code: 'PAYLOAD_TOO_LARGE' }];
      progress.put(user.id, merged, new Date(now()).toISOString());
      return [200, { success: true }];
    } catch (error) {
      if (error.status && error.code) return [error.status, { success: false, error: error.message, code: error.code }];
      throw error;
    }
  }

  return { handle };
}
