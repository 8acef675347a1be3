import { describe, expect, it } from 'vitest';
import { fontRuns, undrawable } from '../fontRuns';
import { SCRIPT_NAMES } from './fixtures';
import { coverage } from './renderPdf';

const runs = (text: string) => fontRuns(text, coverage).map((run) => `${run.font}:${run.text}`);

describe('fonts by script', () => {
  it.each([
    ['山田 太郎', ['ja:山田 太郎']],
    ['Nguyễn Thị', ['latin:Nguyễn Thị']],
    ['Nguye\u0303\u0302n', ['latin:Nguye\u0303\u0302n']],
    ['Иван 090', ['latin:Иван 090']],
    ['ABC　入社', ['latin:ABC', 'ja:　入社']],
    // A space the run's font lacks is drawn by the Japanese font.
    ['सुरेश (क्\u200Dष)', ['deva:सुरेश', 'ja: (', 'deva:क्\u200Dष', 'ja:)']],
    ['张伟 山田', ['zh:张伟', 'ja: 山田']],
    ['a\u{F0000}😀b', ['latin:ab']],
  ])('%s', (text, expected) => expect(runs(text)).toEqual(expected));

  it('draws every interface script with some embedded font', () => {
    expect(undrawable(Object.values(SCRIPT_NAMES).join(' '), coverage)).toEqual([]);
    expect(undrawable('😀\u{F0000}', coverage)).toEqual(['😀', '\u{F0000}']);
  });
});
