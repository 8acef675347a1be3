// Renewing the access token: one flight per window, one refresh per browser (the refresh lock),
// and never a refresh token another window already rotated. Answers: true renewed, false the
// session is over, undefined not now (the session is kept).
import type { AdminViewApi } from './contracts';
import { readBody, refusedRefreshVerdict, sessionOfAnswer } from './authAnswers';
import { PREVIEW_TOKEN, PROACTIVE_REFRESH_SKEW_MS } from './placeholderTokens';
import type { RefreshCoordination } from './refreshCoordination';
import type { TokenStore } from './tokenStore';

export interface SessionRefreshDeps {
  readonly store: TokenStore;
  readonly adminView: AdminViewApi;
  readonly coordination: RefreshCoordination;
  /** POSTs the refresh call with the device's metadata added, within its time limit. */
  readonly refreshCall: (body: { refreshToken: string }) => Promise<Response>;
  readonly log: (message: string, detail?: unknown) => void;
}

export function createSessionRefresh(deps: SessionRefreshDeps) {
  const { store, adminView, coordination } = deps;
  let refreshFlight: Promise<boolean | undefined> | null = null;

  async function runRefresh(): Promise<boolean | undefined> {
    await store.ensureNativeTokensHydrated();
    const noted = store.getStoredRefreshTokenValue();
    if (!noted) return false;
    const userId = store.currentUserId();
    const epoch = store.getAuthSessionEpoch();
    const sameUser = () => store.currentUserId() === userId;
    const stale = () => store.getAuthSessionEpoch() !== epoch || !sameUser();

    return coordination.withRefreshLock(async () => {
      await store.reloadNativeSecrets();
      let current = store.getStoredRefreshTokenValue();
      if (current === noted && (await coordination.rotatedElsewhere(noted))) {
        // Rotated by another window whose write has not reached this one yet: never resend it.
        if (!(await coordination.untilVisible(() => store.getStoredRefreshTokenValue() !== noted))) return undefined;
        current = store.getStoredRefreshTokenValue();
      }
      if (!current) return false;
      if (!sameUser()) return undefined;
      if (current !== noted) {
        // Another window rotated while this one waited for the lock.
        store.setStoredTokens({ accessToken: store.getStoredToken(), refreshToken: current }, { preserveEpoch: true });
        return true;
      }
      if (store.getAuthSessionEpoch() !== epoch) return undefined;

      let response: Response;
      try {
        response = await deps.refreshCall({ refreshToken: current });
      } catch (error) {
        deps.log('Refresh token transient network error:', error instanceof Error ? error.message : error);
        return undefined;
      }
      if (stale()) return undefined;

      if (response.ok) {
        const { record: body, parsed } = await readBody(response);
        if (stale()) return undefined;
        const answer = sessionOfAnswer(body);
        const accessToken = answer.accessToken;
        // A garbled answer is the server's trouble, not a verdict on the session.
        if (!parsed || !accessToken) {
          deps.log('[auth] refresh answer without a token; keeping the session');
          return undefined;
        }
        const refreshToken = answer.refreshToken ?? current;
        if (refreshToken !== current) await coordination.markRotated(current);
        const { sessionId, refreshExpiresAt } = answer;
        store.setStoredTokens({ accessToken, refreshToken, ...(sessionId ? { sessionId } : {}), ...(refreshExpiresAt !== undefined ? { refreshExpiresAt } : {}) }, { preserveEpoch: true });
        const user = store.getStoredUser();
        if (user) store.upsertSavedAccount(user, { refreshToken, ...(sessionId ? { sessionId } : {}), ...(refreshExpiresAt !== undefined ? { refreshExpiresAt } : {}), preserveLastUsedAt: true });
        store.broadcastAuthSync({ type: 'TOKENS_UPDATED', token: accessToken, refreshToken, sessionId, userId: userId ?? undefined, isUserSwitch: false });
        // The next window to take the lock reads the keyring: it must hold the new token.
        await store.flushNativeSecrets();
        return true;
      }

      const replaced = store.getStoredRefreshTokenValue();
      if (replaced && replaced !== current && store.getStoredToken() && sameUser()) return true;
      if (response.status === 429 || response.status >= 500) return undefined;
      const { record: body } = await readBody(response);
      if (stale()) return undefined;
      return refusedRefreshVerdict(response.status, body.code);
    });
  }

  /** True: renewed; false: the session is over; undefined: not now. One flight per window. */
  function refreshAccessToken(): Promise<boolean | undefined> {
    if (adminView.isAdminViewActive() || adminView.isSessionTabLocked()) return Promise.resolve(undefined);
    if (refreshFlight) return refreshFlight;
    const flight = runRefresh()
      .catch((error: unknown) => {
        deps.log('[auth] refresh failed', error instanceof Error ? error.message : error);
        return undefined;
      })
      .finally(() => {
        if (refreshFlight === flight) refreshFlight = null;
      });
    refreshFlight = flight;
    return flight;
  }

  /** False only when the session is over; a refresh that cannot run now keeps it. */
  async function ensureFreshAccessToken(skewMs = PROACTIVE_REFRESH_SKEW_MS): Promise<boolean> {
    if (adminView.isAdminViewActive()) return true;
    await store.ensureNativeTokensHydrated();
    const token = store.getStoredToken();
    if (token === PREVIEW_TOKEN) return true;
    if (token && !store.isTokenExpired(token, skewMs)) return true;
    if (store.getStoredRefreshTokenValue()) return (await refreshAccessToken()) !== false;
    return token !== null;
  }

  return { refreshAccessToken, ensureFreshAccessToken };
}
