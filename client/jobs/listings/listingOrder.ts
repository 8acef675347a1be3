// Newest first, and the merge of a fresh page of listings into the list already shown.
import { idText, isRecord } from './fieldText';

const collator = new Intl.Collator(undefined, { numeric: true });

function publishedMs(listing: unknown): number {
  if (!isRecord(listing)) return 0;
  const value = listing.publishedAt ?? listing.createdAt;
  const ms = typeof value === 'number' ? value : typeof value === 'string' ? Date.parse(value) : NaN;
  return Number.isFinite(ms) ? ms : 0;
}

const idOf = (listing: unknown): string => (isRecord(listing) ? (idText(listing.id) ?? '') : '');

export function compareListingsNewestFirst(a: unknown, b: unknown): number {
  return publishedMs(b) - publishedMs(a) || collator.compare(idOf(b), idOf(a));
}

/** The base with each update laid over its entry (or added), inactive entries left out, newest first. */
export function mergeListings<T extends object>(base: readonly T[], updates: readonly T[]): T[] {
  const byId = new Map<string, T>();
  for (const entry of base) {
    const id = idOf(entry);
    if (id) byId.set(id, entry);
  }
  for (const update of updates) {
    const id = idOf(update);
    if (!id) continue;
    const existing = byId.get(id);
    byId.set(id, existing ? { ...existing, ...update } : update);
  }
  return [...byId.values()].filter((entry) => (entry as { isActive?: unknown }).isActive !== false).sort(compareListingsNewestFirst);
}
