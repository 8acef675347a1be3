import { createAdminView } from '../../session/adminView';
import { memoryStorage, safeStorage, type SafeStorage, type StorageLike } from '../safeStorage';

/**
 * Map-backed storage that refuses a write once keys and values would hold more than `capacity`
 * characters, the way a browser store does when its quota is used up; `broken` makes every
 * call throw, as a blocked store does.
 */
export function fakeStorage(initial: Record<string, string> = {}, capacity = Number.POSITIVE_INFINITY) {
  const backing = memoryStorage(initial);
  let broken = false;
  const used = () => [...backing.data].reduce((sum, [key, value]) => sum + key.length + value.length, 0);
  const check = () => {
    if (broken) throw new Error('SecurityError: storage is disabled');
  };
  const raw: StorageLike = {
    getItem: (key) => (check(), backing.getItem(key)),
    setItem(key, value) {
      check();
      const old = backing.data.get(key);
      const after = used() - (old === undefined ? 0 : key.length + old.length) + key.length + String(value).length;
      if (after > capacity) throw Object.assign(new Error('The quota has been exceeded.'), { name: 'QuotaExceededError' });
      backing.setItem(key, value);
    },
    removeItem: (key) => (check(), backing.removeItem(key)),
    get length() {
      check();
      return backing.data.size;
    },
    key: (index) => (check(), backing.key!(index)),
  };
  const store: SafeStorage = safeStorage(() => raw);
  return {
    store,
    data: backing.data,
    snapshot: () => Object.fromEntries(backing.data),
    break: () => void (broken = true),
  };
}

const NOW = 1_800_000_000_000;
const b64url = (value: string) => Buffer.from(value).toString('base64url');
const viewToken = (expSeconds: number) => `${b64url('{"alg":"HS256"}')}.${b64url(JSON.stringify({ scope: 'impersonate', sub: 'u7', exp: expSeconds }))}.sig`;

export type TabState = 'own session' | 'administrator view' | 'locked tab';

/** The client's real administrator view over a tab in the given state. */
export function tabView(state: TabState) {
  const kept: Record<string, string> = {};
  if (state !== 'own session') kept.tenvo_was_view_as_tab = '1';
  if (state === 'administrator view') kept.tenvo_view_as = viewToken(NOW / 1000 + 600);
  return createAdminView({
    location: { pathname: '/', search: '', hash: '', replace: () => undefined },
    history: { replaceState: () => undefined },
    sessionStorage: safeStorage(() => memoryStorage(kept)),
    now: () => NOW,
    window: null,
  });
}
