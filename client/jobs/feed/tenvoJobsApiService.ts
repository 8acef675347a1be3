// The job API's reading calls: list pages, one job, and the owner's own jobs. The calls that
// write listings live with the posting screens.
import { API_ENDPOINTS } from '../../core/api/endpoints';
import { canonicalizeJobRecord } from '../listings/canonicalRecord';
import { isRecord } from '../listings/fieldText';
import { withoutSeeds } from '../listings/seedListing';
import { bodyText, DETAIL_TIMEOUT_MS, getWithin, JSON_HEADERS, jsonBody, queryString, RequestTimedOut, type ListingApiDeps } from './apiRequest';
import { EMPTY_LEGACY_RESULT, readListResult, type ListResult, type RawRecord } from './listResult';

export interface JobListQuery {
  readonly limit?: number;
  readonly cursor?: string | null;
  readonly since?: string | null;
  readonly prefecture?: string;
  readonly city?: string;
  readonly station?: string;
  readonly license?: string;
  readonly minSalary?: number | string;
  readonly q?: string;
}

export interface OwnJobsQuery {
  readonly accountId?: string | null;
  /** Company name or id, sent only when there is no account id. */
  readonly company?: string | null;
  readonly q?: string;
}

/** A list answer that failed, with its status (0 when no answer came). */
export class ListFetchError extends Error {
  override readonly name = 'ListFetchError';
  constructor(
    message: string,
    readonly status: number,
  ) {
    super(message);
  }
}

export const RATE_LIMIT_MESSAGE = "So'rovlar chegarasi oshib ketdi. Iltimos, 1 daqiqadan so'ng qayta urinib ko'ring.";
/** Pages of an owner's list read at most: far beyond any real owner, and never an endless loop. */
export const OWN_LIST_PAGE_LIMIT = 20;
const OWN_LIST_PAGE_SIZE = 100;

const placeValue = (value: string | undefined) => (value && value.trim() !== 'all' ? value : undefined);

export interface JobsApiService {
  fetchJobPage(query?: JobListQuery): Promise<ListResult>;
  fetchJobDetail(id: string): Promise<unknown>;
  fetchOwnJobs(query: OwnJobsQuery): Promise<unknown[]>;
}

export function tenvoJobsApiService(deps: ListingApiDeps): JobsApiService {
  const path = API_ENDPOINTS.JOBS;

  async function fetchJobPage(query: JobListQuery = {}): Promise<ListResult> {
    const search = queryString([
      ['limit', query.limit],
      ['cursor', query.cursor],
      ['since', query.since],
      ['prefecture', placeValue(query.prefecture)],
      ['city', placeValue(query.city)],
      ['station', query.station],
      ['license', query.license],
      ['minSalary', query.minSalary],
      ['q', query.q],
    ]);
    const response = await deps.request(`${deps.apiBase}${path}${search}`, { method: 'GET', headers: JSON_HEADERS });
    if (response.status === 404) return EMPTY_LEGACY_RESULT;
    if (!response.ok) throw new ListFetchError(`GET ${path} failed (${response.status})`, response.status);
    const result = readListResult(await jsonBody(response), 'jobs');
    if (!result) throw new ListFetchError(`GET ${path} failed (unreadable answer)`, response.status);
    return result;
  }

  async function fetchJobDetail(id: string): Promise<unknown> {
    const response = await getWithin(deps, `${deps.apiBase}${path}/${encodeURIComponent(id)}`, DETAIL_TIMEOUT_MS, `GET ${path}/${id} request timed out.`);
    if (response.status === 404) throw new Error(`Job post not found (ID: ${id}).`);
    if (!response.ok) throw new Error(`API Error (${response.status}): ${await bodyText(response)}`);
    const body = await jsonBody(response);
    const record = isRecord(body) ? (isRecord(body.job) ? body.job : isRecord(body.data) ? body.data : body) : body;
    return canonicalizeJobRecord(record);
  }

  async function fetchOwnJobs(query: OwnJobsQuery): Promise<unknown[]> {
    const accountId = query.accountId?.trim() || null;
    const records: RawRecord[] = [];
    const seen = new Set<string>();
    let cursor: string | null = null;
    // The whole own list: a listing left out here would look deleted to the published-list rewrite.
    for (let page = 0; page < OWN_LIST_PAGE_LIMIT; page += 1) {
      const search = queryString([
        ['authorId', accountId],
        ['mine', accountId ? '1' : undefined],
        ['company', accountId ? undefined : query.company],
        ['q', query.q],
        ['limit', OWN_LIST_PAGE_SIZE],
        ['cursor', cursor],
      ]);
      const response = await getWithin(deps, `${deps.apiBase}${path}${search}`, DETAIL_TIMEOUT_MS, `GET ${path} request timed out`).catch((error: unknown) => {
        if (error instanceof RequestTimedOut) throw Object.assign(new Error(error.message), { code: error.code });
        throw error;
      });
      if (response.status === 429) throw new Error(RATE_LIMIT_MESSAGE);
      if (response.status === 404) return records.map((record) => canonicalizeJobRecord(record, { ownList: true }));
      if (!response.ok) throw new Error(`API Error (${response.status}): ${await bodyText(response)}`);
      const result = readListResult(await jsonBody(response), 'jobs');
      if (!result) throw new Error(`API Error (${response.status}): unreadable answer`);
      records.push(...result.items);
      if (!result.nextCursor || seen.has(result.nextCursor) || result.items.length === 0) break;
      seen.add(result.nextCursor);
      cursor = result.nextCursor;
    }
    return withoutSeeds(records).map((record) => canonicalizeJobRecord(record, { ownList: true }));
  }

  return { fetchJobPage, fetchJobDetail, fetchOwnJobs };
}
