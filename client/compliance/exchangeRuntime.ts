// The exchange stores wired to this window: local storage, the clock and the change events.
import { PREVIEW_TOKEN } from '../core/session/placeholderTokens';
import { VIEW_SCOPE_PREFIX } from '../core/session/accountScope';
import { localStore } from '../core/storage/safeStorage';
import { STORAGE_KEYS } from '../core/storage/storageKeys';
import { ownerId, type ExchangeContext } from './prepExchange';

/** An administrator's view-as session or the development preview session: nothing is stored. */
export const isStorelessSession = (scope: string): boolean => scope.startsWith(VIEW_SCOPE_PREFIX) || localStore.read(STORAGE_KEYS.ACCESS_TOKEN) === PREVIEW_TOKEN;

export function exchangeContext(owner: string | null, scope: string, blocked = false): ExchangeContext {
  return {
    storage: localStore,
    now: () => Date.now(),
    owner: ownerId(owner),
    blocked: blocked || isStorelessSession(scope),
    emit: (name) => window.dispatchEvent(new CustomEvent(name)),
  };
}

/** A file chosen for import, refused unread when it is too large. */
export async function readImportFile(file: File, maxBytes: number): Promise<string | { error: 'TOO_LARGE' }> {
  if (file.size > maxBytes) return { error: 'TOO_LARGE' };
  return file.text();
}
