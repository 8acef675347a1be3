import { describe, expect, it } from 'vitest';
import { INTERFACE_LANGUAGES } from '../../i18n/languages';
import { DIAGNOSTICS_MESSAGES, diagnosticsMessages } from '../diagnosticsMessages';
import { PAGE_CONTRACTS } from '../pageContracts';

// Every shown text, with sample arguments, keyed by its path in the table.
function flatten(lang: (typeof INTERFACE_LANGUAGES)[number]): Map<string, string> {
  const out = new Map<string, string>();
  for (const [key, value] of Object.entries(DIAGNOSTICS_MESSAGES[lang])) {
    if (typeof value === 'string') out.set(key, value);
    else if (typeof value === 'function') out.set(key, (value as (...a: unknown[]) => string)('«x»', 5));
    else for (const [sub, text] of Object.entries(value as Record<string, string>)) out.set(`${key}.${sub}`, text);
  }
  for (const contract of Object.values(PAGE_CONTRACTS)) {
    out.set(`${contract.id}.title`, contract.title[lang]);
    out.set(`${contract.id}.goal`, contract.goal[lang]);
    for (const button of contract.buttons) out.set(`${contract.id}.${button.id}`, button.intent[lang]);
  }
  return out;
}

// Names and codes that read the same in every language.
const SAME_EVERYWHERE = new Set(['guardianName', 'areas.api']);

describe('diagnostics texts', () => {
  const english = flatten('en');
  it.each(INTERFACE_LANGUAGES.filter((lang) => lang !== 'en'))('%s is complete and translated', (lang) => {
    const texts = flatten(lang);
    expect([...texts.keys()]).toEqual([...english.keys()]);
    const untranslated = [...texts].filter(([key, text]) => !text.trim() || (text === english.get(key) && !SAME_EVERYWHERE.has(key)));
    expect(untranslated).toEqual([]);
  });

  it('answers Japanese for a language it does not know', () => {
    expect(diagnosticsMessages('xx').crashTitle).toBe(DIAGNOSTICS_MESSAGES.ja.crashTitle);
  });
});
