// The refresh tokens the desktop keyring (or the mobile secure store) keeps: the live one and
// those of the saved accounts. Memory is authoritative while the keyring is in use; the keyring
// trails behind through one queue of writes that always ends with the latest values. When the
// keyring is missing, unavailable or unreadable, the tokens stay in local storage and the token
// store reads them there.
import type { SafeStorage } from '../storage/safeStorage';
import { STORAGE_KEYS } from '../storage/storageKeys';
import type { NativeSecretStore, SavedAccount } from './contracts';
import { hydratedSecrets, parseTokenRecord, tokenRecordText, type TokenRecord } from './savedAccountTokens';
import { parseSavedAccounts } from './savedAccounts';

/** Where refresh tokens live: not yet known (keyring not asked), local storage, or the keyring. */
export type SecretMode = 'unknown' | 'local' | 'native';

export interface KeyringMirrorDeps {
  readonly secretStore: NativeSecretStore | null;
  readonly local: SafeStorage;
  /** Neither an administrator's view nor a locked tab: the keyring is this browser's own. */
  readonly ownSession: () => boolean;
  /** Writes the saved-account list again once its tokens moved into the keyring. */
  readonly rewriteSavedList: (list: SavedAccount[]) => void;
  readonly log: (message: string) => void;
}

export interface KeyringMirror {
  mode(): SecretMode;
  /** The live refresh token (meaningful in "native" mode). */
  refreshToken(): string | null;
  /** A new live token: kept in memory at once, written to the keyring in turn. */
  setRefreshToken(token: string | null): void;
  /** The token another window already wrote: kept in memory only. */
  adoptRefreshToken(token: string | null): void;
  savedTokens(): TokenRecord;
  /** The saved accounts' tokens: kept in memory at once, written to the keyring in turn. */
  setSavedTokens(tokens: TokenRecord): void;
  /** Reads the keyring once (later calls wait for the same read); moves local copies into it. */
  ensureHydrated(): Promise<void>;
  /** The read itself, without the once-only guard. */
  hydrate(): Promise<void>;
  /** Reads the keyring again (another window may have rotated); queued writes of this window win. */
  reload(): Promise<void>;
  /** Resolves when the keyring holds what memory holds. */
  flush(): Promise<void>;
}

export function createKeyringMirror(deps: KeyringMirrorDeps): KeyringMirror {
  const { local } = deps;
  let mode: SecretMode = deps.secretStore ? 'unknown' : 'local';
  let liveRefresh: string | null = null;
  let savedTokens: TokenRecord = {};
  let hydration: Promise<void> | null = null;
  let flushChain: Promise<void> = Promise.resolve();
  let flushQueued = false;
  // What the keyring is known to hold.
  let written: { refresh: string | null; saved: string | null } = { refresh: null, saved: null };

  async function writeSecrets(): Promise<void> {
    const store = deps.secretStore;
    if (!store || mode !== 'native') return;
    const refresh = liveRefresh;
    const saved = tokenRecordText(savedTokens);
    if (refresh !== written.refresh) {
      const ok = await (refresh ? store.set(STORAGE_KEYS.REFRESH_TOKEN, refresh) : store.remove(STORAGE_KEYS.REFRESH_TOKEN)).catch(() => false);
      if (ok) {
        written = { ...written, refresh };
        local.remove(STORAGE_KEYS.REFRESH_TOKEN);
      } else if (refresh && refresh === liveRefresh) {
        // The next start must not wake up with a rotated-away token: keep a copy that the
        // next hydration moves into the keyring.
        local.write(STORAGE_KEYS.REFRESH_TOKEN, refresh);
        deps.log('[session] keyring write failed; the refresh token is kept in local storage until it works');
      }
    }
    if (saved !== written.saved) {
      const ok = await (saved ? store.set(STORAGE_KEYS.SAVED_ACCOUNT_TOKENS, saved) : store.remove(STORAGE_KEYS.SAVED_ACCOUNT_TOKENS)).catch(() => false);
      if (ok) written = { ...written, saved };
      else deps.log('[session] keyring write of saved accounts failed; retried with the next change');
    }
  }

  /** Serialised: the keyring always ends with the latest values, however writes interleave. */
  function flushSecrets(): Promise<void> {
    if (flushQueued) return flushChain;
    flushQueued = true;
    flushChain = flushChain.then(async () => {
      flushQueued = false;
      await writeSecrets();
    });
    return flushChain;
  }

  async function hydrate(): Promise<void> {
    const store = deps.secretStore;
    if (!store || mode !== 'unknown' || !deps.ownSession()) return;
    let available = false;
    try {
      available = await store.available();
    } catch {
      available = false;
    }
    if (!available) {
      mode = 'local';
      deps.log('[session] keyring unavailable; refresh tokens stay in local storage');
      return;
    }
    let keyringRefresh: string | null = null;
    let keyringTokens: Record<string, string> = {};
    try {
      keyringRefresh = await store.get(STORAGE_KEYS.REFRESH_TOKEN);
      keyringTokens = parseTokenRecord(await store.get(STORAGE_KEYS.SAVED_ACCOUNT_TOKENS));
    } catch {
      deps.log('[session] keyring read failed; refresh tokens stay in local storage');
      mode = 'local';
      return;
    }
    written = { refresh: keyringRefresh, saved: tokenRecordText(keyringTokens) };
    // Synchronous from here on: local storage is read and emptied in one step.
    const list = parseSavedAccounts(local.read(STORAGE_KEYS.SAVED_ACCOUNTS));
    const merged = hydratedSecrets({ localRefresh: local.read(STORAGE_KEYS.REFRESH_TOKEN), keyringRefresh, keyringTokens, list });
    liveRefresh = merged.refresh;
    savedTokens = merged.tokens;
    mode = 'native';
    local.remove(STORAGE_KEYS.REFRESH_TOKEN);
    if (list.some((entry) => entry.refreshToken)) deps.rewriteSavedList(list);
    await flushSecrets();
  }

  return {
    mode: () => mode,
    refreshToken: () => liveRefresh,
    setRefreshToken(token) {
      liveRefresh = token;
      void flushSecrets();
    },
    adoptRefreshToken(token) {
      liveRefresh = token;
    },
    savedTokens: () => savedTokens,
    setSavedTokens(tokens) {
      savedTokens = tokens;
      void flushSecrets();
    },
    ensureHydrated() {
      hydration ??= hydrate().catch(() => undefined);
      return hydration;
    },
    hydrate,
    async reload() {
      const store = deps.secretStore;
      if (!store || mode !== 'native' || flushQueued) return;
      await flushChain;
      try {
        const refresh = await store.get(STORAGE_KEYS.REFRESH_TOKEN);
        const saved = parseTokenRecord(await store.get(STORAGE_KEYS.SAVED_ACCOUNT_TOKENS));
        if (flushQueued) return;
        if (refresh) liveRefresh = refresh;
        savedTokens = saved;
        written = { refresh, saved: tokenRecordText(saved) };
      } catch {
        // keep what memory holds
      }
    },
    flush: () => (deps.secretStore && mode === 'native' ? flushSecrets() : Promise.resolve()),
  };
}
