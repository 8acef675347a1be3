/** Refresh answers after which the session cannot be renewed: the user must sign in again. */
export const TERMINAL_REFRESH_CODES: ReadonlySet<string> = new Set([
  'REFRESH_EXPIRED',
  'REFRESH_REVOKED',
  'REFRESH_REUSED',
  'SESSION_BANNED',
  'SESSION_REVOKED',
  'ACCOUNT_DISABLED',
  'DISABLED',
  'SUSPENDED',
  'USER_NOT_FOUND',
  'INVALID_REFRESH_TOKEN',
]);

export function isTerminalAuthFailure(status: number, code: unknown): boolean {
  if (typeof code === 'string' && TERMINAL_REFRESH_CODES.has(code.toUpperCase())) return true;
  return status === 401 || status === 403;
}
