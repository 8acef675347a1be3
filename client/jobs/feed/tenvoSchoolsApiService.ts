// The driving-school API's reading calls: list pages, one school, the owner's own schools and the
// plain list some screens read at once.
import { API_ENDPOINTS } from '../../core/api/endpoints';
import { canonicalizeSchoolRecord } from '../listings/canonicalRecord';
import { isRecord, trimmed } from '../listings/fieldText';
import { withoutSeeds } from '../listings/seedListing';
import { bodyText, DETAIL_TIMEOUT_MS, getWithin, JSON_HEADERS, jsonBody, queryString, RequestTimedOut, type ListingApiDeps } from './apiRequest';
import { EMPTY_LEGACY_RESULT, readListResult, type ListResult, type RawRecord } from './listResult';
import { ListFetchError, OWN_LIST_PAGE_LIMIT, RATE_LIMIT_MESSAGE } from './tenvoJobsApiService';

export interface SchoolListQuery {
  readonly license?: string;
  readonly authorId?: string | null;
  readonly mine?: boolean;
  /** Free text (sent as `search`). */
  readonly search?: string;
  readonly q?: string;
  readonly since?: string | null;
  readonly cursor?: string | null;
  readonly limit?: number;
}

export const SCHOOL_PAGE_SIZE = 50;
const INACTIVE_SCHOOL_STATUSES = new Set(['inactive', 'hidden', 'trashed', 'deleted']);

/** A school the directory may show: not switched off, not deleted, no inactive status. */
export function isActiveSchoolRecord(record: RawRecord): boolean {
  if (record.isActive === false || record.deleted === true) return false;
  if (record.deletedAt !== undefined && record.deletedAt !== null && record.deletedAt !== '') return false;
  return !INACTIVE_SCHOOL_STATUSES.has(trimmed(record.status).toLowerCase());
}

function schoolSearch(query: SchoolListQuery): string {
  const limit = typeof query.limit === 'number' && query.limit > 0 ? Math.floor(query.limit) : undefined;
  return queryString([
    ['license', query.license],
    ['authorId', query.authorId],
    ['mine', query.mine ? '1' : undefined],
    ['search', query.search ?? query.q],
    ['since', query.since],
    ['cursor', query.cursor],
    ['limit', limit],
  ]);
}

export interface SchoolsApiService {
  fetchSchoolPage(query?: SchoolListQuery): Promise<ListResult>;
  fetchSchoolDetail(id: string): Promise<unknown>;
  fetchOwnSchools(accountId: string): Promise<unknown[]>;
  /** One plain list; a failure is logged and raised, never read as an empty directory. */
  fetchAllSchools(query?: SchoolListQuery): Promise<RawRecord[]>;
}

export function tenvoSchoolsApiService(deps: ListingApiDeps): SchoolsApiService {
  const path = API_ENDPOINTS.SCHOOLS;
  const logError = deps.logError ?? ((message, detail) => console.error(message, detail));

  async function fetchSchoolPage(query: SchoolListQuery = {}): Promise<ListResult> {
    const search = schoolSearch({ ...query, limit: query.limit ?? SCHOOL_PAGE_SIZE });
    const response = await deps.request(`${deps.apiBase}${path}${search}`, { method: 'GET', headers: JSON_HEADERS });
    if (response.status === 404) return EMPTY_LEGACY_RESULT;
    if (!response.ok) throw new ListFetchError(`GET ${path} failed (${response.status})`, response.status);
    const result = readListResult(await jsonBody(response), 'schools');
    if (!result) throw new ListFetchError(`GET ${path} failed (unreadable answer)`, response.status);
    // With a since-mark inactive records stay: they are how removals arrive.
    return query.since ? result : { ...result, items: result.items.filter(isActiveSchoolRecord) };
  }

  async function fetchSchoolDetail(id: string): Promise<unknown> {
    const response = await getWithin(deps, `${deps.apiBase}${path}/${encodeURIComponent(id)}`, DETAIL_TIMEOUT_MS, `GET ${path}/${id} request timed out.`);
    if (response.status === 404) throw new Error(`Driving school post not found (ID: ${id}).`);
    if (!response.ok) throw new Error(`API Error (${response.status}): ${await bodyText(response)}`);
    const body = await jsonBody(response);
    const record = isRecord(body) ? (isRecord(body.school) ? body.school : isRecord(body.data) ? body.data : body) : body;
    return canonicalizeSchoolRecord(record);
  }

  async function fetchOwnSchools(accountId: string): Promise<unknown[]> {
    const records: RawRecord[] = [];
    const seen = new Set<string>();
    let cursor: string | null = null;
    for (let page = 0; page < OWN_LIST_PAGE_LIMIT; page += 1) {
      const url = `${deps.apiBase}${path}${schoolSearch({ authorId: accountId, mine: true, limit: 100, cursor })}`;
      const response = await getWithin(deps, url, DETAIL_TIMEOUT_MS, `GET ${path} request timed out`).catch((error: unknown) => {
        if (error instanceof RequestTimedOut) throw Object.assign(new Error(error.message), { code: error.code });
        throw error;
      });
      if (response.status === 429) throw new Error(RATE_LIMIT_MESSAGE);
      if (response.status === 404) break;
      if (!response.ok) throw new Error(`API Error (${response.status}): ${await bodyText(response)}`);
      const result = readListResult(await jsonBody(response), 'schools');
      if (!result) throw new Error(`API Error (${response.status}): unreadable answer`);
      records.push(...result.items);
      if (!result.nextCursor || seen.has(result.nextCursor) || result.items.length === 0) break;
      seen.add(result.nextCursor);
      cursor = result.nextCursor;
    }
    return withoutSeeds(records).map((record) => canonicalizeSchoolRecord(record, { ownList: true }));
  }

  async function fetchAllSchools(query: SchoolListQuery = {}): Promise<RawRecord[]> {
    try {
      const response = await deps.request(`${deps.apiBase}${path}${schoolSearch({ ...query, cursor: undefined, limit: undefined })}`, { method: 'GET', headers: JSON_HEADERS });
      if (!response.ok) throw new ListFetchError('Maktablar ma‘lumotini olib bo‘lmadi', response.status);
      const result = readListResult(await jsonBody(response), 'schools');
      if (!result) throw new ListFetchError('Maktablar ma‘lumotini olib bo‘lmadi', response.status);
      return query.mine || query.since ? [...result.items] : result.items.filter(isActiveSchoolRecord);
    } catch (error) {
      logError('Fetch Schools Error:', error);
      throw error;
    }
  }

  return { fetchSchoolPage, fetchSchoolDetail, fetchOwnSchools, fetchAllSchools };
}
