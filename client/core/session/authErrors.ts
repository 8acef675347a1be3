/** An authentication failure with the server's status and code. */
export class AuthError extends Error {
  override readonly name: string = 'AuthError';
  readonly status: number | undefined;
  readonly code: string | undefined;
  /** SUSPENDED: until when, and why. */
  readonly until?: unknown;
  readonly reason?: unknown;
  /** ROLE_MISMATCH: what the account really is. */
  readonly actualRole?: string | undefined;
  readonly actualCompanyType?: string | undefined;

  constructor(message: string, fields: { status?: number; code?: string; until?: unknown; reason?: unknown; actualRole?: string; actualCompanyType?: string } = {}) {
    super(message);
    this.status = fields.status;
    this.code = fields.code;
    if ('until' in fields) this.until = fields.until;
    if ('reason' in fields) this.reason = fields.reason;
    if ('actualRole' in fields) this.actualRole = fields.actualRole;
    if ('actualCompanyType' in fields) this.actualCompanyType = fields.actualCompanyType;
  }
}

/** An authentication call that got no answer in time. */
export class AuthTimeoutError extends Error {
  override readonly name = 'TimeoutError';
  readonly code = 'REQUEST_TIMEOUT';
  constructor(readonly limitMs: number) {
    super(`Auth request timed out after ${limitMs}ms`);
  }
}
