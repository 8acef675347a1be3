// The PDF actions' one link to the PDF layout: `registerResumePdf` hands the editor the layout's
// generator when that module exists. Until then the actions answer "not available" and the
// editor says so.
import type { SavedResume } from './record/saveResume';

export interface ResumePdfGenerator {
  (
    record: SavedResume,
    options: {
      readonly onProgress?: (stage: 'font' | 'layout') => void;
      /** Told when the record has a photo the document could not take. */
      readonly onPhotoLeftOut?: () => void;
    },
  ): Promise<Blob>;
}

let generator: (() => Promise<ResumePdfGenerator>) | null = null;

/** Installs the loader of the PDF generator (called once by the PDF layout's module). */
export function registerResumePdf(load: () => Promise<ResumePdfGenerator>): void {
  generator = load;
}

export type PdfOutcome = { readonly kind: 'ready'; readonly blob: Blob; readonly photoLeftOut: boolean } | { readonly kind: 'unavailable' } | { readonly kind: 'failed' };

/** Makes the PDF of a record; the last result is reused while the record is the same. */
export function createPdfCache() {
  let last: { key: string; blob: Blob; photoLeftOut: boolean } | null = null;
  return async function pdfOf(record: SavedResume, onProgress?: (stage: 'font' | 'layout') => void): Promise<PdfOutcome> {
    if (!generator) return { kind: 'unavailable' };
    const key = JSON.stringify(record);
    if (last?.key === key) return { kind: 'ready', blob: last.blob, photoLeftOut: last.photoLeftOut };
    try {
      const generate = await generator();
      let photoLeftOut = false;
      const blob = await generate(record, { ...(onProgress ? { onProgress } : {}), onPhotoLeftOut: () => (photoLeftOut = true) });
      last = { key, blob, photoLeftOut };
      return { kind: 'ready', blob, photoLeftOut };
    } catch (error) {
      console.error('[resume] PDF generation failed', error);
      return { kind: 'failed' };
    }
  };
}

/** Saves a PDF through a temporary link, as desktop browsers and the desktop shell download. */
export function downloadBlob(blob: Blob, fileName: string, doc: Document = document): void {
  const url = URL.createObjectURL(blob);
  const link = doc.createElement('a');
  link.href = url;
  link.download = fileName;
  link.rel = 'noopener';
  doc.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}
