import { describe, expect, it } from 'vitest';
import { accountText, resultText } from '../accountMessages';

describe('account texts', () => {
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
