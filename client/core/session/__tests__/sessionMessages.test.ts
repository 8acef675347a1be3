import { describe, expect, it } from 'vitest';
import { INTERFACE_LANGUAGES } from '../../i18n/languages';
import { SESSION_MESSAGES } from '../sessionMessages';

describe('session texts', () => {
  const keys = Object.keys(SESSION_MESSAGES.en).sort();

  it.each(INTERFACE_LANGUAGES)('%s has every key, each a text of its own', (lang) => {
    const table = SESSION_MESSAGES[lang];
    expect(Object.keys(table).sort()).toEqual(keys);
    for (const key of keys) {
      const value = table[key as keyof typeof table];
      expect(value.trim()).not.toBe('');
      if (lang !== 'en') expect(value, `${lang}.${key} is still English`).not.toBe(SESSION_MESSAGES.en[key as keyof typeof table]);
    }
  });

  it('keeps the English texts users are told about', () => {
    expect(SESSION_MESSAGES.en).toMatchObject({
      adminPreview: 'Admin preview',
      readOnly: 'read-only',
      exit: 'Exit',
      sessionExpired: 'Your session expired. Please sign in again.',
    });
  });
});
