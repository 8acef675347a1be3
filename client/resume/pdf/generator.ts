// The resume PDF of the signed-in driver: the photo is fetched only from where it may come
// (the API's media folder, with the session), then the page is drawn.
import { buildConfig, isReleaseBuild } from '../../core/buildConfig';
import { API_BASE, authorizedRequest } from '../../core/runtime';
import type { ResumePdfGenerator } from '../pdfExport';
import type { SavedResume } from '../record/saveResume';
import { recompress, renderRirekisho } from './browserPdf';
import { resolveSafeResumePhotoUrl, type PhotoContext } from './photoSource';

const photoContext = (): PhotoContext => ({
  pageOrigin: location.origin,
  apiBase: API_BASE,
  platformWebOrigins: [buildConfig.webOrigin].filter((origin) => origin !== ''),
  allowLoopbackHttp: !isReleaseBuild,
});

const dataBytes = (url: string): Uint8Array => Uint8Array.from(atob(url.slice(url.indexOf(',') + 1)), (c) => c.charCodeAt(0));

async function photoBytes(url: string, kind: 'inline' | 'fetch'): Promise<Uint8Array> {
  // Data URLs are read here: the page's policy lets no request fetch them.
  if (url.startsWith('data:')) return dataBytes(url);
  const response = kind === 'fetch' ? await authorizedRequest(url, { method: 'GET' }) : await fetch(url);
  if (!response.ok) throw new Error(`status ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

/** The photo as an embeddable JPEG data URL, or null when there is none or it is left out (then `leftOut` is told). */
export async function loadPhoto(value: unknown, leftOut: () => void = () => {}): Promise<string | null> {
  const source = resolveSafeResumePhotoUrl(value, photoContext());
  if (typeof source === 'string') {
    if (source !== 'none') {
      console.info(`[resume] The photo is left out of the PDF (${source} source).`);
      leftOut();
    }
    return null;
  }
  try {
    const photo = await recompress(await photoBytes(source.url, source.kind));
    if (!photo) leftOut();
    return photo;
  } catch (error) {
    console.info('[resume] The photo could not be read; the PDF shows the photo box.', error);
    leftOut();
    return null;
  }
}

export const generateRirekishoBlob: ResumePdfGenerator = (record: SavedResume, { onProgress, onPhotoLeftOut } = {}) =>
  renderRirekisho(record, loadPhoto(record.resumePhoto, onPhotoLeftOut), { ...(onProgress ? { onProgress } : {}), ...(onPhotoLeftOut ? { onPhotoLeftOut } : {}) });
