// Targets the user blocked from the report sheet, as the listings keep them: entries "type:id"
// (type job, school, service, company, user, any or *) or bare ids.
import type { SafeStorage } from '../core/storage/safeStorage';

export const BLOCKED_TARGETS_KEY = 'tenvo_blocked_targets_v1';
export const BLOCKED_TARGETS_EVENT = 'tenvo:blocked-targets-changed';

export function readBlockedTargets(storage: SafeStorage): ReadonlySet<string> {
  try {
    const list: unknown = JSON.parse(storage.read(BLOCKED_TARGETS_KEY) ?? '[]');
    return new Set(Array.isArray(list) ? list.filter((entry): entry is string => typeof entry === 'string' && entry !== '') : []);
  } catch {
    return new Set();
  }
}

/** Whether the target is blocked as that type, as a company, user or anything, or by its bare id. */
export function isBlockedTarget(blocked: ReadonlySet<string>, type: string, id: string): boolean {
  if (!id || blocked.size === 0) return false;
  return [type, 'company', 'user', 'any', '*'].some((kind) => blocked.has(`${kind}:${id}`)) || blocked.has(id);
}
