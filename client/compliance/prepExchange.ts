// The prep draft (a candidate's passport and a company's readiness answers) and the workspace
// calendar notes: kept per owner in local storage, handed to another person as a JSON file or a
// pasteable share code, and merged in on import. Nothing an import brings can reach an object's
// prototype, carry prohibited or sensitive fields, or set the receiver's consents.
import type { SafeStorage } from '../core/storage/safeStorage';
import { readDay } from './calendar';
import { isPlainRecord, parseJsonSafely, PROHIBITED_FIELDS, withoutFields } from './prohibitedFields';

export const PREP_DRAFT_KEY = 'tenvo_ssw_prep_draft_v1';
export const NOTES_KEY = 'tenvo_desktop_calendar_notes_v1';
/** Where earlier versions kept a visitor's quick memos, read while the visitor has no dated notes yet. */
export const LEGACY_GUEST_NOTES_KEY = 'tenvo_desktop_quick_notes_guest_v1';
export const DRAFT_EVENT = 'tenvo-ssw-draft-updated';
export const NOTES_EVENT = 'tenvo-calendar-notes-updated';
export const PREP_FORMAT = 'tenvo-ssw-prep-v1';
export const NOTES_FORMAT = 'tenvo-workspace-notes-v1';
export const PREP_PREFIX = 'TENVO-SSW:';
export const NOTES_PREFIX = 'TENVO-NOTES:';
/** Imports above this many bytes are refused before they are read. */
export const MAX_IMPORT_BYTES = 1_000_000;

export type ImportError = 'EMPTY_INPUT' | 'INVALID_FORMAT' | 'INVALID_JSON' | 'NO_VALID_NOTES' | 'TOO_LARGE' | 'INVALID_DATE';

const SENSITIVE_NUMBERS = ['passportNumber', 'zairyuCardNumber', 'residenceCardNumber', 'bankAccountNumber', 'driverLicenseNumber'];
const REMOVED = new Set([...PROHIBITED_FIELDS, ...SENSITIVE_NUMBERS]);
/** Consents belong to their owner: only the owner's own ticks set them, never an import. */
export const CONSENT_FIELDS: readonly string[] = ['thirdPartySharingConsentGranted', 'consentThirdPartyVisaExport', 'sswConsents'];
const ANONYMOUS = ['guest', 'anon', 'anon_candidate', 'anonymous'];

export type Draft = Record<string, unknown>;

/** Where the stores live and who owns them. `blocked` (an administrator's view-as or a preview session) reads and writes nothing. */
export interface ExchangeContext {
  readonly storage: SafeStorage;
  readonly now: () => number;
  readonly owner: string | null;
  readonly blocked: boolean;
  readonly emit?: (event: string) => void;
}

/** An owner id, or null for the anonymous spellings and blanks. */
export function ownerId(value: unknown): string | null {
  if (typeof value !== 'string' && typeof value !== 'number') return null;
  const id = String(value).trim();
  return id === '' || ANONYMOUS.includes(id.toLowerCase()) ? null : id;
}

export const draftKey = (owner: string | null): string => (owner ? `${PREP_DRAFT_KEY}:${owner}` : PREP_DRAFT_KEY);
export const notesKey = (owner: string | null): string => (owner ? `${NOTES_KEY}:${owner}` : NOTES_KEY);

/** A draft as it may be kept: a plain object without prohibited or sensitive fields at any depth. */
export function sanitizeDraft(value: unknown): Draft {
  let record = value;
  if (isPlainRecord(record) && isPlainRecord(record.sanitized) && Array.isArray(record.strippedFields)) record = record.sanitized;
  const cleaned = withoutFields(record, REMOVED, new Set());
  return isPlainRecord(cleaned) ? cleaned : {};
}

function readJson(storage: SafeStorage, key: string): unknown {
  const raw = storage.read(key);
  if (raw === null) return null;
  try {
    return parseJsonSafely(raw);
  } catch {
    return null;
  }
}

export function loadPrepDraft(ctx: ExchangeContext): Draft {
  if (ctx.blocked) return {};
  return sanitizeDraft(readJson(ctx.storage, draftKey(ctx.owner)));
}

export function savePrepDraft(ctx: ExchangeContext, patch: Draft): Draft {
  const base = ctx.blocked ? {} : loadPrepDraft(ctx);
  const next = sanitizeDraft({ ...base, ...sanitizeDraft(patch), updatedAt: new Date(ctx.now()).toISOString() });
  if (ctx.blocked) return next;
  ctx.storage.write(draftKey(ctx.owner), JSON.stringify(next));
  ctx.emit?.(DRAFT_EVENT);
  return next;
}

const cut = (value: unknown, length: number, fallback = ''): string => (typeof value === 'string' && value.trim() !== '' ? value.trim() : fallback).slice(0, length);

export interface PrepPackage {
  readonly format: typeof PREP_FORMAT;
  readonly version: 1;
  readonly exportedAt: string;
  readonly senderName: string;
  readonly senderRole: string;
  readonly draft: Draft;
}

export function exportPrepPackage(ctx: ExchangeContext, draft: Draft | null, sender: { senderName?: string; senderRole?: string } = {}): PrepPackage {
  return {
    format: PREP_FORMAT,
    version: 1,
    exportedAt: new Date(ctx.now()).toISOString(),
    senderName: cut(sender.senderName, 80),
    senderRole: cut(sender.senderRole, 30, 'driver'),
    draft: sanitizeDraft(draft ?? loadPrepDraft(ctx)),
  };
}

function toBase64(text: string): string {
  const bytes = new TextEncoder().encode(text);
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary);
}

/** The prefix and the Base64 of the package's UTF-8 JSON; the JSON itself when encoding fails. */
export function shareCodeOf(prefix: string, pack: unknown): string {
  const json = JSON.stringify(pack);
  try {
    return prefix + toBase64(json);
  } catch {
    return json;
  }
}

type Decoded = { ok: true; value: unknown } | { ok: false; error: ImportError };

/** Text (a share code anywhere in it, or JSON) or an object, read as a JSON value. */
function decodeInput(input: unknown, prefix: string): Decoded {
  if (input === null || input === undefined) return { ok: false, error: 'EMPTY_INPUT' };
  if (typeof input !== 'string') return { ok: true, value: withoutFields(input, new Set(), new Set()) };
  if (input.length > MAX_IMPORT_BYTES) return { ok: false, error: 'TOO_LARGE' };
  let text = input.trim();
  if (text === '') return { ok: false, error: 'EMPTY_INPUT' };
  const at = text.indexOf(prefix);
  if (at >= 0) {
    const run = /^[A-Za-z0-9+/=_-]+/.exec(text.slice(at + prefix.length))?.[0] ?? '';
    if (run === '') return { ok: false, error: 'INVALID_FORMAT' };
    try {
      const standard = run.replace(/-/g, '+').replace(/_/g, '/').replace(/=+$/, '');
      if (standard.length % 4 === 1) return { ok: false, error: 'INVALID_FORMAT' };
      const binary = atob(standard + '='.repeat((4 - (standard.length % 4)) % 4));
      text = new TextDecoder('utf-8', { fatal: true }).decode(Uint8Array.from(binary, (c) => c.charCodeAt(0)));
    } catch {
      return { ok: false, error: 'INVALID_FORMAT' };
    }
  }
  try {
    return { ok: true, value: parseJsonSafely(text) };
  } catch {
    return { ok: false, error: 'INVALID_JSON' };
  }
}

/** A package of the given format must be its version 1; any other `format` is the wrong file. */
function packageBody(value: Record<string, unknown>, format: string, body: string): unknown {
  if (value.format === undefined) return value;
  if (value.format !== format || value.version !== 1) return undefined;
  return value[body];
}

/** A date field holding a text that names no real day ("2025-02-30"). */
function badDateField(record: Record<string, unknown>): string | null {
  for (const [key, value] of Object.entries(record)) {
    if (/Date$/.test(key) && typeof value === 'string' && value.trim() !== '' && readDay(value) === null) return key;
  }
  return null;
}

const withoutConsents = (record: unknown): Draft => {
  const cleaned = withoutFields(record, new Set(CONSENT_FIELDS), new Set());
  return isPlainRecord(cleaned) ? cleaned : {};
};

export type DraftImport = { ok: true; draft: Draft; senderName: string; senderRole: string } | { ok: false; error: ImportError; field?: string };

export function importPrepDraft(ctx: ExchangeContext, input: unknown): DraftImport {
  const decoded = decodeInput(input, PREP_PREFIX);
  if (!decoded.ok) return decoded;
  if (!isPlainRecord(decoded.value)) return { ok: false, error: 'INVALID_FORMAT' };
  const pack = decoded.value;
  const body = packageBody(pack, PREP_FORMAT, 'draft');
  if (!isPlainRecord(body)) return { ok: false, error: 'INVALID_FORMAT' };
  const incoming = sanitizeDraft(body);
  const passportIn = incoming.candidatePassport === undefined ? undefined : incoming.candidatePassport;
  if (passportIn !== undefined && !isPlainRecord(passportIn)) return { ok: false, error: 'INVALID_FORMAT' };
  if (incoming.companyWizardAnswers !== undefined && !isPlainRecord(incoming.companyWizardAnswers)) return { ok: false, error: 'INVALID_FORMAT' };
  const badField = passportIn ? badDateField(passportIn) : null;
  if (badField) return { ok: false, error: 'INVALID_DATE', field: badField };

  const stored = loadPrepDraft(ctx);
  const storedPassport = isPlainRecord(stored.candidatePassport) ? stored.candidatePassport : {};
  const storedAnswers = isPlainRecord(stored.companyWizardAnswers) ? stored.companyWizardAnswers : {};
  const senderName = cut(pack.senderName, 80);
  const senderRole = cut(pack.senderRole, 30, 'driver');
  const nowIso = new Date(ctx.now()).toISOString();
  // Import metadata and the receiver's own consents are never taken from the package.
  const { lastImportedFrom: _from, lastImportedAt: _at, sharedMeta: _meta, updatedAt: _updated, ...fields } = withoutConsents(incoming);
  const merged: Draft = {
    ...stored,
    ...fields,
    lastImportedFrom: senderName || 'shared',
    lastImportedAt: nowIso,
    sharedMeta: { senderName, senderRole, exportedAt: typeof pack.exportedAt === 'string' ? pack.exportedAt : null, importedAt: nowIso },
  };
  if (passportIn) {
    const own = Object.fromEntries(CONSENT_FIELDS.filter((name) => name in storedPassport).map((name) => [name, storedPassport[name]]));
    merged.candidatePassport = { ...storedPassport, ...withoutConsents(passportIn), ...own };
  }
  if (isPlainRecord(incoming.companyWizardAnswers)) merged.companyWizardAnswers = { ...storedAnswers, ...incoming.companyWizardAnswers };
  return { ok: true, draft: savePrepDraft(ctx, merged), senderName, senderRole };
}

// ---- Calendar notes ----

export interface CalendarNote {
  readonly id: string;
  readonly text: string;
  readonly time: string;
  readonly color?: string;
  readonly category: string;
  readonly tag: string;
  readonly done: boolean;
  readonly sharedFrom?: string;
  readonly createdAt: string;
}

export type NotesByDate = Record<string, CalendarNote[]>;

const DATE_KEY = /^\d{4}-\d{2}-\d{2}$/;
/** A date key naming a real day. */
export const isDateKey = (key: string): boolean => DATE_KEY.test(key) && readDay(key) !== null;
const short = (value: unknown, length: number): string | undefined => (typeof value === 'string' && value.trim() !== '' ? value.trim().slice(0, length) : undefined);

/** A note record from anything with a non-blank text; null otherwise. */
export function normalizeNote(value: unknown, fallbackId: string, nowIso: string, sharedFrom?: string): CalendarNote | null {
  if (!isPlainRecord(value) || typeof value.text !== 'string' || value.text.trim() === '') return null;
  const category = short(value.category, 24) ?? 'work';
  const color = short(value.color, 24);
  const from = sharedFrom ?? short(value.sharedFrom, 80);
  return {
    id: short(value.id, 80) ?? fallbackId,
    text: value.text.trim().slice(0, 500),
    time: short(value.time, 16) ?? '10:00',
    ...(color ? { color } : {}),
    category,
    tag: short(value.tag, 24) ?? category,
    done: value.done === true,
    ...(from ? { sharedFrom: from } : {}),
    createdAt: short(value.createdAt, 40) ?? nowIso,
  };
}

/** The dated lists of a notes record; unknown keys and broken notes are left out. */
function readNotesByDate(value: unknown, nowMs: number, sharedFrom?: string): NotesByDate {
  const out: NotesByDate = {};
  if (!isPlainRecord(value)) return out;
  const nowIso = new Date(nowMs).toISOString();
  for (const [key, list] of Object.entries(value)) {
    if (!isDateKey(key) || !Array.isArray(list)) continue;
    const notes = list.map((entry, index) => normalizeNote(entry, `shared_note_${nowMs}_${index}`, nowIso, sharedFrom)).filter((note): note is CalendarNote => note !== null);
    if (notes.length > 0) out[key] = notes;
  }
  return out;
}

export function loadWorkspaceNotes(ctx: ExchangeContext, fallback: NotesByDate = {}): NotesByDate {
  if (ctx.blocked) return fallback;
  let raw = readJson(ctx.storage, notesKey(ctx.owner));
  if (raw === null && ctx.owner === null) raw = readJson(ctx.storage, LEGACY_GUEST_NOTES_KEY);
  if (raw === null) return fallback;
  if (Array.isArray(raw)) return migrateListNotes(raw, ctx.now());
  return readNotesByDate(raw, ctx.now());
}

/** Notes kept by earlier versions as one undated list ({id, text, at}) are filed under their day in Tokyo. */
function migrateListNotes(list: readonly unknown[], nowMs: number): NotesByDate {
  const dated: Record<string, unknown[]> = {};
  for (const entry of list) {
    if (!isPlainRecord(entry) || typeof entry.at !== 'number' || !Number.isFinite(entry.at)) continue;
    const day = new Date(entry.at + 9 * 3_600_000).toISOString().slice(0, 10);
    (dated[day] ??= []).push({ ...entry, createdAt: new Date(entry.at).toISOString() });
  }
  return readNotesByDate(dated, nowMs);
}

export function saveWorkspaceNotes(ctx: ExchangeContext, notes: NotesByDate): NotesByDate {
  const clean = readNotesByDate(notes, ctx.now());
  if (ctx.blocked) return clean;
  ctx.storage.write(notesKey(ctx.owner), JSON.stringify(clean));
  ctx.emit?.(NOTES_EVENT);
  return clean;
}

export interface NotesPackage {
  readonly format: typeof NOTES_FORMAT;
  readonly version: 1;
  readonly exportedAt: string;
  readonly senderName: string;
  readonly notesByDate: NotesByDate;
}

/** The notes of one day (or one note of it), or every day that holds notes. */
export function exportNotesPackage(ctx: ExchangeContext, notes: NotesByDate, options: { dateKey?: string; noteId?: string; senderName?: string } = {}): NotesPackage {
  let chosen: NotesByDate;
  const day = options.dateKey;
  if (day && Array.isArray(notes[day])) {
    const list = notes[day] ?? [];
    const one = options.noteId ? list.filter((note) => note.id === options.noteId) : [];
    chosen = { [day]: one.length > 0 ? one : list };
  } else {
    chosen = Object.fromEntries(Object.entries(notes).filter(([, list]) => Array.isArray(list) && list.length > 0));
  }
  return { format: NOTES_FORMAT, version: 1, exportedAt: new Date(ctx.now()).toISOString(), senderName: cut(options.senderName, 80), notesByDate: readNotesByDate(chosen, ctx.now()) };
}

export type NotesImport =
  | { ok: true; notesByDate: NotesByDate; addedCount: number; importedCount: number; totalInPackage: number; senderName: string }
  | { ok: false; error: ImportError };

const noteKey = (note: Pick<CalendarNote, 'time' | 'text'>): string => `${note.time}|${note.text.trim()}`;

export function importWorkspaceNotes(ctx: ExchangeContext, input: unknown, dateKey?: string): NotesImport {
  const decoded = decodeInput(input, NOTES_PREFIX);
  if (!decoded.ok) return decoded;
  const value = decoded.value;
  if (typeof value !== 'object' || value === null) return { ok: false, error: 'INVALID_FORMAT' };
  const today = new Date(ctx.now()).toISOString().slice(0, 10);
  let dated: unknown;
  let senderName = '';
  if (Array.isArray(value)) dated = { [dateKey && isDateKey(dateKey) ? dateKey : today]: value };
  else {
    const record = value as Record<string, unknown>;
    dated = packageBody(record, NOTES_FORMAT, 'notesByDate');
    if (dated === record && 'notesByDate' in record) dated = record.notesByDate;
    senderName = cut((value as Record<string, unknown>).senderName, 80);
  }
  if (!isPlainRecord(dated)) return { ok: false, error: 'INVALID_FORMAT' };
  const incoming = readNotesByDate(dated, ctx.now(), senderName || undefined);
  const total = Object.values(incoming).reduce((sum, list) => sum + list.length, 0);
  if (total === 0) return { ok: false, error: 'NO_VALID_NOTES' };
  const merged: NotesByDate = { ...loadWorkspaceNotes(ctx) };
  let added = 0;
  const nowMs = ctx.now();
  for (const [day, list] of Object.entries(incoming)) {
    const existing = [...(merged[day] ?? [])];
    const seen = new Set(existing.map(noteKey));
    for (const note of list) {
      if (seen.has(noteKey(note))) continue;
      seen.add(noteKey(note));
      existing.push({ ...note, id: `note_${nowMs}_${Math.random().toString(36).slice(2, 7).padEnd(5, '0')}` });
      added += 1;
    }
    merged[day] = existing;
  }
  const saved = saveWorkspaceNotes(ctx, merged);
  return { ok: true, notesByDate: saved, addedCount: added, importedCount: added, totalInPackage: total, senderName };
}

// ---- What a share hands over ----

export interface ShareBundle<P> {
  readonly title: string;
  readonly code: string;
  readonly fileName: string;
  /** The file body: the package with two-space indentation. */
  readonly json: string;
  readonly package: P;
}

export function prepShareBundle(ctx: ExchangeContext, draft: Draft | null, sender: { senderName?: string; senderRole?: string } = {}): ShareBundle<PrepPackage> {
  const pack = exportPrepPackage(ctx, draft, sender);
  return { title: 'Tenvo SSW / Gaimen Kirikae Prep Draft', code: shareCodeOf(PREP_PREFIX, pack), fileName: `tenvo-ssw-prep-${pack.exportedAt.slice(0, 10)}.json`, json: JSON.stringify(pack, null, 2), package: pack };
}

export function notesShareBundle(ctx: ExchangeContext, notes: NotesByDate, options: { dateKey?: string; noteId?: string; senderName?: string } = {}): ShareBundle<NotesPackage> {
  const pack = exportNotesPackage(ctx, notes, options);
  const day = options.dateKey && isDateKey(options.dateKey) ? options.dateKey : pack.exportedAt.slice(0, 10);
  return { title: `Tenvo Workspace Notes (${day})`, code: shareCodeOf(NOTES_PREFIX, pack), fileName: `tenvo-notes-${day}.json`, json: JSON.stringify(pack, null, 2), package: pack };
}
