/** Where new credentials from an answer go; the session service supplies it. */
export interface AuthResponseSink {
  setStoredToken(token: string): void;
  setStoredRefreshMeta(meta: { refreshToken?: string; sessionId?: string; refreshExpiresAt?: string | number }): void;
  /** Stores the user (never its password) and refreshes its saved-account entry. */
  setStoredUser(user: Record<string, unknown>): void;
  /** Tells the other windows (`TOKENS_UPDATED`). */
  broadcastTokensUpdated(): void;
}

const text = (value: unknown): string | undefined => (typeof value === 'string' && value ? value : undefined);

/**
 * Takes over credentials handed out by calls such as verification, licence upload or a
 * deletion request, without changing the session epoch. Answers whether anything changed.
 */
export function applyAuthResponse(answer: unknown, sink: AuthResponseSink): boolean {
  if (answer === null || typeof answer !== 'object' || Array.isArray(answer)) return false;
  const record = answer as Record<string, unknown>;
  let changed = false;
  const token = text(record.token) ?? text(record.accessToken);
  if (token) {
    sink.setStoredToken(token);
    changed = true;
  }
  const meta: { refreshToken?: string; sessionId?: string; refreshExpiresAt?: string | number } = {};
  const refreshToken = text(record.refreshToken);
  const sessionId = text(record.sessionId);
  const expires = record.refreshExpiresAt;
  if (refreshToken) meta.refreshToken = refreshToken;
  if (sessionId) meta.sessionId = sessionId;
  if (typeof expires === 'string' || typeof expires === 'number') meta.refreshExpiresAt = expires;
  if (Object.keys(meta).length) {
    sink.setStoredRefreshMeta(meta);
    changed = true;
  }
  const user = record.user;
  if (user !== null && typeof user === 'object' && !Array.isArray(user)) {
    const { password: _password, ...safe } = user as Record<string, unknown>;
    sink.setStoredUser(safe);
    changed = true;
  }
  if (changed) sink.broadcastTokensUpdated();
  return changed;
}
