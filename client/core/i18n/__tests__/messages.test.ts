import { describe, expect, it } from 'vitest';
import { INTERFACE_LANGUAGES } from '../languages';
import { MESSAGES, PLACEHOLDERS } from '../locales';

type Tables = Readonly<Record<string, Readonly<Record<string, string>>>>;

const placeholdersOf = (text: string) => [...text.matchAll(/\{\{\s*([^}]*?)\s*\}\}/g)].map((m) => m[1] ?? '').sort();

/** Everything wrong with a set of message tables, one line per fault. */
function tableProblems(tables: Tables, reference = 'en'): string[] {
  const problems: string[] = [];
  const ref = tables[reference] ?? {};
  const refKeys = Object.keys(ref).sort();
  for (const [lang, table] of Object.entries(tables)) {
    const keys = Object.keys(table);
    for (const key of refKeys) if (!(key in table)) problems.push(`${lang} lacks ${key}`);
    for (const key of keys) if (!(key in ref)) problems.push(`${lang} has extra ${key}`);
    for (const [key, text] of Object.entries(table)) {
      if (typeof text !== 'string' || !text.trim()) problems.push(`${lang}.${key} is empty`);
      const used = placeholdersOf(text);
      for (const name of used) if (!(PLACEHOLDERS as readonly string[]).includes(name)) problems.push(`${lang}.${key} uses {{${name}}}`);
      const expected = key in ref ? placeholdersOf(ref[key] ?? '') : used;
      if (JSON.stringify([...new Set(used)]) !== JSON.stringify([...new Set(expected)])) problems.push(`${lang}.${key} placeholders differ`);
      if (key.endsWith('_one') && !(key.slice(0, -4) in table)) problems.push(`${lang}.${key} has no base key`);
      if (/_(zero|two|few|many|other)$/.test(key)) problems.push(`${lang}.${key} uses an unknown plural suffix`);
      if (/<\/?[a-z][^>]*>|&[a-z]+;/i.test(text)) problems.push(`${lang}.${key} carries markup`);
    }
  }
  return problems;
}

// Texts that are the same in every language on purpose.
const SAME_IN_ALL = new Set(['screenRetry']);

describe('message tables', () => {
  it('have the same keys, the same allowed placeholders and no markup in all seven languages', () => {
    expect(Object.keys(MESSAGES).sort()).toEqual([...INTERFACE_LANGUAGES].sort());
    expect(tableProblems(MESSAGES)).toEqual([]);
  });

  it('are translated, not left in English', () => {
    const untranslated = INTERFACE_LANGUAGES.filter((lang) => lang !== 'en').flatMap((lang) =>
      Object.entries(MESSAGES[lang])
        .filter(([key, text]) => !SAME_IN_ALL.has(key) && text === MESSAGES.en[key as keyof typeof MESSAGES.en])
        .map(([key]) => `${lang}.${key}`),
    );
    expect(untranslated).toEqual([]);
  });

  // The check itself must catch each kind of fault.
  it.each([
    ['a missing key', { en: { a: 'A', b: 'B' }, ru: { a: 'А' } }, 'ru lacks b'],
    ['an extra key', { en: { a: 'A' }, ru: { a: 'А', c: 'В' } }, 'ru has extra c'],
    ['a dropped placeholder', { en: { a: '{{count}} jobs' }, ru: { a: 'вакансии' } }, 'ru.a placeholders differ'],
    ['a renamed placeholder', { en: { a: 'Hi {{name}}' }, vi: { a: 'Chào {{ten}}' } }, 'vi.a uses {{ten}}'],
    ['a placeholder outside the list', { en: { a: '{{user}}' } }, 'en.a uses {{user}}'],
    ['a lone singular', { en: { a_one: '1 job' } }, 'en.a_one has no base key'],
    ['another plural suffix', { en: { a: 'x', a_few: 'y' } }, 'en.a_few uses an unknown plural suffix'],
    ['markup', { en: { a: 'Read <b>this</b>' } }, 'en.a carries markup'],
    ['an empty text', { en: { a: ' ' } }, 'en.a is empty'],
  ])('the check reports %s', (_name, tables, problem) => {
    expect(tableProblems(tables as Tables)).toContain(problem);
  });
});
