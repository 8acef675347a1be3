// The desktop shell saves a page's downloads into the user's download folder itself and tells
// the page how each went with a "tenvo:download" window event.
export interface ShellDownloadReport {
  readonly state: 'started' | 'finished' | 'failed';
  /** The name the file was saved under (numbered when the folder had one of that name). */
  readonly fileName: string;
  readonly path?: string;
}

const STATES = new Set(['started', 'finished', 'failed']);

/** Calls `listener` with each download report of the shell; answers the function that stops listening. */
export function onShellDownload(listener: (report: ShellDownloadReport) => void, target: EventTarget = window): () => void {
  const handle = (event: Event) => {
    const detail: unknown = (event as CustomEvent<unknown>).detail;
    if (typeof detail !== 'object' || detail === null) return;
    const { state, fileName, path } = detail as Record<string, unknown>;
    if (typeof state !== 'string' || !STATES.has(state) || typeof fileName !== 'string') return;
    listener({ state: state as ShellDownloadReport['state'], fileName, ...(typeof path === 'string' ? { path } : {}) });
  };
  target.addEventListener('tenvo:download', handle);
  return () => target.removeEventListener('tenvo:download', handle);
}
