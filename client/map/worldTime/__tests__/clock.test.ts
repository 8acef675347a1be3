import { describe, expect, it } from 'vitest';
import { describeJstDiff, formatJstDiff, formatUtcBadge, interviewTimeForCandidate, localClock, zoneTime, type ClockText } from '../clock';
import { getHub, resolveHubId, WORLD_HUBS } from '../hubs';

describe('localClock at fixed instants', () => {
  it.each([
    // instant (UTC), hub, local time, local date, UTC badge, JST difference
    ['2026-12-31T15:30:00Z', 'japan', '00:30', [2027, 1, 1], 'UTC+9', 'JST (0h)'],
    ['2026-12-31T14:59:59Z', 'japan', '23:59', [2026, 12, 31], 'UTC+9', 'JST (0h)'],
    ['2026-12-31T15:30:00Z', 'uzbekistan', '20:30', [2026, 12, 31], 'UTC+5', 'JST-4h'],
    ['2026-12-31T15:30:00Z', 'nepal', '21:15', [2026, 12, 31], 'UTC+5:45', 'JST-3h15m'],
    ['2026-12-31T15:30:00Z', 'usa', '10:30', [2026, 12, 31], 'UTC-5', 'JST-14h'],
    ['2026-07-01T03:00:00Z', 'usa', '23:00', [2026, 6, 30], 'UTC-4', 'JST-13h'],
    ['2026-07-01T03:00:00Z', 'uk', '04:00', [2026, 7, 1], 'UTC+1', 'JST-8h'],
    ['2026-01-15T03:00:00Z', 'uk', '03:00', [2026, 1, 15], 'UTC±0', 'JST-9h'],
    ['2026-01-15T12:00:00Z', 'australia', '23:00', [2026, 1, 15], 'UTC+11', 'JST+2h'],
    ['2026-01-15T13:30:00Z', 'myanmar', '20:00', [2026, 1, 15], 'UTC+6:30', 'JST-2h30m'],
  ])('%s in %s is %s', (iso, id, timeHm, [year, month, day], utcBadge, diffLabel) => {
    const clock = localClock(getHub(id), new Date(iso));
    expect(clock).toMatchObject({ timeHm, year, month, day, utcBadge, diffLabel });
  });

  it('marks day, work hours and the sky', () => {
    const at = (iso: string) => localClock(getHub('japan'), new Date(iso));
    expect(at('2026-03-01T23:00:00Z')).toMatchObject({ hourNum: 8, isDaytime: true, isWorkWindow: true, skyIcon: '☀️' });
    expect(at('2026-03-01T09:30:00Z')).toMatchObject({ hourNum: 18, isDaytime: true, isWorkWindow: false });
    expect(at('2026-03-01T10:00:00Z')).toMatchObject({ hourNum: 19, isDaytime: false, skyIcon: '🌙' });
  });

  it('falls back to the fixed offset for a zone the platform does not know', () => {
    expect(zoneTime(new Date('2026-01-01T00:00:00Z'), 'Nowhere/Atlantis', 5.75)).toMatchObject({ hour: 5, minute: 45, offsetHours: 5.75 });
  });
});

describe('offset texts', () => {
  it.each([
    [9, 'UTC+9', 'JST+9h'],
    [5.75, 'UTC+5:45', 'JST+5h45m'],
    [-3.5, 'UTC-3:30', 'JST-3h30m'],
    [0, 'UTC±0', 'JST (0h)'],
  ])('%d', (offset, badge, diff) => {
    expect(formatUtcBadge(offset)).toBe(badge);
    expect(formatJstDiff(offset)).toBe(diff);
  });

  const en: ClockText = (key, v = {}) =>
    ({ sameAsJapan: 'Same time as Japan (0h difference)', behindJapan: `${v.span} behind Japan (JST -${v.short})`, aheadOfJapan: `${v.span} ahead of Japan (JST +${v.short})`, spanHours: `${v.h} hours`, spanHoursMinutes: `${v.h}h ${v.m}m` })[key];
  it.each([
    [0, 'Same time as Japan (0h difference)'],
    [-4, '4 hours behind Japan (JST -4h)'],
    [-3.25, '3h 15m behind Japan (JST -3:15)'],
    [1, '1 hours ahead of Japan (JST +1h)'],
  ])('describes %d', (diff, text) => expect(describeJstDiff(diff, en)).toBe(text));
});

describe('interviewTimeForCandidate', () => {
  const now = new Date('2026-12-13T03:00:00Z');
  it.each([
    ['2026-12-14', '09:00 ~ 09:30', 'uzbekistan', '05:00 ~ 05:30', '2026-12-14', false, 'night'],
    ['2026-12-14', '14:00 ~ 14:30', 'uzbekistan', '10:00 ~ 10:30', '2026-12-14', false, 'optimal'],
    ['2026-12-14', '', 'uzbekistan', '10:00 ~ 10:30', '2026-12-14', false, 'optimal'],
    ['2026/12/14', '12:00', 'uzbekistan', '08:00', '2026-12-14', false, 'caution'],
    ['2026-12-14', '08:00 ~ 09:00', 'usa', '18:00 ~ 19:00', '2026-12-13', true, 'caution'],
    ['2027-01-01', '00:30 ~ 23:30', 'uk', '15:30 ~ 14:30', '2026-12-31', true, 'caution'],
    ['2026-12-14', '23:30 ~ 00:30', 'japan', '23:30 ~ 00:30', '2026-12-14', false, 'night'],
  ])('%s %s for %s', (date, range, hub, timeRange, localDate, dateDiffers, suitability) => {
    expect(interviewTimeForCandidate(date, range, getHub(hub), 'en', now)).toMatchObject({ timeRange, localDate, dateDiffers, suitability });
  });

  it('fills a missing date from today in Japan and names the weekday in the language', () => {
    const out = interviewTimeForCandidate('', '14:00', getHub('japan'), 'ja', new Date('2026-12-13T16:00:00Z'));
    expect(out).toMatchObject({ localDate: '2026-12-14', weekday: '月' });
  });
});

describe('hubs', () => {
  it('has the 31 countries, each with twelve monthly temperatures and a zone the platform knows', () => {
    expect(WORLD_HUBS).toHaveLength(31);
    for (const hub of WORLD_HUBS) {
      expect(hub.seasonalBase, hub.id).toHaveLength(12);
      expect(() => new Intl.DateTimeFormat('en', { timeZone: hub.tz }), hub.id).not.toThrow();
    }
  });
  it.each([
    ['tokyo', 'japan'],
    ['Samarkand', 'uzbekistan'],
    ['UZ', 'uzbekistan'],
    ['UK', 'uk'],
    ['gb', 'uk'],
    ['nepal', 'nepal'],
    ['atlantis', 'japan'],
    [null, 'japan'],
  ])('%s → %s', (id, hub) => expect(resolveHubId(id)).toBe(hub));
});
