/** The slice of the Web Storage interface the client uses. */
export interface StorageLike {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
  readonly length?: number;
  key?(index: number): string | null;
}

/**
 * Storage access that never throws: a store that is missing or fails (private mode, quota,
 * blocked cookies) reads as empty and reports writes as failed.
 */
export interface SafeStorage {
  read(key: string): string | null;
  /** False when the value could not be stored. */
  write(key: string, value: string): boolean;
  remove(key: string): void;
  /** Every key held now (empty when the store cannot be listed). */
  keys(): string[];
}

export function safeStorage(getStore: () => StorageLike | null | undefined): SafeStorage {
  const store = (): StorageLike | null => {
    try {
      return getStore() ?? null;
    } catch {
      return null;
    }
  };
  return {
    read(key) {
      try {
        return store()?.getItem(key) ?? null;
      } catch {
        return null;
      }
    },
    write(key, value) {
      const s = store();
      if (!s) return false;
      try {
        s.setItem(key, value);
        return true;
      } catch {
        return false;
      }
    },
    remove(key) {
      try {
        store()?.removeItem(key);
      } catch {
        // a failing store behaves as empty
      }
    },
    keys() {
      try {
        const s = store();
        if (!s || typeof s.key !== 'function' || typeof s.length !== 'number') return [];
        const keys: string[] = [];
        for (let i = 0; i < s.length; i += 1) {
          const key = s.key(i);
          if (key !== null) keys.push(key);
        }
        return keys;
      } catch {
        return [];
      }
    },
  };
}

/** In-memory storage, for tests and for hosts without Web Storage. */
export function memoryStorage(initial: Record<string, string> = {}): StorageLike & { readonly data: Map<string, string> } {
  const data = new Map(Object.entries(initial));
  return {
    data,
    getItem: (key) => data.get(key) ?? null,
    setItem: (key, value) => void data.set(key, String(value)),
    removeItem: (key) => void data.delete(key),
    get length() {
      return data.size;
    },
    key: (index) => [...data.keys()][index] ?? null,
  };
}

export const localStore: SafeStorage = safeStorage(() => globalThis.localStorage);
export const sessionStore: SafeStorage = safeStorage(() => globalThis.sessionStorage);

/** Every key of the store that begins with `prefix`. */
export function keysWithPrefix(store: SafeStorage, prefix: string): string[] {
  return store.keys().filter((key) => key.startsWith(prefix));
}

/** Removes every key the test accepts; answers how many there were. */
export function removeKeysWhere(store: SafeStorage, test: (key: string) => boolean): number {
  let removed = 0;
  for (const key of store.keys()) {
    if (!test(key)) continue;
    store.remove(key);
    removed += 1;
  }
  return removed;
}

/** The parsed value under `key`, or undefined when absent, empty or not JSON. Never throws. */
export function readJson(store: SafeStorage, key: string): unknown {
  const raw = store.read(key);
  if (raw === null || raw.trim() === '') return undefined;
  try {
    return JSON.parse(raw) as unknown;
  } catch {
    return undefined;
  }
}

/** Stores the value as JSON text; false when it cannot be serialised or stored. */
export function writeJson(store: SafeStorage, key: string, value: unknown): boolean {
  let text: string | undefined;
  try {
    text = JSON.stringify(value);
  } catch {
    return false;
  }
  return text === undefined ? false : store.write(key, text);
}

/** The answer of a blocking check; one that fails counts as blocked. */
export function checkBlocked(blocked: () => boolean): boolean {
  try {
    return blocked();
  } catch {
    return true;
  }
}

/**
 * The store as seen while `blocked` answers true: nothing to read, nothing written or removed.
 * A check that fails counts as blocked, so one account's data never leaks into another's.
 */
export function gatedStorage(store: SafeStorage, blocked: () => boolean): SafeStorage {
  const isBlocked = () => checkBlocked(blocked);
  return {
    read: (key) => (isBlocked() ? null : store.read(key)),
    write: (key, value) => (isBlocked() ? false : store.write(key, value)),
    remove: (key) => {
      if (!isBlocked()) store.remove(key);
    },
    keys: () => (isBlocked() ? [] : store.keys()),
  };
}
