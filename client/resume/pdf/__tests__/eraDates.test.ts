import { describe, expect, it } from 'vitest';
import { eraDateText, eraYearText, parseMonthValue } from '../eraDates';

describe('era dates of full dates', () => {
  it.each([
    ['2019-05-01', '令和元年5月1日'],
    ['2019-04-30', '平成31年4月30日'],
    ['2020-01-01', '令和2年1月1日'],
    ['1989-01-08', '平成元年1月8日'],
    ['1989-01-07', '昭和64年1月7日'],
    ['1995-04-15', '平成7年4月15日'],
    ['1926-12-25', '昭和元年12月25日'],
    ['1926-12-24', '1926年12月24日'],
    ['1995/4/15', '平成7年4月15日'],
    ['1995.04.15', '平成7年4月15日'],
    ['1995年4月15日', '平成7年4月15日'],
    ['２０２４年１月５日', '令和6年1月5日'],
    ['2024-02-29T23:30:00+09:00', '令和6年2月29日'],
    ['2024-02-29T10:00:00.000Z', '令和6年2月29日'],
  ])('%s → %s', (input, expected) => expect(eraDateText(input)).toBe(expected));

  it.each([['2023-02-29'], ['1995-13-01'], ['1867-12-31'], ['2101-01-01'], ['15/04/1995'], ['April 15, 1995'], ['1995-04'], [''], [null], [19950415]])(
    'leaves %s empty rather than printing a wrong or NaN date',
    (input) => expect(eraDateText(input)).toBe(''),
  );
});

describe('the year column', () => {
  it.each([
    ['2019-05', '令和元', 5],
    ['2019-04', '平成31', 4],
    ['2019/1', '平成31', 1],
    ['2020-04', '令和2', 4],
    ['1995-07', '平成7', 7],
    ['1989-01', '平成元', 1],
    ['1988-12', '昭和63', 12],
    ['1980-03', '昭和55', 3],
    ['1926-12', '昭和元', 12],
    ['1926-11', '1926', 11],
    ['2019年4月', '平成31', 4],
    ['2017-06-30', '平成29', 6],
  ])('%s → %s, month %s', (input, year, month) => {
    const value = parseMonthValue(input);
    expect(value && { year: eraYearText(value), month: value.month }).toEqual({ year, month });
  });

  it.each([['2019-13'], ['2019-00'], ['1899-05'], ['2101-01'], ['19-05'], ['2019-123'], ['Present'], ['soon'], ['']])('reads %s as no month', (input) =>
    expect(parseMonthValue(input)).toBeNull(),
  );
});
