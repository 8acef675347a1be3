/** A non-success answer of the platform API, raised by `apiJson`. */
export class ApiError extends Error {
  override readonly name = 'ApiError';
  readonly status: number;
  readonly code: string | undefined;
  readonly data: Readonly<Record<string, unknown>>;

  constructor(status: number, data: Record<string, unknown>) {
    const text = (value: unknown) => (typeof value === 'string' && value ? value : undefined);
    super(text(data.error) ?? text(data.message) ?? `Request failed (${status})`);
    this.status = status;
    this.code = text(data.code);
    this.data = data;
  }
}

/** 404, 405 and 501 mean the server lacks the endpoint: features fall back to local behaviour. */
export function isMissingEndpoint(error: unknown): boolean {
  return error instanceof ApiError && (error.status === 404 || error.status === 405 || error.status === 501);
}
