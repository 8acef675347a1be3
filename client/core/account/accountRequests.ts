// Requests a signed-in user files about the account: company verification, the driver's
// licence, and deletion with its cancellation. Each answer may carry rotated credentials or the
// updated user; they are taken over before the answer is returned. Failures raise `ApiError`.
import { API_ENDPOINTS } from '../api/endpoints';

type JsonRecord = Record<string, unknown>;

export interface AccountRequestDeps {
  /** The request pipeline's JSON helper. */
  readonly apiJson: (path: string, method?: string, body?: unknown) => Promise<JsonRecord>;
  /** Takes over the token, refresh data and user an answer hands out. */
  readonly applyAuthAnswer: (answer: unknown) => boolean;
  /**
   * Names the session now (its epoch and user). An answer that arrives after it changed belongs
   * to an account no longer signed in here: its credentials and user are not taken over.
   */
  readonly sessionMark: () => string;
}

/** The company verification on the user record; the server may add states beyond these. */
export interface CompanyVerification {
  readonly status: string;
  readonly eligible: boolean;
  readonly missing: readonly string[];
  readonly requestedAt: string | null;
}

const isRecord = (value: unknown): value is JsonRecord => value !== null && typeof value === 'object' && !Array.isArray(value);

export function normalizeVerification(value: unknown): CompanyVerification {
  const record = isRecord(value) ? value : {};
  const status = typeof record.status === 'string' && record.status.trim() ? record.status.trim() : 'none';
  return {
    status,
    eligible: record.eligible === true,
    missing: Array.isArray(record.missing) ? record.missing.filter((item): item is string => typeof item === 'string' && item.trim() !== '') : [],
    requestedAt: typeof record.requestedAt === 'string' && record.requestedAt ? record.requestedAt : null,
  };
}

export function createAccountRequests(deps: AccountRequestDeps) {
  async function call(path: string, method: string, body?: unknown): Promise<JsonRecord> {
    const mark = deps.sessionMark();
    const answer = await deps.apiJson(path, method, body);
    if (deps.sessionMark() === mark) deps.applyAuthAnswer(answer);
    return answer;
  }

  return {
    async verificationStatus(): Promise<CompanyVerification> {
      const answer = await call(API_ENDPOINTS.VERIFICATION, 'GET');
      return normalizeVerification(isRecord(answer.verification) ? answer.verification : isRecord(answer.user) ? answer.user.verification : answer);
    },
    requestVerification: (request: JsonRecord) => call(API_ENDPOINTS.VERIFICATION, 'POST', request),
    license: () => call(API_ENDPOINTS.LICENSE, 'GET'),
    submitLicense: (licence: JsonRecord) => call(API_ENDPOINTS.LICENSE, 'POST', licence),
    /** A reason only when the user wrote one. */
    requestDeletion(reason?: string | null): Promise<JsonRecord> {
      const given = typeof reason === 'string' ? reason.trim() : '';
      return call(API_ENDPOINTS.DELETE_REQUEST, 'POST', given ? { reason: given } : {});
    },
    cancelDeletion: () => call(API_ENDPOINTS.DELETE_REQUEST_CANCEL, 'POST', {}),
  };
}

export type AccountRequests = ReturnType<typeof createAccountRequests>;

export type DeletionRequestOutcome = { readonly ok: true; readonly answer: JsonRecord } | { readonly ok: false; readonly messageKey: 'deletionRequestFailed' };

/** A deletion request for a screen: the answer, or the message a failure shows. */
export async function requestAccountDeletion(requests: Pick<AccountRequests, 'requestDeletion'>, reason?: string | null): Promise<DeletionRequestOutcome> {
  try {
    return { ok: true, answer: await requests.requestDeletion(reason) };
  } catch {
    return { ok: false, messageKey: 'deletionRequestFailed' };
  }
}
