import { describe, expect, it } from 'vitest';
import { normalizeJobListing, type JobListing } from '../jobListing';
import { prefectureCentre } from '../../prefectureCentre';
import { DEFAULT_COMPANY_NAME, DEFAULT_JOB_TITLE } from '../listingDefaults';

const job = (fields: Record<string, unknown>): JobListing => {
  const listing = normalizeJobListing({ id: 'j1', ...fields });
  if (!listing) throw new Error('dropped');
  return listing;
};

describe('normalizeJobListing: where each field is read from', () => {
  it.each<[string, Record<string, unknown>, Partial<JobListing>]>([
    ['numeric id becomes text', { id: 42 }, { id: '42' }],
    ['defaults for an empty record', {}, { company: DEFAULT_COMPANY_NAME, title: DEFAULT_JOB_TITLE, status: 'active', type: 'fulltime', category: 'delivery_driver', subcategory: 'delivery_local', duration: 'long', phoneMode: 'public', hiringScope: 'headquarters', candidateFeeYen: 0 }],
    ['snake-case publication date', { published_at: '2026-01-02', createdAt: '2025-01-01' }, { publishedAt: '2026-01-02' }],
    ['owner chain: author stands in for owner and company', { authorId: 'a1' }, { companyId: 'a1', authorId: 'a1', ownerId: 'a1' }],
    ['owner chain: company id does not make an author', { companyId: 'c1' }, { companyId: 'c1', authorId: null, ownerId: 'c1' }],
    ['owner chain: snake-case company id', { company_id: 'c1', ownerId: 'o1' }, { companyId: 'c1', ownerId: 'o1' }],
    ['employment label in Japanese', { employmentType: 'アルバイト・パート' }, { type: 'parttime' }],
    ['employment key of the form', { type: 'emp_dispatch' }, { type: 'dispatch' }],
    ['unknown employment kept', { type: 'seasonal' }, { type: 'seasonal' }],
    ['bus category folds into drivers', { category: 'bus' }, { category: 'delivery_driver' }],
    ['old sub-category key', { subCategory: 'long_distance' }, { subcategory: 'long_haul_truck' }],
    ['nested location fills place fields', { location: { prefecture: 'Aichi', city: '名古屋市', addressLine: '1-2', postalCode: '450-0002', building: 'Bldg', walkMinutes: 5 } }, { prefecture: 'Aichi', city: '名古屋市', location: 'Aichi, 名古屋市, 1-2', fullAddress: 'Aichi, 名古屋市, 1-2', postalCode: '450-0002', townAddress: '1-2', buildingAddress: 'Bldg', walkTime: 5 }],
    ['prefecture detected in a plain address', { location: '大阪府堺市北区' }, { prefecture: 'Osaka', location: '大阪府堺市北区' }],
    ['only station is car commuting', { nearestStation: 'マイカー通勤可' }, { nearestStation: '', carCommuteOk: true }],
    ['station falls back to snake case and location', { location: { nearestStation: '栄駅' } }, { nearestStation: '栄駅', carCommuteOk: false }],
    ['conditions nested', { conditions: { workShift: '日勤', holidayType: '土日', socialInsurance: '完備', dormitorySupport: 'あり', carCommuteOk: true } }, { hours: '日勤', dayOff: '土日', insurance: '完備', housing: 'あり', carCommuteOk: true }],
    ['insurance given only as a flag', { socialInsurance: true }, { insurance: 'insurance_full' }],
    ['zero walk time is none', { walkTime: 0, walkMinutes: 7 }, { walkTime: null }],
    ['licence list without blanks, as keys, first one as the licence', { licenses: ['', ' 大型 ', null, '中型'] }, { license: 'lic_oogata', licenses: ['lic_oogata', 'lic_chugata'] }],
    ['single licence made into a list', { license: '普通' }, { license: 'lic_futsu', licenses: ['lic_futsu'] }],
    ['licences typed by companies', { licenses: ['大型免許', '大型自動車第一種免許', 'けん引', '牽引免許', '大型二種', '普通二種免許', '準中型', 'ﾌｫｰｸﾘﾌﾄ', '大型特殊免許'] }, { licenses: ['lic_oogata', 'lic_kenin', 'lic_oogata_nishu', 'lic_futsu_nishu', 'lic_jun_chugata', 'tech_forklift', 'lic_oogata_tokushu'] }],
    ['older key spellings', { licenses: ['lic_ogata', 'lic_junchugata', 'lic_kenbiki', 'lic_tokushu', 'lic_forklift', 'LIC_OOGATA_NISHU'] }, { licenses: ['lic_oogata', 'lic_jun_chugata', 'lic_kenin', 'lic_oogata_tokushu', 'tech_forklift', 'lic_oogata_nishu'] }],
    ['an unknown licence kept as typed', { licenses: ['クレーン'] }, { licenses: ['クレーン'] }],
    ['foreigner support list', { foreignerSupport: ['', 'visa'] }, { foreigners: 'visa', foreignerSupport: ['visa'] }],
    ['contact nested', { contact: { phone: '03-1111-2222', email: 'hr@x.jp', callReceptionStyle: '一般公開' } }, { phone: '03-1111-2222', email: 'hr@x.jp', phoneMode: 'public' }],
    ['lanes from conditions, unknown dropped', { conditions: { acceptedSswLanes: ['A', 'Z', 'C'], acceptsAgencyPitches: true, maxAgencyFeeYen: '300000' } }, { acceptedSswLanes: ['A', 'C'], acceptsAgencyPitches: true, maxAgencyFeeYen: 300000 }],
    ['agency disclosure implies the source', { agencyDisclosure: { name: 'A' } }, { listingSource: 'agency' }],
    ['referral fee as object', { shoukai: { enabled: true, amount: 50000 } }, { shoukai: '¥50,000', shoukaiAmount: '¥50,000', shoukaiFee: 50000, hasShoukai: true }],
    ['referral offered without a fee', { hasShoukai: true }, { shoukai: '', shoukaiFee: 0, hasShoukai: true }],
    ['referral as free text', { shoukai: ' 要相談 ' }, { shoukai: '要相談', hasShoukai: false }],
    ['no referral', {}, { shoukai: '0', shoukaiFee: 0, hasShoukai: false }],
    ['paused status is inactive, kept as received', { status: 'Paused' }, { status: 'Paused', isActive: false }],
    ['pending status stays active here', { status: 'pending' }, { isActive: true }],
  ])('%s', (_name, fields, expected) => {
    expect(job(fields)).toMatchObject(expected);
  });

  it('drops a record without an id, and anything that is not a record', () => {
    expect(normalizeJobListing({ title: 'x' })).toBeNull();
    expect(normalizeJobListing({ id: '  ' })).toBeNull();
    expect(normalizeJobListing([{ id: 1 }])).toBeNull();
  });

  it('marks deletion only when set', () => {
    expect(job({})).not.toHaveProperty('deleted');
    expect(job({})).not.toHaveProperty('coordsApproximate');
    expect(job({ deleted: true, deletedAt: '2026-01-01' })).toMatchObject({ deleted: true, deletedAt: '2026-01-01', isActive: false });
  });
});

describe('salary display', () => {
  it.each<[string, Record<string, unknown>, string, string, number | null, number | null]>([
    ['digits with the month suffix', { salary: '250000 / oyiga' }, '¥250,000', '250000', null, null],
    ['suffix kept on free text', { salary: '月給25万円 / oyiga' }, '月給25万円 / oyiga', '月給25万円', null, null],
    ['number', { salary: 300000 }, '¥300,000', '300000', null, null],
    ['object with text', { salary: { min: 200000, max: 300000, text: '20万〜30万' } }, '20万〜30万', '20万〜30万', 200000, 300000],
    ['range without text', { minSalary: 200000, maxSalary: 300000 }, '¥200,000〜¥300,000', '200000〜300000', 200000, 300000],
    ['equal bounds are no range', { salary: { min: 200000, max: 200000 } }, '¥200,000', '200000', 200000, 200000],
    ['zero bounds read as absent', { minSalary: 0, maxSalary: '0' }, '', '', null, null],
    ['amounts sent as text', { salaryMin: '180000' }, '¥180,000', '180000', 180000, null],
    ['salaryRaw before salary text', { salaryRaw: '210000', salary: 'ignored' }, '¥210,000', '210000', null, null],
  ])('%s', (_name, fields, salary, salaryRaw, salaryMin, salaryMax) => {
    expect(job(fields)).toMatchObject({ salary, salaryRaw, salaryMin, salaryMax });
  });

  it.each([
    [{ payType: 'Hourly' }, 'hourly'],
    [{ salary: '日給12,000円' }, 'daily'],
    [{ salaryType: 'Weekly pay' }, 'weekly'],
    [{ salary: '1500 soat' }, 'hourly'],
    [{ salary: '時給1,200円' }, 'hourly'],
    [{ salary: 'dailyish' }, 'monthly'],
    [{ payType: 'Yearly' }, 'yearly'],
    [{}, 'monthly'],
  ])('pay type of %j is %s', (fields, payType) => {
    expect(job(fields).payType).toBe(payType);
  });
});

describe('placeholder coordinates', () => {
  const osaka = prefectureCentre('Osaka');
  it.each<[string, Record<string, unknown>, { lat: number | null; lng: number | null } | 'centre']>([
    ['Osaka job at the placeholder moves to Osaka', { prefecture: 'Osaka', lat: 35.6812, lng: 139.7671 }, 'centre'],
    ['within tolerance, point in the location record', { location: { prefecture: 'Osaka', lat: 35.6815, lng: 139.7668 } }, 'centre'],
    ['Tokyo keeps the point', { prefecture: 'Tokyo', lat: 35.6812, lng: 139.7671 }, { lat: 35.6812, lng: 139.7671 }],
    ['東京都 keeps the point', { prefecture: '東京都', lat: 35.6812, lng: 139.7671 }, { lat: 35.6812, lng: 139.7671 }],
    ['unknown prefecture keeps the point', { lat: 35.6812, lng: 139.7671 }, { lat: 35.6812, lng: 139.7671 }],
    ['outside tolerance stays', { prefecture: 'Osaka', lat: 35.6812, lng: 139.7681 }, { lat: 35.6812, lng: 139.7681 }],
    ['missing point is not invented', { prefecture: 'Osaka' }, { lat: null, lng: null }],
    ['off the globe is no point', { prefecture: 'Osaka', lat: 1e300, lng: '139.1' }, { lat: null, lng: 139.1 }],
  ])('%s', (_name, fields, expected) => {
    const listing = job(fields);
    if (expected === 'centre') {
      expect(listing).toMatchObject({ lat: osaka.lat, lng: osaka.lng, coordsApproximate: true });
    } else {
      expect({ lat: listing.lat, lng: listing.lng }).toEqual(expected);
      expect(listing).not.toHaveProperty('coordsApproximate');
    }
  });
});

describe('branches', () => {
  const branches = [{ name: ' Nagoya ', phone: '052-000', phonePublic: false }, null, { id: 'x', phone: '06-000', postal_code: '530-0001' }];

  it('hides private branch phones unless the owner asked for them', () => {
    expect(job({ branches }).branches).toMatchObject([
      { id: 'b0', name: 'Nagoya', phone: '', phonePublic: false },
      { id: 'x', phone: '06-000', phonePublic: true, postalCode: '530-0001' },
    ]);
    expect(normalizeJobListing({ id: 1, branches }, { keepPrivatePhones: true })?.branches[0]?.phone).toBe('052-000');
  });
});
