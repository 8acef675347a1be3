export const CLIENT_VERSION = '1.3.0';

function parts(version: unknown): [number, number, number] {
  const text = String(version ?? '')
    .replace(/^[vV]/, '')
    .split('-')[0] as string;
  const pieces = text.split('.');
  const read = (index: number) => {
    const value = Number.parseInt(pieces[index] ?? '', 10);
    return Number.isFinite(value) ? value : 0;
  };
  return [read(0), read(1), read(2)];
}

/** -1, 0 or 1 as `a` is older than, the same as or newer than `b` (major, minor, patch). */
export function compareVersions(a: unknown, b: unknown): -1 | 0 | 1 {
  const left = parts(a);
  const right = parts(b);
  for (let i = 0; i < 3; i++) {
    const l = left[i] as number;
    const r = right[i] as number;
    if (l !== r) return l < r ? -1 : 1;
  }
  return 0;
}

/** True when `offer` is newer than this client. */
export function isNewerThanClient(offer: unknown): boolean {
  return compareVersions(CLIENT_VERSION, offer) === -1;
}
