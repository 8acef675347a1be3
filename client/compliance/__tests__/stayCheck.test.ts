import { describe, expect, it } from 'vitest';
import { addMonths, readDay, referenceDay, tokyoToday } from '../calendar';
import { gaimenStayCheck } from '../stayCheck';

const day = (text: string) => readDay(text) as number;

describe('calendar', () => {
  it.each([
    ['2025-02-30', null],
    ['2024-02-29', '2024-02-29'],
    ['2025-06-01T23:00:00Z', '2025-06-01'],
    ['01/06/2025', null],
    [20250601, null],
  ])('reads %s as %s', (input, expected) => {
    const read = readDay(input);
    expect(read === null ? null : new Date(read * 86_400_000).toISOString().slice(0, 10)).toBe(expected);
  });

  it('adds months clamped to the end of the month', () => {
    expect(addMonths(day('2025-01-31'), 1)).toBe(day('2025-02-28'));
    expect(addMonths(day('2024-01-31'), 1)).toBe(day('2024-02-29'));
    expect(addMonths(day('2015-06-01'), 120)).toBe(day('2025-06-01'));
  });

  it('takes today in Tokyo, and an invalid reference as today', () => {
    const lateUtc = Date.UTC(2025, 5, 30, 15, 30); // 00:30 on 1 July in Tokyo
    expect(tokyoToday(lateUtc)).toBe(day('2025-07-01'));
    expect(referenceDay('not a date', lateUtc)).toBe(day('2025-07-01'));
    expect(referenceDay('2025-02-30', lateUtc)).toBe(day('2025-07-01'));
    expect(referenceDay(' 2025-03-01 ', lateUtc)).toBe(day('2025-03-01'));
  });
});

describe('stay check for a licence conversion', () => {
  const stay = (from: string, to: string) => ({ from, to });
  it.each([
    {
      name: '90 days from the issue day is met',
      args: ['2025-01-10', null, null, [stay('2025-01-10', '2025-04-09')], null, '2025-06-01'],
      expect: { status: 'MET', qualifyingDays: 90, meets90Days: true, hasContinuousThreeMonths: true },
    },
    {
      name: 'one day short of 90 is not met',
      args: ['2025-01-10', null, null, [stay('2025-01-10', '2025-04-07')], null, '2025-06-01'],
      expect: { status: 'INSUFFICIENT_STAY', qualifyingDays: 88, meets90Days: false, shortfallDays: 2 },
    },
    {
      name: 'touching stays merge but 60 days are not enough',
      args: ['2024-12-01', null, null, [stay('2025-01-01', '2025-01-31'), stay('2025-02-01', '2025-03-01')], null, '2025-06-01'],
      expect: { status: 'INSUFFICIENT_STAY', qualifyingDays: 60, hasContinuousThreeMonths: false },
    },
    {
      name: 'three months from 31 January reach 30 April, so 29 April is one day short',
      args: ['2025-01-01', null, null, [stay('2025-01-31', '2025-04-29')], null, '2025-06-01'],
      expect: { meets90Days: false, hasContinuousThreeMonths: false, qualifyingDays: 89 },
    },
    {
      name: 'three months from 31 January end on the clamped 30 April',
      args: ['2025-01-01', null, null, [stay('2025-01-31', '2025-04-30')], null, '2025-06-01'],
      expect: { meets90Days: true, hasContinuousThreeMonths: true, qualifyingDays: 90 },
    },
    {
      name: 'three calendar months of February count with fewer than 90 days',
      args: ['2025-01-01', null, null, [stay('2025-02-01', '2025-04-30')], null, '2025-06-01'],
      expect: { meets90Days: true, qualifyingDays: 89, meetsByThreeCalendarMonths: true },
    },
    {
      name: 'stay before the issue day does not count',
      args: ['2025-03-01', null, null, [stay('2025-01-01', '2025-03-31')], null, '2025-06-01'],
      expect: { qualifyingDays: 31, meets90Days: false },
    },
    {
      name: 'expired more than six months ago fails even with 120 days',
      args: ['2024-01-01', null, '2024-12-31', [stay('2024-01-01', '2024-04-29')], null, '2025-07-01'],
      expect: { status: 'EXPIRED_OVER_SIX_MONTHS', qualifyingDays: 120, isLicenseCurrentlyValid: false, isWithinSixMonthExpiryWindow: false, sixMonthGraceDeadline: '2025-06-30', meetsAllGaimenStayAndValidity: false },
    },
    {
      name: 'on the last day of the grace window the stay still counts',
      args: ['2024-01-01', null, '2024-12-31', [stay('2024-01-01', '2024-04-29')], null, '2025-06-30'],
      expect: { status: 'MET', isWithinSixMonthExpiryWindow: true, meetsAllGaimenStayAndValidity: true },
    },
    {
      name: 'a renewal without the stay falls back to the original licence and its certificate',
      args: ['2025-01-01', '2020-01-01', null, [stay('2020-01-01', '2020-04-09')], null, '2025-06-01'],
      expect: { status: 'MET_WITH_DRIVING_RECORD_CERT', requiresDrivingRecordCert: true, qualifyingDays: 100, renewedQualifyingDays: 0, originalQualifyingDays: 100 },
    },
    {
      name: 'an original date after the renewal is not used',
      args: ['2025-01-01', '2025-02-01', null, [stay('2025-02-01', '2025-05-31')], null, '2025-06-01'],
      expect: { status: 'MET', requiresDrivingRecordCert: false, originalQualifyingDays: 0 },
    },
    {
      name: 'confirmed days stand in for periods, capped by the window',
      args: ['2025-05-01', null, null, [], 400, '2025-06-01'],
      expect: { qualifyingDays: 32, meets90Days: false },
    },
    {
      name: 'no dates but confirmed days',
      args: [null, null, null, null, '95', '2025-06-01'],
      expect: { status: 'MET', qualifyingDays: 95, originalQualifyingDays: null, meetsAllGaimenStayAndValidity: true },
    },
    {
      name: 'no dates, confirmed days of an expired licence do not meet the validity',
      args: [null, null, '2024-01-01', null, 120, '2025-06-01'],
      expect: { status: 'MET', meets90Days: true, meetsAllGaimenStayAndValidity: false },
    },
    {
      name: 'no dates and confirmed days short',
      args: [null, null, null, null, 30, '2025-06-01'],
      expect: { status: 'SHORTFALL', shortfallDays: 60 },
    },
    {
      name: 'nothing entered',
      args: [null, null, null, null, -5, '2025-06-01'],
      expect: { status: 'INCOMPLETE_DATA', shortfallDays: 90, meets90Days: false },
    },
    {
      name: 'a current stay without an end runs to the window end',
      args: ['2025-01-01', null, null, [{ entryDate: '2025-01-01', current: true }], null, '2025-06-01'],
      expect: { status: 'MET', qualifyingDays: 152 },
    },
    {
      name: 'periods that end before they start or cannot be read are skipped',
      args: ['2025-01-01', null, null, [stay('2025-04-01', '2025-01-01'), 'junk', { from: 'soon' }], null, '2025-06-01'],
      expect: { status: 'INSUFFICIENT_STAY', qualifyingDays: 0 },
    },
  ])('$name', ({ args, expect: expected }) => {
    const [issue, original, expiry, periods, confirmed, reference] = args;
    const result = gaimenStayCheck(issue, original, expiry, periods, confirmed, day(reference as string));
    expect(result).toMatchObject(expected);
    expect(result.qualifyingStayDays).toBe(result.qualifyingDays);
    expect(result.meetsThreeMonthStay).toBe(result.meets90Days);
  });
});
