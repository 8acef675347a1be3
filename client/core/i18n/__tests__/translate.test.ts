import { describe, expect, it } from 'vitest';
import type { InterfaceLanguage } from '../languages';
import { translate } from '../coreMessages';
import { createTranslator } from '../translate';
import { setInterfaceLanguage } from '../interfaceLanguage';

const tables = {
  ja: { searchCountBtn: '{{count}}件の求人を検索', greet: 'こんにちは、{{name}}さん' },
  en: {
    searchCountBtn: 'Search {{count}} jobs',
    searchCountBtn_one: 'Search {{count}} job',
    greet: 'Hello, {{name}}',
    onlyEnglish: 'Only in English',
    days: '{{days}} days, {{days}} again, {{missing}} kept',
  },
  ru: { searchCountBtn: 'Найти {{count}} вакансий', searchCountBtn_one: 'Найти {{count}} вакансию' },
  ne: {},
};

function translatorIn(lang: InterfaceLanguage) {
  return createTranslator(tables, () => lang);
}

describe('translate', () => {
  it.each([
    ['en', 1, 'Search 1 job'],
    ['en', 2, 'Search 2 jobs'],
    ['en', 0, 'Search 0 jobs'],
    ['ja', 1, '1件の求人を検索'],
    ['ja', 2, '2件の求人を検索'],
    ['ru', 1, 'Найти 1 вакансию'],
    ['ru', 21, 'Найти 21 вакансию'],
    ['ru', 11, 'Найти 11 вакансий'],
    ['ru', 5, 'Найти 5 вакансий'],
    // Nepali lacks the key: English, with English plural rules.
    ['ne', 1, 'Search 1 job'],
  ] as const)('%s with count %i: %s', (lang, count, text) => {
    expect(translatorIn(lang)('searchCountBtn', { count })).toBe(text);
  });

  it.each([
    ['a key of the language', ['greet', undefined, { name: 'Aziz' }], 'ja', 'こんにちは、Azizさん'],
    ['a key only English has', ['onlyEnglish'], 'ja', 'Only in English'],
    ['a key missing everywhere, with a default', ['nowhere', 'Default text'], 'ru', 'Default text'],
    ['a key missing everywhere', ['nowhere'], 'ru', 'nowhere'],
    ['a default that is not text', ['nowhere', 42], 'en', 'nowhere'],
    ['a key that is not text, with a default', [undefined, 'Fallback'], 'en', 'Fallback'],
    ['a key that is not text, nothing else', [7], 'en', '7'],
    ['the same placeholder twice; an unknown one kept', ['days', { days: 3 }], 'en', '3 days, 3 again, {{missing}} kept'],
    ['a default filled from the options', ['nowhere', 'Hi {{name}}', { name: 'Li' }], 'en', 'Hi Li'],
  ] as const)('%s', (_name, args, lang, text) => {
    const t = translatorIn(lang);
    expect(t(...(args as unknown as [unknown, unknown?, unknown?]))).toBe(text);
  });

  it('inserts values as they are: escaping is the renderer’s job', () => {
    expect(translatorIn('en')('greet', { name: '<b>x</b> & y' })).toBe('Hello, <b>x</b> & y');
  });

  it('follows the active language of the page', () => {
    setInterfaceLanguage('ru');
    expect(translate('exit')).toBe('Выйти');
    setInterfaceLanguage('ja');
    expect(translate('exit')).toBe('終了');
  });
});
