// What leaves the device when an account's session ends here or another account takes over:
// the account's local state (through the registered purges), its push registration, and before
// a first sign-in the visitor's traces.
import type { RequestOptions } from '../api/pipeline';
import { removeAnonymousDrafts } from '../storage/draftKeys';
import type { SafeStorage } from '../storage/safeStorage';
import { STORAGE_KEYS } from '../storage/storageKeys';
import { FEED_FILTER_SESSION_KEYS, purgeAccountClientState, type AccountStateRegistry } from './accountState';
import type { LogoutOptions } from './contracts';
import { isPlaceholderToken } from './placeholderTokens';
import type { TokenStore } from './tokenStore';

export interface AccountCleanupDeps {
  readonly store: Pick<TokenStore, 'isTokenExpired' | 'getSavedAccounts'>;
  readonly request: (url: string, options?: RequestOptions) => Promise<Response>;
  readonly apiBase: string;
  readonly local: SafeStorage;
  readonly session: SafeStorage;
  readonly registry: AccountStateRegistry;
  /** Neither an administrator's view nor a locked tab: this browser's own data is in reach. */
  readonly ownSession: () => boolean;
  readonly dispatchWindowEvent: (name: string) => void;
  readonly deleteDatabase: (name: string) => void;
  readonly log: (message: string, detail?: unknown) => void;
}

export type PurgeOptions = LogoutOptions & { accessToken?: string | null };

export function createAccountCleanup(deps: AccountCleanupDeps) {
  const { local, session } = deps;

  /** The jobs tab's filters of this browser session. */
  function clearFeedFilterSessionState(): void {
    for (const key of FEED_FILTER_SESSION_KEYS) session.remove(key);
  }

  /** Removes the push registration (without waiting) and purges the account's local state. */
  async function purgeActiveAccountClientState(userId: string | null, options: PurgeOptions = {}): Promise<void> {
    if (!deps.ownSession()) return;
    const pushToken = local.read(STORAGE_KEYS.DEVICE_PUSH_TOKEN);
    const bearer = options.accessToken;
    if (pushToken && bearer && !isPlaceholderToken(bearer) && !deps.store.isTokenExpired(bearer)) {
      deps
        .request(`${deps.apiBase}/api/devices/${encodeURIComponent(pushToken)}`, { method: 'DELETE', headers: { Authorization: `Bearer ${bearer}` } })
        .then(
          (response) => void response.body?.cancel().catch(() => undefined),
          (error: unknown) => deps.log('[auth] push registration removal failed', error instanceof Error ? error.message : error),
        );
    }
    await purgeAccountClientState(
      { local, session, registry: deps.registry, dispatchWindowEvent: deps.dispatchWindowEvent, deleteDatabase: deps.deleteDatabase, log: deps.log },
      userId,
      { keepSavedAccount: options.keepSavedAccount === true, clearUserDrafts: options.clearUserDrafts === true, savedAccountsExist: deps.store.getSavedAccounts().length > 0 },
    );
  }

  /** Before a sign-in on a device where nobody was signed in: the visitor's traces go. */
  function clearVisitorState(): void {
    removeAnonymousDrafts(local);
    local.remove('tenvo_resume_draft');
    for (const entry of deps.registry.entries()) {
      try {
        entry.clearVisitorState?.();
      } catch (error) {
        deps.log(`[auth] visitor clean-up of ${entry.owner} failed`, error instanceof Error ? error.message : error);
      }
    }
  }

  return { clearFeedFilterSessionState, purgeActiveAccountClientState, clearVisitorState };
}
