// Renders the resume with the PDF writer it is given (the browser's build, or Node's in tests),
// always onto one A4 page: a resume too full for the page is drawn smaller, and at the smallest
// size its longest texts are shortened.
import type { SavedResume } from '../record/saveResume';
import type { FontCoverage, FontKey } from './fontRuns';
import type { TableRow } from './resumeRows';
import { resumeDocument, type ResumeContent } from './layout';
import { freeText, headerValues, historyRows, licenceRows, requestsText } from './resumeRows';
import { cleanBlock } from './textHygiene';

/** The part of the PDF writer the resume uses. */
export interface PdfWriter {
  addFonts(fonts: Record<string, Record<'normal' | 'bold' | 'italics' | 'bolditalics', string>>): void;
  readonly sharedVirtualfs: { writeFileSync(name: string, content: Uint8Array): void };
  createPdf(definition: Record<string, unknown>): { getBuffer(): Promise<Uint8Array> };
}

export const FONT_FILES: Readonly<Record<FontKey, { normal: string; bold: string }>> = {
  ja: { normal: 'tenvo-ja.ttf', bold: 'tenvo-ja.ttf' },
  zh: { normal: 'tenvo-zh.ttf', bold: 'tenvo-zh.ttf' },
  latin: { normal: 'tenvo-latin.ttf', bold: 'tenvo-latin-bold.ttf' },
  deva: { normal: 'tenvo-deva.ttf', bold: 'tenvo-deva-bold.ttf' },
};

export const fontFileNames = (): string[] => [...new Set(Object.values(FONT_FILES).flatMap((entry) => [entry.normal, entry.bold]))];

/** Hands the writer the font files (by the names of FONT_FILES). */
export function installFonts(writer: PdfWriter, files: ReadonlyMap<string, Uint8Array>): void {
  for (const [name, bytes] of files) writer.sharedVirtualfs.writeFileSync(name, bytes);
  writer.addFonts(
    Object.fromEntries(
      Object.entries(FONT_FILES).map(([key, file]) => [key, { normal: file.normal, bold: file.bold, italics: file.normal, bolditalics: file.bold }]),
    ),
  );
}

// Smaller type first; below the smallest size the resume would be hard to read, so its longest
// texts are cut instead, then the oldest-listed history rows after the first ones.
const SCALES = [1, 0.86, 0.74];
const SHORTENED = { freeText: 600, hobbies: 150, requests: 200, row: 80 };
const OMITTED_ROWS = '（以下省略）';

const shorten = (value: string, max: number): string => ([...value].length > max ? `${[...value].slice(0, max - 1).join('')}…` : value);

export function resumeContent(record: SavedResume, photo: string | null, nowMs: number): ResumeContent {
  return {
    header: headerValues(record, nowMs),
    history: historyRows(record),
    licences: licenceRows(record),
    freeText: freeText(record),
    hobbies: cleanBlock(record.hobbies).trim(),
    requests: requestsText(record),
    photo,
  };
}

async function render(writer: PdfWriter, content: ResumeContent, coverage: FontCoverage, scale: number): Promise<{ bytes: Uint8Array; pages: number }> {
  let pages = 1;
  const bytes = await writer.createPdf(resumeDocument(content, coverage, scale, (count) => (pages = count))).getBuffer();
  return { bytes, pages };
}

/** The history's first `keep` rows with a note that more were left out, and its closing row. */
function firstHistoryRows(rows: readonly TableRow[], keep: number): TableRow[] {
  const written = rows.filter((row) => row.text !== '');
  const closing = written[written.length - 1];
  const body = written.slice(0, -1);
  if (!closing || keep >= body.length) return [...rows];
  return [...body.slice(0, keep), { year: '', month: '', text: OMITTED_ROWS, align: 'left' }, closing];
}

/** The resume as the bytes of a one-page PDF; a photo the writer cannot read leaves the photo box empty. */
export async function renderResumePdf(writer: PdfWriter, coverage: FontCoverage, content: ResumeContent, onPhotoLeftOut?: () => void): Promise<Uint8Array> {
  if (!content.photo) return renderOnePage(writer, coverage, content);
  try {
    return await renderOnePage(writer, coverage, content);
  } catch (error) {
    console.info('[resume] The PDF writer could not read the photo; the photo box stays empty.', error);
    onPhotoLeftOut?.();
    return renderOnePage(writer, coverage, { ...content, photo: null });
  }
}

async function renderOnePage(writer: PdfWriter, coverage: FontCoverage, content: ResumeContent): Promise<Uint8Array> {
  const smallest = SCALES[SCALES.length - 1] ?? 1;
  let pages = 1;
  for (const scale of SCALES) {
    const attempt = await render(writer, content, coverage, scale);
    if (attempt.pages === 1) return attempt.bytes;
    pages = attempt.pages;
    // Three pages or more will not shrink onto one.
    if (pages > 2) break;
  }
  const rowText = (rows: readonly TableRow[]) => rows.map((row) => ({ ...row, text: shorten(row.text, SHORTENED.row) }));
  const shortened: ResumeContent = {
    ...content,
    history: rowText(content.history),
    licences: rowText(content.licences),
    freeText: shorten(content.freeText, SHORTENED.freeText),
    hobbies: shorten(content.hobbies, SHORTENED.hobbies),
    requests: shorten(content.requests, SHORTENED.requests),
  };
  const attempt = await render(writer, shortened, coverage, smallest);
  if (attempt.pages === 1) return attempt.bytes;
  // As many history rows as fit: a binary search over the count, a few renders at most.
  let fits = 0;
  let over = shortened.history.filter((row) => row.text !== '').length;
  let best: Uint8Array | null = null;
  for (let round = 0; over - fits > 1 && round < 6; round += 1) {
    const keep = Math.floor((fits + over) / 2);
    const trial = await render(writer, { ...shortened, history: firstHistoryRows(shortened.history, keep) }, coverage, smallest);
    if (trial.pages === 1) {
      fits = keep;
      best = trial.bytes;
    } else over = keep;
  }
  return best ?? (await render(writer, { ...shortened, history: firstHistoryRows(shortened.history, fits) }, coverage, smallest)).bytes;
}
