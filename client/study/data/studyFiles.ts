// Fetching the shipped study files. A file that cannot be fetched, answers an error status or
// another content type, or is not a JSON object, counts as missing: the caller falls back.

export type FetchLike = (url: string, init?: RequestInit) => Promise<Pick<Response, 'ok' | 'status' | 'headers' | 'text'>>;

export type FileOutcome =
  | { readonly ok: true; readonly data: Record<string, unknown> }
  | { readonly ok: false; readonly reason: 'unreachable' | 'status' | 'type' | 'damaged' };

const USABLE_TYPE = /^(application\/([\w.+-]*\+)?json|text\/plain)\b/i;

export async function fetchStudyFile(fetchImpl: FetchLike, url: string): Promise<FileOutcome> {
  let response: Awaited<ReturnType<FetchLike>>;
  try {
    response = await fetchImpl(url, { cache: 'force-cache', credentials: 'same-origin' });
  } catch {
    return { ok: false, reason: 'unreachable' };
  }
  if (!response.ok) return { ok: false, reason: 'status' };
  const type = response.headers.get('content-type') ?? '';
  if (type && !USABLE_TYPE.test(type)) return { ok: false, reason: 'type' };
  try {
    const data: unknown = JSON.parse(await response.text());
    return data !== null && typeof data === 'object' && !Array.isArray(data) ? { ok: true, data: data as Record<string, unknown> } : { ok: false, reason: 'damaged' };
  } catch {
    return { ok: false, reason: 'damaged' };
  }
}
