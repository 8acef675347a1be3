import { describe, expect, it } from 'vitest';
import { getHub } from '../hubs';
import { climateFallback, fetchWeather, readMainForecast, readMultiForecast, readStoredWeather, weatherCondition } from '../weather';

describe('weatherCondition', () => {
  it.each([
    [95, 0, 0, 'storm'],
    [99, 50, 10, 'storm'],
    [71, 0, 0, 'snow'],
    [86, 0, 0, 'snow'],
    [61, 0, 0, 'rain'],
    [81, 0, 0, 'rain'],
    [0, 0, 3, 'rain'],
    [0, 38, 0, 'wind'],
    [2, 37, 2.9, 'cloud-sun'],
    [48, 0, 0, 'cloud-sun'],
    [0, 0, 0, 'sun'],
    [null, null, null, 'sun'],
  ])('code %s wind %s rain %s → %s', (code, wind, rain, icon) => expect(weatherCondition(code, wind, rain)).toBe(icon));
});

describe('reading answers', () => {
  const japan = getHub('japan');
  const uz = getHub('uzbekistan');
  const hourly = Array.from({ length: 48 }, (_, i) => i);

  it('reads the main area with its day and the hours ahead', () => {
    const answer = {
      timezone: 'Asia/Tokyo',
      current: { temperature_2m: 11.6, weather_code: 3, wind_speed_10m: 5, precipitation: 0 },
      daily: { temperature_2m_max: [14.2, 15], temperature_2m_min: [4.6, 5], sunrise: ['2026-12-13T06:41'], sunset: ['2026-12-13T16:28'] },
      hourly: { temperature_2m: hourly, weather_code: hourly.map((h) => (h === 13 ? 61 : 0)) },
    };
    expect(readMainForecast(answer, 10, 1)).toMatchObject({
      tempNum: 12, temp: '12°C', iconType: 'cloud-sun', estimate: false, high: 14, low: 5, sunrise: '06:41', sunset: '16:28',
      hourly: [{ offsetH: 0, temp: 10, iconType: 'sun' }, { offsetH: 3, temp: 13, iconType: 'rain' }, { offsetH: 6, temp: 16 }, { offsetH: 9, temp: 19 }],
    });
  });

  it.each([[{}], [null], ['garbage'], [{ current: { temperature_2m: 'warm' } }]])('an answer missing fields (%j) is an estimate with the stated defaults', (answer) => {
    expect(readMainForecast(answer, 10, 1)).toMatchObject({ tempNum: 16, estimate: true, high: 19, low: 11, sunrise: '06:21', sunset: '16:38', hourly: [] });
  });

  it('reads several points in the order asked; a gap is the month estimate', () => {
    const out = readMultiForecast([{ current: { temperature_2m: -2.4, weather_code: 73 } }, { current: {} }], [uz, japan], 12, 1);
    expect(out.uzbekistan).toMatchObject({ tempNum: -2, iconType: 'snow', estimate: false });
    expect(out.japan).toMatchObject({ tempNum: 9, iconType: 'sun', estimate: true });
  });

  it('starts from the monthly climate, marked as an estimate', () => {
    expect(climateFallback([japan, uz], 8)).toEqual({ japan: { tempNum: 29, temp: '29°C', iconType: 'sun', estimate: true }, uzbekistan: { tempNum: 29, temp: '29°C', iconType: 'sun', estimate: true } });
  });

  it('keeps only well-formed stored entries', () => {
    expect(readStoredWeather({ byId: { japan: { tempNum: 10, iconType: 'sun' }, uz: { tempNum: 'x', iconType: 'sun' }, kg: { tempNum: 1, iconType: '<b>' } } })).toEqual({ japan: { tempNum: 10, temp: '10°C', iconType: 'sun', estimate: false } });
    expect(readStoredWeather('nonsense')).toEqual({});
  });
});

describe('fetchWeather', () => {
  it('asks once for the main area and once for the other hubs together; a failed call leaves its hubs out', async () => {
    const asked: string[] = [];
    const out = await fetchWeather(getHub('japan'), [getHub('japan'), getHub('uzbekistan'), getHub('nepal')], 10, 12, 1, new AbortController().signal, {
      base: 'https://w',
      getJson: async (url) => {
        asked.push(url);
        if (url.includes('daily=')) throw new Error('down');
        return [{ current: { temperature_2m: 1 } }, { current: { temperature_2m: 12 } }];
      },
    });
    expect(asked).toHaveLength(2);
    expect(new URL(asked[1]!).searchParams.get('latitude')).toBe('41.2995,27.7172');
    expect(Object.keys(out).sort()).toEqual(['nepal', 'uzbekistan']);
  });
});
