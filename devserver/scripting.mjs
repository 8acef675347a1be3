// Behaviour a test asks of one path: a delay, a status, a body, headers, a dropped connection
// or no answer at all, for the next n requests or until cleared.

const FIELDS = new Set(['method', 'path', 'pathPrefix', 'times', 'delayMs', 'status', 'body', 'headers', 'drop', 'hang']);

/** A checked copy of a rule, or an error message. */
export function readRule(input) {
  if (input === null || typeof input !== 'object' || Array.isArray(input)) return { error: 'a rule is an object' };
  for (const key of Object.keys(input)) if (!FIELDS.has(key)) return { error: `unknown field ${key}` };
  const { method, path, pathPrefix, times, delayMs, status, body, headers, drop, hang } = input;
  if ((typeof path !== 'string' || !path.startsWith('/')) && (typeof pathPrefix !== 'string' || !pathPrefix.startsWith('/'))) {
    return { error: 'path or pathPrefix must start with /' };
  }
  if (method !== undefined && (typeof method !== 'string' || !/^[A-Za-z]+$/.test(method))) return { error: 'bad method' };
  if (times !== undefined && !(Number.isInteger(times) && times > 0)) return { error: 'times must be a positive integer' };
  if (delayMs !== undefined && !(Number.isFinite(delayMs) && delayMs >= 0 && delayMs <= 120_000)) return { error: 'delayMs out of range' };
  if (status !== undefined && !(Number.isInteger(status) && status >= 100 && status <= 599)) return { error: 'bad status' };
  if (headers !== undefined && (headers === null || typeof headers !== 'object' || Object.values(headers).some((v) => typeof v !== 'string'))) {
    return { error: 'headers must map names to texts' };
  }
  return {
    rule: {
      method: method?.toUpperCase() ?? null,
      path: typeof path === 'string' ? path : null,
      pathPrefix: typeof pathPrefix === 'string' ? pathPrefix : null,
      remaining: times ?? Infinity,
      delayMs: delayMs ?? 0,
      status: status ?? null,
      body,
      headers: headers ?? {},
      drop: drop === true,
      hang: hang === true,
    },
  };
}

export function createScripts() {
  let rules = [];
  let nextId = 1;
  return {
    add(rule) {
      const id = nextId++;
      rules.push({ id, ...rule });
      return id;
    },
    /** The first rule for this request, consuming one of its uses. */
    take(method, path) {
      const index = rules.findIndex(
        (r) => (r.method === null || r.method === method) && (r.path === path || (r.pathPrefix !== null && path.startsWith(r.pathPrefix))),
      );
      if (index < 0) return null;
      const rule = rules[index];
      rule.remaining -= 1;
      if (rule.remaining <= 0) rules.splice(index, 1);
      return rule;
    },
    list: () => rules.map(({ id, method, path, pathPrefix, remaining, status, delayMs, drop, hang }) => ({
      id, method, path, pathPrefix, remaining: Number.isFinite(remaining) ? remaining : null, status, delayMs, drop, hang,
    })),
    clear() {
      rules = [];
    },
  };
}
