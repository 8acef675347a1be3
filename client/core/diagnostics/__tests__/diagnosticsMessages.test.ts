import { describe, expect, it } from 'vitest';
import { INTERFACE_LANGUAGES } from '../../i18n/languages';
import { diagnosticsMessages } from '../diagnosticsMessages';
import { PAGE_CONTRACTS } from '../pageContracts';

// The page contracts' texts (titles, goals, button intents), keyed by where they are.
function contractTexts(lang: (typeof INTERFACE_LANGUAGES)[number]): Map<string, string> {
  const out = new Map<string, string>();
  for (const contract of Object.values(PAGE_CONTRACTS)) {
    out.set(`${contract.id}.title`, contract.title[lang]);
    out.set(`${contract.id}.goal`, contract.goal[lang]);
    for (const button of contract.buttons) out.set(`${contract.id}.${button.id}`, button.intent[lang]);
  }
  return out;
}

describe('diagnostics texts', () => {
  const english = contractTexts('en');
  it.each(INTERFACE_LANGUAGES.filter((lang) => lang !== 'en'))('%s: the page contracts are complete and translated', (lang) => {
    const texts = contractTexts(lang);
    expect([...texts.keys()]).toEqual([...english.keys()]);
    expect([...texts].filter(([key, text]) => !text.trim() || text === english.get(key))).toEqual([]);
  });

  it('reads the areas and states from their keys, and answers Japanese for a language it does not know', () => {
    const ru = diagnosticsMessages('ru');
    expect([ru.areas.api, ru.statuses.healed, ru.crashTitle]).toEqual(['API и прокси', 'Исправлено', 'Непредвиденная ошибка']);
    expect(diagnosticsMessages('xx').crashTitle).toBe('予期しないエラー');
  });
});
