import { describe, expect, it } from 'vitest';
import { INTERFACE_LANGUAGES } from '../../i18n/languages';
import { INCIDENT_TEXTS, incidentText } from '../incidentMessages';

const placeholders = (text: string) => [...text.matchAll(/\{\{(\w+)\}\}/g)].map((m) => m[1]).sort();

// The product's name reads the same in every language.
const SAME_IN_ALL = new Set(['guardianName']);

describe('incident texts', () => {
  it.each(Object.entries(INCIDENT_TEXTS))('%s: every language, translated, with the placeholders of the English text', (key, row) => {
    const english = row.en;
    for (const lang of INTERFACE_LANGUAGES) {
      const text: string = row[lang];
      expect(text.trim(), lang).not.toBe('');
      expect(placeholders(text), lang).toEqual(placeholders(english));
      expect(text, lang).not.toMatch(/(^|[^{])\{\w+\}(?!\})|<\/?[a-z]/i);
      if (lang !== 'en' && !SAME_IN_ALL.has(key)) expect(text, lang).not.toBe(english);
    }
  });

  it('fills every language, with a value that differs by language where one is given', () => {
    const title = { ja: '求人', uz: 'Ishlar', en: 'Jobs', ru: 'Вакансии', zh: '职位', vi: 'Việc làm', ne: 'जागिर' };
    const text = incidentText('checkButtons', { title, count: 3 });
    expect(text.en).toBe('Active Page "Jobs" Button Supervision (3 active buttons)');
    expect(text.ja).toBe('画面「求人」のボタン監視（有効なボタン 3 個）');
    expect(text.ru).toBe('Контроль кнопок страницы «Вакансии» (активных кнопок: 3)');
    expect(Object.keys(text).sort()).toEqual([...INTERFACE_LANGUAGES].sort());
  });

  it('leaves no placeholder in a text it fills', () => {
    const texts = [incidentText('fieldTooShort', { field: 'Name', min: 8 }), incidentText('checkApiUnreachable', { detail: 'HTTP 502' }), incidentText('staleChunk')];
    for (const text of texts) for (const lang of INTERFACE_LANGUAGES) expect(text[lang]).not.toMatch(/\{\{/);
  });
});
