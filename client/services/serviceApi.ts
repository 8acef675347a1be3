// The workshop directory's server calls. Every non-success answer raises a ServiceApiError with
// the answer's `error` text (else "HTTP " and the status), its status and code.
import { normalizeWorkshop, readWorkshop, type Workshop } from './workshopRecord';
import type { Inquiry } from './inquiry';
import { readJsonBody } from '../core/api/pipeline';

export class ServiceApiError extends Error {
  override readonly name = 'ServiceApiError';
  constructor(
    message: string,
    readonly status: number,
    readonly code?: string,
  ) {
    super(message);
  }
}

/** An answer that is neither a list nor an object holding one. */
export class MalformedListError extends Error {
  override readonly name = 'MalformedListError';
}

export interface ServiceInquiry extends Inquiry {
  readonly id: string;
  /** "sent" by the user, or "received" by one of the user's workshops. */
  readonly box: 'sent' | 'received';
  readonly serviceId: string;
  readonly serviceTitle: string;
  readonly status: string;
  readonly workshopNote: string;
  readonly quotedYen: number | null;
  readonly createdAt: string;
}

export interface InquiryAnswer {
  readonly status: string;
  readonly workshopNote: string;
  readonly quotedYen: number | null;
}

/** Sends a request through the client's pipeline (token, refresh, device headers). */
export type Request = (url: string, init: { method: string; body?: string; headers?: Record<string, string> }) => Promise<Response>;

type Loose = Record<string, unknown>;
const isRecord = (value: unknown): value is Loose => typeof value === 'object' && value !== null && !Array.isArray(value);
const str = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '');

function readInquiry(value: unknown): ServiceInquiry | null {
  if (!isRecord(value)) return null;
  const id = str(value.id);
  if (!id) return null;
  const quoted = typeof value.quotedYen === 'number' && Number.isFinite(value.quotedYen) ? value.quotedYen : null;
  return {
    id,
    box: value.box === 'received' ? 'received' : 'sent',
    serviceId: str(value.serviceId),
    serviceTitle: str(value.serviceTitle),
    status: str(value.status) || 'new',
    workshopNote: str(value.workshopNote),
    quotedYen: quoted,
    createdAt: str(value.createdAt),
    vehicleClass: str(value.vehicleClass),
    vehicleModel: str(value.vehicleModel),
    preferredDate: str(value.preferredDate),
    preferredTimeWindow: str(value.preferredTimeWindow),
    message: str(value.message),
    contactPhone: str(value.contactPhone),
    contactEmail: str(value.contactEmail),
    applicantName: str(value.applicantName),
  };
}

/** The records of a list answer: the answer itself when a list, else its `items` (or `services`). */
function listOf(answer: unknown, ...fields: string[]): unknown[] {
  if (Array.isArray(answer)) return answer;
  if (isRecord(answer)) {
    for (const field of fields) if (Array.isArray(answer[field])) return answer[field] as unknown[];
  }
  throw new MalformedListError('The list answer is not a list');
}

const pick = (answer: unknown, ...fields: string[]): unknown => {
  if (!isRecord(answer)) return answer;
  for (const field of fields) if (answer[field] !== undefined && answer[field] !== null) return answer[field];
  return answer;
};

export interface ListQuery {
  readonly [key: string]: string | boolean | number | undefined | null;
}

export function createServiceApi(request: Request, apiBase: string) {
  async function call(path: string, method = 'GET', body?: unknown): Promise<unknown> {
    const response = await request(`${apiBase}${path}`, {
      method,
      ...(body === undefined ? {} : { body: JSON.stringify(body), headers: { 'Content-Type': 'application/json' } }),
    });
    const data = await readJsonBody(response);
    if (!response.ok) {
      const record = isRecord(data) ? data : {};
      const message = typeof record.error === 'string' && record.error ? record.error : `HTTP ${response.status}`;
      throw new ServiceApiError(message, response.status, typeof record.code === 'string' ? record.code : undefined);
    }
    return data;
  }
  const idPath = (id: string) => `/api/services/${encodeURIComponent(id)}`;
  const workshop = (answer: unknown) => readWorkshop(pick(answer, 'service', 'item'));

  return {
    async listWorkshops(query: ListQuery = {}): Promise<Workshop[]> {
      const params = new URLSearchParams();
      for (const [key, value] of Object.entries(query)) {
        if (value === undefined || value === null || value === '' || value === 'all' || value === false) continue;
        params.set(key, String(value));
      }
      const search = params.toString();
      const answer = await call(`/api/services${search ? `?${search}` : ''}`);
      return listOf(answer, 'items', 'services').map(readWorkshop).filter((w): w is Workshop => w !== null);
    },
    createWorkshop: async (record: unknown) => workshop(await call('/api/services', 'POST', normalizeWorkshop(record))),
    updateWorkshop: async (id: string, record: unknown) => workshop(await call(idPath(id), 'PATCH', normalizeWorkshop(record))),
    deleteWorkshop: (id: string) => call(idPath(id), 'DELETE'),
    restoreWorkshop: async (id: string) => readWorkshop(pick(await call(`${idPath(id)}/restore`, 'POST'), 'service')),
    sendInquiry: async (serviceId: string, inquiry: Inquiry) => readInquiry(pick(await call(`${idPath(serviceId)}/inquiries`, 'POST', inquiry), 'inquiry')),
    async myInquiries(): Promise<ServiceInquiry[]> {
      const answer = await call('/api/services/inquiries/mine');
      return listOf(answer, 'items').map(readInquiry).filter((i): i is ServiceInquiry => i !== null);
    },
    answerInquiry: async (id: string, answer: InquiryAnswer) =>
      readInquiry(pick(await call(`/api/services/inquiries/${encodeURIComponent(id)}`, 'PATCH', answer), 'inquiry')),
  };
}

export type ServiceApi = ReturnType<typeof createServiceApi>;
