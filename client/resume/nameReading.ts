// The automatic katakana reading under the name: it follows the name while the reading is empty
// or still the one derived from the previous name, and never replaces a reading the user typed.
import { toKatakanaName } from './katakanaTransliterator';
import { simpleKatakanaName } from './simpleKatakanaName';

/** The reading derived from a name ("" when there is none). */
export const readingOfName = (name: string): string => toKatakanaName(name) || simpleKatakanaName(name);

/** Whether the reading is one derived from the name by either method. */
const isAutomaticReading = (reading: string, name: string): boolean =>
  reading === toKatakanaName(name) || reading === simpleKatakanaName(name) || reading === readingOfName(name);

/** The reading after the name changed from `previousName` to `name`. */
export function followName(reading: string, previousName: string, name: string): string {
  if (reading.trim() !== '' && !isAutomaticReading(reading, previousName)) return reading;
  return name.trim() === '' ? '' : readingOfName(name);
}
