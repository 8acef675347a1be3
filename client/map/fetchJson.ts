// JSON from the outside map services: Accept "application/json", a time-out and the caller's cancellation.

/** GET a JSON answer; rejects on a failed status, a time-out or the caller's cancellation. */
export function getJson(url: string, timeoutMs: number, signal: AbortSignal): Promise<unknown> {
  const controller = new AbortController();
  const stop = () => controller.abort();
  if (signal.aborted) stop();
  signal.addEventListener('abort', stop, { once: true });
  const timer = window.setTimeout(stop, timeoutMs);
  return window
    .fetch(url, { headers: { Accept: 'application/json' }, signal: controller.signal })
    .then((response) => {
      if (!response.ok) throw new Error(`${response.status}`);
      return response.json() as Promise<unknown>;
    })
    .finally(() => {
      window.clearTimeout(timer);
      signal.removeEventListener('abort', stop);
    });
}
