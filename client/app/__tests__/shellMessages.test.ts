import { describe, expect, it } from 'vitest';
import { shellText } from '../shellMessages';

describe('frame texts', () => {
  it.each([
    ['ja', 'unreadBadge', { count: 3 }, '未読の通知 3 件'],
    ['en', 'unreadBadge', { count: 12 }, '12 unread notifications'],
    ['en', 'unreadBadge', { count: 1 }, '1 unread notification'],
    ['ru', 'navHome', {}, 'Главная'],
    // A value not given leaves its placeholder for the caller to notice.
    ['en', 'unreadBadge', {}, '{{count}} unread notifications'],
  ] as const)('%s %s', (lang, key, values, text) => {
    expect(shellText(lang, key, values)).toBe(text);
  });
});
