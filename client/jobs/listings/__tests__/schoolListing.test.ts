import { describe, expect, it } from 'vitest';
import { prefectureCentre } from '../../prefectureCentre';
import { schoolCourseKeys, schoolLicenseKeys } from '../schoolLicenseKeys';
import { normalizeSchoolListing, type SchoolListing } from '../schoolListing';

const school = (fields: Record<string, unknown>): SchoolListing => {
  const listing = normalizeSchoolListing({ id: 's1', ...fields });
  if (!listing) throw new Error('dropped');
  return listing;
};

describe('course keys', () => {
  it.each<[unknown, string[]]>([
    [[' 普通免許 ', ''], ['普通免許']],
    [[{ name: 'Course 2', license: 'AT' }], ['AT']],
    [[{ name: '大型二種コース', license: 'AT' }], ['大型二種コース']],
    [[{ license: 'MT', key: 'k' }], ['MT']],
    [[{ key: 'Kenin', name: 'けん引' }], ['Kenin']],
    [[{ name: 'course 12' }], ['course 12']],
    [[null, 5, {}], []],
    ['not a list', []],
  ])('%j gives %j', (courses, keys) => {
    expect(schoolCourseKeys(courses)).toEqual(keys);
  });
});

describe('licence keys', () => {
  it.each<[string, string[]]>([
    ['大型二種コース', ['大型二種コース', 'OogataNishu']],
    ['二種免許', ['二種免許', 'FutsuNishu', 'OogataNishu']],
    ['nishu', ['nishu', 'FutsuNishu', 'OogataNishu']],
    ['中型二種', ['中型二種', 'ChugataNishu']],
    ['普通二種免許', ['普通二種免許', 'FutsuNishu']],
    ['Bus_License', ['Bus_License', 'OogataNishu']],
    ['oogatanishu', ['oogatanishu', 'OogataNishu']],
    ['taxi_license', ['taxi_license', 'FutsuNishu']],
    ['大型特殊免許', ['大型特殊免許', 'OogataTokushu']],
    ['準中型免許', ['準中型免許', 'JunChugata', 'Junchugata']],
    ['準中型免許（5t限定）', ['準中型免許（5t限定）', 'JunChugata', 'Junchugata']],
    ['junchugata', ['junchugata', 'JunChugata', 'Junchugata']],
    ['大型免許・けん引免許セット', ['大型免許・けん引免許セット', 'Oogata', 'Kenin']],
    ['普通免許 (AT/MT)', ['普通免許 (AT/MT)', 'Futsu']],
    ['外免切替対策コース', ['外免切替対策コース', 'Gaimen']],
  ])('%s', (label, keys) => {
    expect(schoolLicenseKeys([label], [])).toEqual(keys);
  });

  it('joins course keys and licences, each key once', () => {
    expect(schoolLicenseKeys(['大型免許'], ['大型一種', '大型免許'])).toEqual(['大型免許', 'Oogata', '大型一種']);
  });
});

describe('normalizeSchoolListing', () => {
  it.each<[string, Record<string, unknown>, Partial<SchoolListing>]>([
    ['defaults', {}, { name: 'Avtomaktab', isSchool: true, status: 'active', phoneMode: 'public', callReceptionStyle: 'public', hiringScope: 'headquarters', shoukai: '0', authorId: '', ownerId: '' }],
    ['numeric price becomes yen text and its value', { price: 298000 }, { price: '¥298,000', priceValue: 298000 }],
    ['price text parsed', { price: '入校金 3万円（2024年度）' }, { price: '入校金 3万円（2024年度）', priceValue: 30000 }],
    ['explicit price value wins', { price: '応相談', priceValue: '150000' }, { priceValue: 150000 }],
    ['address composed from parts', { postalCode: '460-0008', prefecture: '愛知県', city: '名古屋市中区', townAddress: '栄1-1', building: '2F' }, { fullAddress: '〒460-0008 愛知県名古屋市中区栄1-1 2F', detailAddress: '名古屋市中区' }],
    ['location record', { location: { prefecture: 'Aichi', city: '豊田市', addressLine: '1-1' } }, { prefecture: 'Aichi', city: '豊田市', location: 'Aichi, 豊田市, 1-1' }],
    ['prefecture detected', { location: '福岡県北九州市' }, { prefecture: 'Fukuoka' }],
    ['facilities give styles and features', { facilities: ['合宿免許', '無料送迎バス', '夜間教習（ナイター教習）'] }, { trainingStyle: ['Gashuku'], features: ['dormitory', 'shuttle', 'nightClass'], hasAccommodation: true }],
    ['accommodation flag', { hasAccommodation: true, trainingStyle: 'Tsugaku' }, { trainingStyle: ['Tsugaku', 'Gashuku'], features: ['dormitory'] }],
    ['languages', { langs: ['日本語', 'vn', 'タガログ語'] }, { langs: ['JA', 'VI', 'タガログ語', 'VN'] }],
    ['referral object', { shoukai: { enabled: true, amount: '30000' } }, { shoukaiFee: 30000, hasShoukai: true, shoukai: '¥30,000', shoukaiAmount: '30000', features: ['shoukai'] }],
    ['referral switched off', { hasShoukai: 'no', shoukaiFee: 30000 }, { shoukaiFee: 0, hasShoukai: false }],
    ['referral disabled object', { shoukai: { enabled: false, amount: 30000 }, shoukaiFee: 5 }, { shoukaiFee: 0 }],
    ['referral as amount text', { shoukaiAmount: '20000' }, { shoukaiFee: 20000, shoukaiAmount: '20000' }],
    ['branches make the scope both', { branches: [{ name: 'A' }] }, { hiringScope: 'both' }],
    ['owner chain', { ownerId: 'o1', companyId: 'c1' }, { authorId: 'o1', companyId: 'o1', ownerId: 'o1' }],
    ['owner mark kept', { isMine: true }, { isMine: true }],
  ])('%s', (_name, fields, expected) => {
    expect(school(fields)).toMatchObject(expected);
  });

  it('keeps private branch phones only on the owner’s own records', () => {
    const branches = [{ phone: '03-0000', phonePublic: false }];
    expect(school({ branches }).branches[0]?.phone).toBe('');
    expect(school({ branches, isMine: true }).branches[0]?.phone).toBe('03-0000');
  });

  it.each([
    ['first placeholder', 35.6686, 139.4776],
    ['second placeholder', 35.6812, 139.7671],
  ])('moves a school at the %s to its prefecture and flags it approximate', (_name, lat, lng) => {
    const centre = prefectureCentre('Hokkaido');
    expect(school({ prefecture: 'Hokkaido', lat, lng })).toMatchObject({ lat: centre.lat, lng: centre.lng, coordsApproximate: true });
    expect(school({ prefecture: 'Tokyo', lat, lng })).not.toHaveProperty('coordsApproximate');
  });
});
