import { describe, expect, it } from 'vitest';
import { normalizeJobListing, type JobListing } from '../../listings/jobListing';
import { hoursLabelKey } from '../cardRules';
import { cardLine, cardPlace, cardSalary, cardStation } from '../cardText';
import { ownPicture, vehicleArt, vehicleOf } from '../vehicleArt';

const job = (fields: Record<string, unknown>): JobListing => normalizeJobListing({ id: 'j', ...fields })!;

describe('what a card says, in the interface language', () => {
  const aichi = job({ prefecture: '愛知県', city: '名古屋市', nearestStation: '名取駅', walkMinutes: 3, trainLine: 'JR東北本線(黒磯〜利府・盛岡)' });

  it.each([
    ['en', 'Nagoya City, Aichi', 'Natori Stn. · 3 min walk', /^JR Tohoku Main Line \(/],
    ['ru', 'г. Нагоя, Айти', 'ст. Натори · 3 мин пешком', /^Линия JR Тохоку \(/],
    ['ja', '愛知県 名古屋市', '名取駅 · 徒歩3分', /^JR東北本線\(黒磯〜利府・盛岡\)$/],
  ] as const)('%s: place, station and line through the place tables', (lang, place, station, line) => {
    expect(cardPlace(aichi, lang)).toBe(place);
    expect(cardStation(aichi, lang)).toBe(station);
    expect(cardLine(aichi, lang)).toMatch(line);
  });

  it.each([
    ['a monthly range', { salary: { min: 250000, max: 310000 } }, 'en', '¥250,000 – ¥310,000 / month'],
    ['a monthly range in Russian', { salary: { min: 250000, max: 310000 } }, 'ru', '250\u00a0000\u00a0¥ – 310\u00a0000\u00a0¥ / мес.'],
    ['a day rate', { salary: '日給¥11,000', salaryMin: 11000, payType: 'daily' }, 'en', '¥11,000 / day'],
    ['a day rate typed as text only', { salary: '日給12,000円' }, 'vi', '12,000円 / ngày'],
    ['no pay given', {}, 'ne', 'उल्लेख छैन'],
  ] as const)('pay: %s', (_name, fields, lang, expected) => {
    expect(cardSalary(job(fields), lang)).toBe(expected);
  });

  it.each([
    ['wh_night', { key: 'wh_night' }],
    ['time_day', { key: 'wh_day' }],
    ['日勤', { key: 'wh_day' }],
    ['夜勤', { key: 'wh_night' }],
    ['日勤・夜勤', { key: 'wh_shift' }],
    ['8:00〜17:00', { text: '8:00〜17:00' }],
    ['', { key: 'notProvided' }],
  ] as const)('hours %j read as %j', (hours, expected) => {
    expect(hoursLabelKey(hours)).toEqual(expected);
  });
});

describe('the card picture', () => {
  it.each([
    ['2tトラックドライバー（地場配送）', ['lic_junchugata'], 'delivery_local', 'small_truck'],
    ['10tトラックドライバー（長距離輸送）', ['lic_oogata'], 'long_haul_truck', 'large_truck'],
    ['トレーラードライバー（幹線輸送）', ['lic_oogata', 'lic_kenin'], 'container_trailer', 'trailer'],
    ['ダンプドライバー（建材配送）', ['lic_oogata'], 'heavy_equipment_driver', 'dump'],
    ['路線バスドライバー', ['lic_oogata_nishu'], 'driver_bus', 'bus'],
    ['タクシードライバー', ['lic_futsu_nishu'], 'driver_taxi', 'taxi'],
    ['軽バンドライバー', ['lic_futsu'], 'delivery_keivan', 'van'],
    ['Driver wanted', ['大型二種'], '', 'bus'],
  ] as const)('%s draws a %s', (title, licenses, subcategory, kind) => {
    expect(vehicleOf(job({ title, licenses, subcategory }))).toBe(kind);
  });

  it('uses the listing photograph when it has one, never the stock one, and draws each vehicle differently', () => {
    expect(ownPicture(job({ image: 'https://cdn.example/j.jpg' }))).toBe('https://cdn.example/j.jpg');
    expect(ownPicture(job({}))).toBeNull();
    const kinds = ['small_truck', 'large_truck', 'trailer', 'dump', 'bus', 'taxi', 'van'] as const;
    expect(new Set(kinds.map(vehicleArt)).size).toBe(kinds.length);
  });
});
