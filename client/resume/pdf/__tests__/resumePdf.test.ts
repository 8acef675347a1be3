// The generated PDF read back with poppler's tools: the texts and dates it prints, one A4 page,
// every font embedded, every script drawn. The full Japanese page is kept as a picture.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import type { SavedResume } from '../../record/saveResume';
import { undrawable } from '../fontRuns';
import { resumeContent } from '../renderResume';
import { EMPTY_RESUME, FULL_RESUME, LONGEST_RESUME, PHOTO, SCRIPT_NAMES, SCRIPTS_RESUME } from './fixtures';
import { coverage, NOW, renderPdf } from './renderPdf';

const work = mkdtempSync(join(tmpdir(), 'resume-pdf-'));
afterAll(() => rmSync(work, { recursive: true, force: true }));
const artefacts = process.env.TENVO_ARTIFACTS ?? join(__dirname, '../../../../build/test-artifacts');

async function pdfFile(name: string, record: SavedResume, photo: string | null): Promise<string> {
  const file = join(work, `${name}.pdf`);
  writeFileSync(file, await renderPdf(record, photo));
  return file;
}

const poppler = (tool: string, ...args: string[]): string => execFileSync(tool, args, { encoding: 'utf8' });
// Read as laid out, so each table row is one line; white space goes, as the headings are spaced out.
const textOf = (file: string): string =>
  poppler('pdftotext', '-layout', '-enc', 'UTF-8', file, '-')
    .split('\n')
    .map((line) => line.replace(/\s+/g, ''))
    .join('\n');

interface Font { readonly name: string; readonly embedded: boolean }
function fontsOf(file: string): Font[] {
  return poppler('pdffonts', file)
    .split('\n')
    .slice(2)
    .filter((line) => line.trim() !== '')
    .map((line) => {
      const columns = line.trim().split(/\s+/);
      return { name: columns[0] ?? '', embedded: columns[columns.length - 5] === 'yes' };
    });
}

function expectOneA4Page(file: string): void {
  const info = poppler('pdfinfo', file);
  expect(info).toMatch(/^Pages:\s+1$/m);
  expect(info).toMatch(/^Page size:\s+595\.2\d? x 841\.8\d? pts \(A4\)$/m);
}

// Rendering takes a few hundred milliseconds a page, the longest resume several attempts.
describe('the resume PDF, read back', { timeout: 30_000 }, () => {
  it('prints the full resume on one A4 page with its texts, era dates and embedded fonts', async () => {
    const file = await pdfFile('full', FULL_RESUME, PHOTO);
    expectOneA4Page(file);
    const text = textOf(file);
    for (const expected of [
      '履歴書', '令和8年5月1日現在', '山田太郎', 'ヤマダタロウ', '平成7年4月15日生', '（満31歳）', '〒160-0023', '東京都新宿区西新宿2-8-1',
      'E-mail:taro@example.jp', '学歴', '平成259ToshkentDavlatUniversiteti', '平成296', '平成314SilkRoadTrans一身上の都合により退社',
      '令和元5東京運輸株式会社', '現在に至る', '以上', '大型自動車第一種免許（AT限定）取得', '日本語能力試験N3相当（自己申告）',
      '【候補者原文】:Men8yildavomidabaxtsizhodisasizishladim.', 'サッカー、料理', '【在留資格・応募区分】特定技能1号（自動車運送業）',
    ]) expect(text).toContain(expected);
    expect(text).not.toMatch(/NaN|undefined|null/);
    const fonts = fontsOf(file);
    expect(fonts.map((font) => font.name).join(' ')).toMatch(/SawarabiGothic/);
    expect(fonts.map((font) => font.name).join(' ')).toMatch(/DejaVuSans/);
    expect(fonts.every((font) => font.embedded)).toBe(true);
    expect(poppler('pdfimages', '-list', file)).toMatch(/\n\s*1\s+0\s+image/);

    mkdirSync(artefacts, { recursive: true });
    execFileSync('pdftoppm', ['-r', '100', '-png', '-singlefile', file, join(artefacts, 'resume-pdf-ja')]);
  });

  it('keeps one page for an empty resume, a resume at every length limit and a broken photo', async () => {
    const empty = await pdfFile('empty', EMPTY_RESUME, null);
    expectOneA4Page(empty);
    expect(textOf(empty)).toMatch(/写真[^]*（3cmx4cm）[^]*カラー・脱帽/);
    expect(textOf(empty)).toContain('貴社規定に従います。');

    const longest = await pdfFile('longest', LONGEST_RESUME, PHOTO);
    expectOneA4Page(longest);
    expect(textOf(longest)).toMatch(/（以下省略）\n以上/);
    expect(textOf(longest)).toContain('日本語能力試験N3相当（自己申告）');

    const broken = await pdfFile('broken-photo', FULL_RESUME, 'data:image/jpeg;base64,/9j/AAAA');
    expectOneA4Page(broken);
    expect(textOf(broken)).toContain('山田太郎');
    expect(textOf(broken)).toMatch(/写真[^]*カラー・脱帽/);
  });

  it('draws names in all seven scripts with embedded fonts and no missing glyph', async () => {
    const content = resumeContent(SCRIPTS_RESUME, null, NOW);
    expect(undrawable(JSON.stringify(content), coverage)).toEqual([]);
    const file = await pdfFile('scripts', SCRIPTS_RESUME, null);
    expectOneA4Page(file);
    const text = textOf(file);
    // 髙 prints as 高; the Uzbek ʻ as an apostrophe.
    for (const name of ['高橋花子', "O'tkirG'ulomov", 'JohnSmith', 'ИванПетров', '张伟', 'NguyễnThịHường']) expect(text).toContain(name);
    expect(text).toContain(SCRIPT_NAMES.ne.replace(/\s+/g, ''));
    const fonts = fontsOf(file).map((font) => font.name).join(' ');
    for (const family of ['SawarabiGothic', 'DejaVuSans', 'NotoSansDevanagari', 'WenQuanYi']) expect(fonts).toContain(family);
    expect(fontsOf(file).every((font) => font.embedded)).toBe(true);
  });
});
