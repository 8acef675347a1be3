import { describe, expect, it } from 'vitest';
import { DEFAULT_PREFS, loadNotificationPrefs, readPrefs, storeNotificationPrefs, type NotificationPrefs } from '../prefs';
import { clockMinutes, mayRaise } from '../quietHours';
import { memoryStorage, safeStorage } from '../../core/storage/safeStorage';

const at = (clock: string) => clockMinutes(clock, 0);
const quiet = (start: string, end: string): NotificationPrefs => ({ ...DEFAULT_PREFS, quietHoursEnabled: true, quietHoursStart: start, quietHoursEnd: end });

describe('quiet hours', () => {
  it.each([
    // window across midnight
    ['22:00', '07:00', 'news', false, '23:30', false],
    ['22:00', '07:00', 'news', false, '06:59', false],
    ['22:00', '07:00', 'news', false, '22:00', false],
    ['22:00', '07:00', 'news', false, '07:00', true],
    ['22:00', '07:00', 'news', false, '21:59', true],
    ['22:00', '07:00', 'news', false, '00:00', false],
    // calls and urgent notices are never held back
    ['22:00', '07:00', 'calls', false, '23:30', true],
    ['22:00', '07:00', 'applications', true, '23:30', true],
    // window within one day
    ['09:00', '17:00', 'messages', false, '12:00', false],
    ['09:00', '17:00', 'messages', false, '17:00', true],
    ['09:00', '17:00', 'messages', false, '08:59', true],
    // equal start and end: an empty window
    ['08:00', '08:00', 'news', false, '08:00', true],
    ['08:00', '08:00', 'news', false, '20:00', true],
    // unreadable hours fall back to 22 and 7, unreadable minutes to 0
    ['xx:30', '07:00', 'news', false, '22:10', true],
    ['xx:30', '07:00', 'news', false, '22:40', false],
    ['22:00', '7:zz', 'news', false, '07:00', true],
    ['25:00', 'nonsense', 'news', false, '06:30', false],
  ] as const)('%s–%s: %s (urgent %s) at %s is shown: %s', (start, end, category, urgent, clock, shown) => {
    expect(mayRaise(quiet(start, end), { category, title: 'T', urgent }, at(clock))).toBe(shown);
  });

  it('applies only when switched on, and never raises without a title or for a category switched off', () => {
    expect(mayRaise({ ...quiet('22:00', '07:00'), quietHoursEnabled: false }, { title: 'T' }, at('23:30'))).toBe(true);
    expect(mayRaise(DEFAULT_PREFS, { title: '' }, at('12:00'))).toBe(false);
    expect(mayRaise({ ...DEFAULT_PREFS, news: false }, { title: 'T' }, at('12:00'))).toBe(false);
    expect(mayRaise({ ...DEFAULT_PREFS, calls: false }, { title: 'T', category: 'calls', urgent: true }, at('12:00'))).toBe(false);
  });
});

describe('notification preferences', () => {
  it('fill missing or mistyped fields with the defaults and survive unreadable storage', () => {
    expect(readPrefs({ news: false, calls: 'no', quietHoursStart: '23:15', quietHoursEnd: '<b>' })).toEqual({ ...DEFAULT_PREFS, news: false, quietHoursStart: '23:15' });
    expect(readPrefs(null)).toEqual(DEFAULT_PREFS);
    const memory = memoryStorage({ tenvo_notification_prefs_v1: '{not json' });
    const storage = safeStorage(() => memory);
    expect(loadNotificationPrefs(storage)).toEqual(DEFAULT_PREFS);
    expect(storeNotificationPrefs(storage, { quietHoursEnabled: true })).toEqual({ ...DEFAULT_PREFS, quietHoursEnabled: true });
    expect(loadNotificationPrefs(storage).quietHoursEnabled).toBe(true);
  });
});
