import { describe, expect, it } from 'vitest';
import { registeredCatalogues } from '../catalogue';
import { INTERFACE_LANGUAGES } from '../languages';

type Tables = Readonly<Record<string, Readonly<Record<string, string>>>>;

const PLACEHOLDER = /\{\{\s*([^}]*?)\s*\}\}/g;
const placeholdersOf = (text: string) => [...new Set([...text.matchAll(PLACEHOLDER)].map((m) => m[1] ?? ''))].sort();

/** Everything wrong with one catalogue's tables, one line per fault. */
function tableProblems(tables: Tables, reference = 'en'): string[] {
  const problems: string[] = [];
  const ref = tables[reference] ?? {};
  const refKeys = Object.keys(ref).sort();
  for (const [lang, table] of Object.entries(tables)) {
    const keys = Object.keys(table);
    for (const key of refKeys) if (!(key in table)) problems.push(`${lang} lacks ${key}`);
    for (const key of keys) if (!(key in ref)) problems.push(`${lang} has extra ${key}`);
    for (const [key, text] of Object.entries(table)) {
      if (typeof text !== 'string' || !text.trim()) {
        problems.push(`${lang}.${key} is empty`);
        continue;
      }
      const used = placeholdersOf(text);
      for (const name of used) if (!/^[A-Za-z_][A-Za-z0-9_]*$/.test(name)) problems.push(`${lang}.${key} uses {{${name}}}`);
      if (/(^|[^{])\{[A-Za-z_][A-Za-z0-9_]*\}(?!\})/.test(text)) problems.push(`${lang}.${key} has a single-brace placeholder`);
      const expected = key in ref ? placeholdersOf(ref[key] ?? '') : used;
      if (JSON.stringify(used) !== JSON.stringify(expected)) problems.push(`${lang}.${key} placeholders differ`);
      if (key.endsWith('_one') && !(key.slice(0, -4) in table)) problems.push(`${lang}.${key} has no base key`);
      if (/_(zero|two|few|many|other)$/.test(key)) problems.push(`${lang}.${key} uses an unknown plural suffix`);
      if (/<\/?[a-z][^>]*>|&[a-z]+;/i.test(text)) problems.push(`${lang}.${key} carries markup`);
    }
  }
  return problems;
}

// Texts that are the same in every language on purpose, as "catalogue.key".
const SAME_IN_ALL = new Set([
  'core.screenRetry',
  // names of the product and its parts, and the version number alone
  'updates.whatsNewTitle',
  'updates.rowPlain',
  'diagnostics.guardianName',
]);

describe('message catalogues', () => {
  const catalogues = registeredCatalogues();

  it('are all found', () => {
    const names = catalogues.map((catalogue) => catalogue.name);
    expect(names).toEqual(expect.arrayContaining(['core', 'app', 'updates', 'diagnostics', 'account', 'jobs-feed', 'ui', 'study']));
  });

  it.each(catalogues.map((catalogue) => [catalogue.name, catalogue] as const))('%s: the same keys, placeholders and no markup in all seven languages', (_name, catalogue) => {
    const tables = catalogue.tables();
    expect(Object.keys(tables).sort()).toEqual([...INTERFACE_LANGUAGES].sort());
    expect(tableProblems(tables as Tables)).toEqual([]);
  });

  it.each(catalogues.map((catalogue) => [catalogue.name, catalogue] as const))('%s: translated, not left in English', (name, catalogue) => {
    const tables = catalogue.tables() as Tables;
    const untranslated = INTERFACE_LANGUAGES.filter((lang) => lang !== 'en').flatMap((lang) =>
      Object.entries(tables[lang] ?? {})
        .filter(([key, text]) => !SAME_IN_ALL.has(`${name}.${key}`) && text === tables.en?.[key])
        .map(([key]) => `${name}.${lang}.${key}`),
    );
    expect(untranslated).toEqual([]);
  });

  // The check itself must catch each kind of fault.
  it.each([
    ['a missing key', { en: { a: 'A', b: 'B' }, ru: { a: 'А' } }, 'ru lacks b'],
    ['an extra key', { en: { a: 'A' }, ru: { a: 'А', c: 'В' } }, 'ru has extra c'],
    ['a dropped placeholder', { en: { a: '{{count}} jobs' }, ru: { a: 'вакансии' } }, 'ru.a placeholders differ'],
    ['a renamed placeholder', { en: { a: 'Hi {{name}}' }, vi: { a: 'Chào {{ten}}' } }, 'vi.a placeholders differ'],
    ['a placeholder that is not a name', { en: { a: '{{user name}}' } }, 'en.a uses {{user name}}'],
    ['the other placeholder syntax', { en: { a: 'Version {version}' } }, 'en.a has a single-brace placeholder'],
    ['a lone singular', { en: { a_one: '1 job' } }, 'en.a_one has no base key'],
    ['another plural suffix', { en: { a: 'x', a_few: 'y' } }, 'en.a_few uses an unknown plural suffix'],
    ['markup', { en: { a: 'Read <b>this</b>' } }, 'en.a carries markup'],
    ['an empty text', { en: { a: ' ' } }, 'en.a is empty'],
  ])('the check reports %s', (_name, tables, problem) => {
    expect(tableProblems(tables as Tables)).toContain(problem);
  });
});
