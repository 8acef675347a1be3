// Values computed once per listing object and kept for as long as the object lives. A hidden,
// non-enumerable symbol property is read far faster than a WeakMap on a long list (it never
// shows in JSON, spreads or equality checks); frozen objects fall back to the WeakMap.
export interface ObjectCache<T> {
  get(owner: object): T | undefined;
  set(owner: object, value: T): void;
}

export function objectCache<T>(name: string): ObjectCache<T> {
  const key = Symbol(name);
  const fallback = new WeakMap<object, T>();
  return {
    get(owner) {
      const own = (owner as Record<symbol, T | undefined>)[key];
      return own !== undefined ? own : fallback.get(owner);
    },
    set(owner, value) {
      if (Object.isExtensible(owner)) Object.defineProperty(owner, key, { value, enumerable: false, configurable: false, writable: false });
      else fallback.set(owner, value);
    },
  };
}
