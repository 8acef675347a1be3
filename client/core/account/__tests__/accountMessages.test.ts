import { describe, expect, it } from 'vitest';
import { INTERFACE_LANGUAGES } from '../../i18n/languages';
import { ACCOUNT_MESSAGES, accountText, resultText } from '../accountMessages';

const placeholders = (text: string) => [...text.matchAll(/\{\{\s*(\w+)\s*\}\}/g)].map((m) => m[1]).sort();

describe('account texts', () => {
  it.each(INTERFACE_LANGUAGES.filter((lang) => lang !== 'en'))('%s has every key, translated, with the same placeholders and no markup', (lang) => {
    const table = ACCOUNT_MESSAGES[lang] as unknown as Record<string, string>;
    const english = ACCOUNT_MESSAGES.en as unknown as Record<string, string>;
    expect(Object.keys(table).sort()).toEqual(Object.keys(english).sort());
    for (const [key, text] of Object.entries(table)) {
      expect(text.trim(), key).not.toBe('');
      expect(placeholders(text), key).toEqual(placeholders(english[key]!));
      expect(text, key).not.toMatch(/<[a-z/]/i);
      // Words that stay the same in every language (the product's e-mail label aside) are rare.
      if (!['emailLabel', 'emailVerifiedSuccess'].includes(key) && english[key]!.length > 12) expect(text, `${lang}.${key}`).not.toBe(english[key]);
    }
  });

  it('fills placeholders and picks the singular form', () => {
    expect(accountText('en', 'deletionDaysLeft', { count: 1 })).toBe('1 day left');
    expect(accountText('en', 'deletionDaysLeft', { count: 12 })).toBe('12 days left');
    expect(accountText('ru', 'deletionDaysLeft', { count: 21 })).toBe('Остался 21 день');
    expect(accountText('xx', 'back')).toBe('戻る');
  });

  it('shows a result by its key; in Uzbek an unknown key shows the server text, elsewhere the fallback', () => {
    expect(resultText('en', { messageKey: 'invalidCodeWithRemaining', remainingAttempts: 2 }, 'verifyError')).toBe('Invalid code! Remaining attempts: 2');
    expect(resultText('uz', { messageKey: 'serverOnlyKey', error: 'Kod eskirgan' }, 'verifyError')).toBe('Kod eskirgan');
    expect(resultText('ja', { messageKey: 'serverOnlyKey', error: 'Kod eskirgan' }, 'verifyError')).toBe('確認コードが正しくありません。');
    expect(resultText('uz', { messageKey: undefined, error: '  ' }, 'passwordResetFailed')).toBe('Parolni tiklab bo‘lmadi.');
  });
});
