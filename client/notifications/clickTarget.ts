// Where a click on a notification may lead: a path of this origin, never another site or a
// script address. Anything else opens the notifications screen instead.

const MAX_TARGET_LENGTH = 2048;
// Backslashes count as slashes in addresses ("/\evil.example" is "//evil.example"), and control
// characters and spaces are dropped by the parser, so neither may appear at all.
const UNSAFE = /[\\\u0000-\u0020\u007f]/;

/** The same-origin path `raw` names (path, query and fragment), or null. */
export function safeClickTarget(raw: unknown, origin: string): string | null {
  if (typeof raw !== 'string' || raw.length === 0 || raw.length > MAX_TARGET_LENGTH) return null;
  if (!raw.startsWith('/') || raw.startsWith('//') || UNSAFE.test(raw)) return null;
  let url: URL;
  try {
    url = new URL(raw, origin);
  } catch {
    return null;
  }
  if (url.origin !== new URL(origin).origin) return null;
  return `${url.pathname}${url.search}${url.hash}`;
}
