// The full check's question to the server: does `/api/app-config` answer within 4.5 s? A 404 or
// 304 counts as reachable (the gateway and proxy work); a network failure, a time-out or any
// other status does not.
import type { Host } from '../store/host';

export const API_CHECK_TIMEOUT_MS = 4_500;

export type ReachabilityFetch = (url: string, init: RequestInit) => Promise<{ status: number; ok: boolean }>;

export async function checkApiReachable(
  fetcher: ReachabilityFetch | undefined,
  base: string,
  timers: Pick<Host, 'setTimeout' | 'clearTimeout'>,
): Promise<{ ok: boolean; detail: string }> {
  if (!fetcher) return { ok: false, detail: 'Offline / CORS' };
  const controller = typeof AbortController === 'undefined' ? null : new AbortController();
  let timedOut = false;
  let timer: unknown = null;
  const timeout = new Promise<'timeout'>((resolve) => {
    timer = timers.setTimeout(() => {
      timedOut = true;
      controller?.abort();
      resolve('timeout');
    }, API_CHECK_TIMEOUT_MS);
  });
  try {
    const answer = await Promise.race([
      fetcher(`${base.replace(/\/+$/, '')}/api/app-config`, { method: 'GET', headers: { Accept: 'application/json' }, ...(controller ? { signal: controller.signal } : {}) }),
      timeout,
    ]);
    if (answer === 'timeout') return { ok: false, detail: 'Timeout' };
    const reachable = answer.ok || answer.status === 304 || answer.status === 404;
    return { ok: reachable, detail: `HTTP ${answer.status}` };
  } catch {
    return { ok: false, detail: timedOut ? 'Timeout' : 'Offline / CORS' };
  } finally {
    timers.clearTimeout(timer);
  }
}
