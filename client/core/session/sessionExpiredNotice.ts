import { sessionStore, type SafeStorage } from '../storage/safeStorage';

/** Session storage, "1": the sign-in screen owes the person a "session expired" notice. */
export const SESSION_EXPIRED_NOTICE_KEY = 'tenvo_session_expired_notice_v1';

export interface SessionExpiredNotice {
  isDue(): boolean;
  mark(): void;
  clear(): void;
  /** Called after every change made through this notice. */
  subscribe(listener: (due: boolean) => void): () => void;
}

export function createSessionExpiredNotice(storage: SafeStorage): SessionExpiredNotice {
  const listeners = new Set<(due: boolean) => void>();
  const isDue = () => storage.read(SESSION_EXPIRED_NOTICE_KEY) === '1';
  const tell = () => {
    const due = isDue();
    for (const listener of listeners) listener(due);
  };
  return {
    isDue,
    mark() {
      storage.write(SESSION_EXPIRED_NOTICE_KEY, '1');
      tell();
    },
    clear() {
      storage.remove(SESSION_EXPIRED_NOTICE_KEY);
      tell();
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
  };
}

export const sessionExpiredNotice: SessionExpiredNotice = createSessionExpiredNotice(sessionStore);
