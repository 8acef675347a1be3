// Schedule notes of the side panels: per account under the calendar notes key, a colon and the scope;
// a visitor's quick memos under their own key. A damaged record reads as
// no notes and is left in place, so nothing the user wrote is overwritten by a bad read.
import type { SafeStorage } from '../core/storage/safeStorage';

export const CALENDAR_NOTES_KEY = 'tenvo_desktop_calendar_notes_v1';
export const GUEST_NOTES_KEY = 'tenvo_desktop_quick_notes_guest_v1';
export const MAX_NOTES = 200;
export const MAX_NOTE_LENGTH = 500;

export interface Note {
  readonly id: string;
  readonly text: string;
  /** Epoch ms. */
  readonly at: number;
}

/** The key of the notes of an account scope; null for a visitor. */
export const notesKey = (scope: string | null): string => (scope ? `${CALENDAR_NOTES_KEY}:${scope}` : GUEST_NOTES_KEY);

function parse(raw: string | null): Note[] | null {
  if (raw === null) return [];
  try {
    const value: unknown = JSON.parse(raw);
    if (!Array.isArray(value)) return null;
    return value.filter(
      (note): note is Note => !!note && typeof note === 'object' && typeof (note as Note).id === 'string' && typeof (note as Note).text === 'string' && typeof (note as Note).at === 'number',
    );
  } catch {
    return null;
  }
}

export const readNotes = (store: SafeStorage, key: string): Note[] => parse(store.read(key)) ?? [];

/** Adds a note; answers the new list, or null when the text is empty or the stored record is damaged. */
export function addNote(store: SafeStorage, key: string, text: string, now: number): Note[] | null {
  const clean = text.trim().slice(0, MAX_NOTE_LENGTH);
  if (!clean) return null;
  const current = parse(store.read(key));
  if (current === null) return null;
  const next = [{ id: `${now.toString(36)}-${Math.random().toString(36).slice(2, 8)}`, text: clean, at: now }, ...current].slice(0, MAX_NOTES);
  return store.write(key, JSON.stringify(next)) ? next : null;
}

export function removeNote(store: SafeStorage, key: string, id: string): Note[] {
  const current = parse(store.read(key));
  if (current === null) return [];
  const next = current.filter((note) => note.id !== id);
  store.write(key, JSON.stringify(next));
  return next;
}
