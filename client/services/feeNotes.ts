// Which statutory-fee notes a workshop's detail shows: its own note, the standard one, or both.
import { catalogText, STANDARD_FEE_NOTE } from './autoServiceCatalog';

const isFeeNote = (note: string) => Object.values(STANDARD_FEE_NOTE).includes(note) || note.includes('自賠責');

export function feeNotes(ownNote: string, language: string): string[] {
  const own = ownNote.trim();
  const showOwn = own !== '' && (language.startsWith('ja') || !isFeeNote(own));
  const notes = showOwn ? [own] : [];
  if (!(showOwn && isFeeNote(own))) notes.push(catalogText(STANDARD_FEE_NOTE, language));
  return notes;
}
