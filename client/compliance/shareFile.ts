// Handing an export to the user: the host's share sheet when there is one, the clipboard, and
// otherwise a file download. In the desktop shell the download lands in the downloads folder and
// the shell reports it with a "tenvo:download" window event.

export interface ShareRequest {
  readonly title: string;
  readonly code: string;
  readonly fileName: string;
  readonly json: string;
}

export interface ShareOutcome {
  readonly sharedViaNavigator: boolean;
  readonly copiedToClipboard: boolean;
  readonly downloaded: boolean;
}

export const RELEASE_URL_MS = 1_500;

/** Saves a text as a file through the browser's (or the shell's) download handling. */
export function downloadText(fileName: string, text: string, type = 'application/json'): boolean {
  try {
    const url = URL.createObjectURL(new Blob([text], { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    link.rel = 'noopener';
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    window.setTimeout(() => URL.revokeObjectURL(url), RELEASE_URL_MS);
    return true;
  } catch {
    return false;
  }
}

/** Copies the code when possible; each step failing leaves the others to run. */
export async function copyText(text: string): Promise<boolean> {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return false;
  }
}

/**
 * Shares through the share sheet when the host offers one (never in the desktop shell, whose
 * web view has none), copies the code, and downloads the file when no sheet was used.
 * `download: true` asks for the file whatever else happened.
 */
export async function shareExport(request: ShareRequest, options: { download?: boolean; useShareSheet?: boolean } = {}): Promise<ShareOutcome> {
  let sharedViaNavigator = false;
  if (options.useShareSheet && typeof navigator.share === 'function') {
    try {
      const file = new File([request.json], request.fileName, { type: 'application/json' });
      const data: ShareData = { title: request.title, text: request.code };
      if (navigator.canShare?.({ files: [file] })) data.files = [file];
      await navigator.share(data);
      sharedViaNavigator = true;
    } catch {
      // a refused or failed share is not an error
    }
  }
  const copiedToClipboard = await copyText(request.code);
  const downloaded = options.download === true || !sharedViaNavigator ? downloadText(request.fileName, request.json) : false;
  return { sharedViaNavigator, copiedToClipboard, downloaded };
}
