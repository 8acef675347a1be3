import type { SessionHooks } from '../../session/sessionHooks';

/** A session whose tokens and refresh answers a test controls; counts what the pipeline does. */
export function fakeSession(over: Partial<SessionHooks> & { token?: string | null; expired?: (token: string) => boolean } = {}) {
  const state = {
    token: over.token === undefined ? 'tok_1' : over.token,
    epoch: 1,
    logouts: 0,
    refreshCalls: 0,
    adminView: false,
  };
  const expired = over.expired ?? ((t: string) => t.startsWith('expired'));
  const hooks: SessionHooks = {
    getStoredToken: () => state.token,
    getStoredSessionId: () => 'sess_1',
    isPlaceholderToken: (t) => t === 'preview_token',
    isTokenExpiringSoon: (t) => expired(t),
    isTokenExpired: (t) => expired(t),
    ensureFreshAccessToken: async () => state.token !== null && !expired(state.token),
    refreshAccessToken: async () => {
      state.refreshCalls += 1;
      state.token = `tok_${state.refreshCalls + 1}`;
      return true;
    },
    getSessionEpoch: () => state.epoch,
    logoutUser: () => {
      state.logouts += 1;
      state.token = null;
      state.epoch += 1;
    },
    isAdminViewActive: () => state.adminView,
    ...over,
  };
  return { hooks, state };
}
