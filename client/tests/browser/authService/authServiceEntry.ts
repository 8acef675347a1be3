// Test page entry: the client's real session instance (the runtime wiring), exposed to the
// browser tests. Served only by the tests, under a path the product build never has.
import { authService, get, tokenStore } from '../../../core/runtime';
import type { AuthSyncMessage } from '../../../core/session/contracts';
import { SESSION_EXPIRED_EVENT } from '../../../core/session/sessionHooks';

const heard: AuthSyncMessage[] = [];
tokenStore.subscribeAuthSync((message) => heard.push(message));
let expired = 0;
window.addEventListener(SESSION_EXPIRED_EVENT, () => {
  expired += 1;
});

const session = { auth: authService, store: tokenStore, get, heard, expired: () => expired };
export type SessionUnderTest = typeof session;
(window as unknown as { __authService: SessionUnderTest }).__authService = session;
document.documentElement.dataset.sessionReady = '1';
