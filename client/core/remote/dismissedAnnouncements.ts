import type { SafeStorage } from '../storage/safeStorage';
import { STORAGE_KEYS } from '../storage/storageKeys';

/** Ids of announcements closed in this tab. */
export function readDismissed(storage: SafeStorage): readonly string[] {
  try {
    const value: unknown = JSON.parse(storage.read(STORAGE_KEYS.DISMISSED_ANNOUNCEMENTS) ?? '[]');
    return Array.isArray(value) ? value.filter((id): id is string => typeof id === 'string') : [];
  } catch {
    return [];
  }
}

export function dismissAnnouncement(storage: SafeStorage, id: string): readonly string[] {
  const next = [...new Set([...readDismissed(storage), id])].slice(-20);
  storage.write(STORAGE_KEYS.DISMISSED_ANNOUNCEMENTS, JSON.stringify(next));
  return next;
}
