/** The form every search look-up compares: compatibility form, ヶ and ヵ as ケ, lower case, trimmed. */
export function normalizeSearchText(text: unknown): string {
  if (typeof text !== 'string') return typeof text === 'number' ? String(text) : '';
  return text.normalize('NFKC').replace(/[ヶヵ]/g, 'ケ').toLowerCase().trim();
}

/** Puts a key and its lower-case form; the first value given for a key stays. */
export function putBoth<T>(map: Map<string, T>, key: string, value: T): void {
  if (!key) return;
  if (!map.has(key)) map.set(key, value);
  const lower = key.toLowerCase();
  if (!map.has(lower)) map.set(lower, value);
}
