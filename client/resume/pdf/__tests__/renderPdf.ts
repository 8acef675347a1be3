// Test helper: renders a resume with Node's PDF writer and the committed fonts.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import pdfmake from 'pdfmake';
import type { SavedResume } from '../../record/saveResume';
import { fontCharacters, type FontCoverage } from '../fontRuns';
import { FONT_FILES, fontFileNames, installFonts, renderResumePdf, resumeContent, type PdfWriter } from '../renderResume';

const fontsDir = join(__dirname, '../../../../assets/fonts');
const files = new Map(fontFileNames().map((name) => [name, new Uint8Array(readFileSync(join(fontsDir, name)))]));
const writer = pdfmake as unknown as PdfWriter & { setUrlAccessPolicy(policy: () => boolean): void; setLocalAccessPolicy(policy: () => boolean): void };
writer.setUrlAccessPolicy(() => false);
writer.setLocalAccessPolicy(() => false);
installFonts(writer, files);

export const coverage: FontCoverage = {
  ja: fontCharacters(files.get(FONT_FILES.ja.normal)!),
  zh: fontCharacters(files.get(FONT_FILES.zh.normal)!),
  latin: fontCharacters(files.get(FONT_FILES.latin.normal)!),
  deva: fontCharacters(files.get(FONT_FILES.deva.normal)!),
};

// 2026-05-01 10:00 in Japan.
export const NOW = Date.UTC(2026, 4, 1, 1, 0);

export const renderPdf = (record: SavedResume, photo: string | null = null): Promise<Uint8Array> =>
  renderResumePdf(writer, coverage, resumeContent(record, photo, NOW));
