// The resume PDF in the browser: loads the PDF writer and the fonts the first time (again after
// a failure), brings the photo to a small JPEG and renders the one-page resume.
import type { SavedResume } from '../record/saveResume';
import { fontCharacters, type FontCoverage } from './fontRuns';
import { imageKind } from './photoSource';
import { FONT_FILES, fontFileNames, installFonts, renderResumePdf, resumeContent, type PdfWriter } from './renderResume';

interface Ready {
  readonly writer: PdfWriter;
  readonly coverage: FontCoverage;
}

let ready: Promise<Ready> | null = null;

async function fetchFont(name: string): Promise<Uint8Array> {
  const response = await fetch(`/fonts/${name}`);
  if (!response.ok) throw new Error(`Failed to fetch the font file ${name} (${response.status}).`);
  return new Uint8Array(await response.arrayBuffer());
}

async function load(): Promise<Ready> {
  const [module, fonts] = await Promise.all([
    import('pdfmake/build/pdfmake'),
    Promise.all(fontFileNames().map(async (name) => [name, await fetchFont(name)] as const)),
  ]);
  const writer = ((module as { default?: unknown }).default ?? module) as PdfWriter;
  const files = new Map(fonts);
  installFonts(writer, files);
  const chars = (key: keyof typeof FONT_FILES) => fontCharacters(files.get(FONT_FILES[key].normal) ?? new Uint8Array());
  return { writer, coverage: { ja: chars('ja'), zh: chars('zh'), latin: chars('latin'), deva: chars('deva') } };
}

/** The PDF writer with the fonts installed; loaded once, and again on the next call after a failure. */
export function initFonts(onProgress?: (stage: 'font') => void): Promise<Ready> {
  if (!ready) {
    onProgress?.('font');
    ready = load().catch((error: unknown) => {
      ready = null;
      throw error;
    });
  }
  return ready;
}

// The photo is drawn 70 × 90 pt; about 300 dpi is plenty.
const PHOTO_BOX = { width: 300, height: 386 };
const PHOTO_QUALITY = 0.85;

/** Any JPEG, PNG or WebP as a JPEG on white no larger than the photo box needs; null when it cannot be decoded. */
export async function recompress(bytes: Uint8Array): Promise<string | null> {
  const kind = imageKind(bytes);
  if (!kind) return null;
  const bitmap = await createImageBitmap(new Blob([bytes as BlobPart], { type: `image/${kind}` }));
  const ratio = Math.min(1, PHOTO_BOX.width / bitmap.width, PHOTO_BOX.height / bitmap.height);
  const canvas = document.createElement('canvas');
  canvas.width = Math.max(1, Math.round(bitmap.width * ratio));
  canvas.height = Math.max(1, Math.round(bitmap.height * ratio));
  const context = canvas.getContext('2d');
  if (!context) return null;
  context.fillStyle = '#ffffff';
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.drawImage(bitmap, 0, 0, canvas.width, canvas.height);
  bitmap.close();
  return canvas.toDataURL('image/jpeg', PHOTO_QUALITY);
}

/** The PDF of a record; `photo` is the embeddable photo being loaded (null when there is none to embed). */
export async function renderRirekisho(
  record: SavedResume,
  photo: Promise<string | null>,
  { onProgress, onPhotoLeftOut }: { onProgress?: (stage: 'font' | 'layout') => void; onPhotoLeftOut?: () => void } = {},
): Promise<Blob> {
  const [{ writer, coverage }, picture] = await Promise.all([initFonts(onProgress), photo]);
  onProgress?.('layout');
  const bytes = await renderResumePdf(writer, coverage, resumeContent(record, picture, Date.now()), onPhotoLeftOut);
  return new Blob([bytes as BlobPart], { type: 'application/pdf' });
}
