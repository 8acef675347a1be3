import { describe, expect, it } from 'vitest';
import { sessionMessage } from '../sessionMessages';

describe('session texts', () => {
  it('keeps the English texts users are told about', () => {
    expect(['adminPreview', 'readOnly', 'exit', 'sessionExpired'].map((key) => sessionMessage('en', key as Parameters<typeof sessionMessage>[1]))).toEqual([
      'Admin preview',
      'read-only',
      'Exit',
      'Your session expired. Please sign in again.',
    ]);
  });

  it('answers in the language asked for', () => {
    expect(sessionMessage('ru', 'exit')).toBe('Выйти');
  });
});
