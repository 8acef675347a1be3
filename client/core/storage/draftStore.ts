// Drafts of forms and lists that may not have reached the server yet, one key per kind and
// account scope. Nothing is read or written while the tab shows another user.
import { isRecord } from '../records';
import { draftKey, DRAFT_PREFIX, isAnonymousDraftKey, isValidDraftKind } from './draftKeys';
import { sanitizeProfileDraft } from './profileDraft';
import { gatedStorage, readJson, removeKeysWhere, writeJson, type SafeStorage } from './safeStorage';

export interface DraftStoreDeps {
  readonly local: SafeStorage;
  /** True while drafts must stay untouched (an administrator's view, a locked tab). */
  readonly blocked: () => boolean;
}

export interface DraftStore {
  /** The stored value, or the fallback when absent, empty, not JSON, null, or of another type than the fallback. */
  readDraft<T>(kind: string, scope: string | null | undefined, fallback: T): T;
  /** Answers whether the value was stored. */
  writeDraft(kind: string, scope: string | null | undefined, value: unknown): boolean;
  removeDraft(kind: string, scope: string | null | undefined): void;
  /** Removes the drafts of visitors ("anon" and "guest"). */
  clearAnonymousDrafts(): void;
  /** Removes every draft of every account. */
  clearAllDrafts(): void;
}

/** Whether a stored value can stand in for the fallback: a list for a list, a record for a record, a number for a number. */
function hasShapeOf(value: unknown, fallback: unknown): boolean {
  if (value === null || value === undefined) return false;
  if (fallback === null || fallback === undefined) return true;
  if (Array.isArray(fallback)) return Array.isArray(value);
  if (isRecord(fallback)) return isRecord(value);
  return typeof value === typeof fallback;
}

export function createDraftStore(deps: DraftStoreDeps): DraftStore {
  const store = gatedStorage(deps.local, deps.blocked);
  return {
    readDraft<T>(kind: string, scope: string | null | undefined, fallback: T): T {
      if (!isValidDraftKind(kind)) return fallback;
      const value = readJson(store, draftKey(kind, scope));
      if (!hasShapeOf(value, fallback)) return fallback;
      return (kind === 'profile' ? sanitizeProfileDraft(value) : value) as T;
    },
    writeDraft(kind, scope, value) {
      if (!isValidDraftKind(kind) || value === undefined) return false;
      if (kind === 'profile') {
        if (!isRecord(value)) return false;
        return writeJson(store, draftKey(kind, scope), sanitizeProfileDraft(value));
      }
      return writeJson(store, draftKey(kind, scope), value);
    },
    removeDraft(kind, scope) {
      if (isValidDraftKind(kind)) store.remove(draftKey(kind, scope));
    },
    clearAnonymousDrafts() {
      removeKeysWhere(store, isAnonymousDraftKey);
    },
    clearAllDrafts() {
      removeKeysWhere(store, (key) => key.startsWith(DRAFT_PREFIX));
    },
  };
}
