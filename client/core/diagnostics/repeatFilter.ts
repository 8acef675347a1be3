// The same incident again within 4.5 s is one incident: a burst of equal failures (a rate limit
// hit by every open request, say) leaves one entry and one banner.

export const DEDUPE_WINDOW_MS = 4_500;
/** Fingerprints remembered; the oldest is forgotten first. */
export const REMEMBERED_FINGERPRINTS = 200;

export interface RepeatFilter {
  /** True when `fingerprint` was seen less than 4.5 s before `at`; otherwise notes it and answers false. */
  isRepeat(fingerprint: string, at: number): boolean;
  clear(): void;
}

export function createRepeatFilter(): RepeatFilter {
  const lastSeen = new Map<string, number>();
  return {
    isRepeat(fingerprint, at) {
      const previous = lastSeen.get(fingerprint);
      // A clock that went back makes no repeat: the earlier moment cannot be compared.
      if (previous !== undefined && at - previous >= 0 && at - previous < DEDUPE_WINDOW_MS) return true;
      lastSeen.set(fingerprint, at);
      if (lastSeen.size > REMEMBERED_FINGERPRINTS) lastSeen.delete(lastSeen.keys().next().value as string);
      return false;
    },
    clear: () => lastSeen.clear(),
  };
}
