// The stand-in's job and driving-school listings, made by a seeded generator from the client's
// own place tables (municipalities, lines and stations), so every fresh data folder holds the
// same 2,000 jobs and 300 schools spread over all 47 prefectures.
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const PLACES = JSON.parse(readFileSync(join(resolve(here, '..'), 'client', 'jobs', 'data', 'places.json'), 'utf8'));

export function seededRandom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** Id, kanji and seat of every prefecture (the seat is only a fallback point). */
export const PREFECTURE_TABLE = [
  ['Hokkaido', '北海道', 43.0642, 141.3469], ['Aomori', '青森県', 40.8244, 140.74], ['Iwate', '岩手県', 39.7036, 141.1527],
  ['Miyagi', '宮城県', 38.2688, 140.8721], ['Akita', '秋田県', 39.7186, 140.1024], ['Yamagata', '山形県', 38.2404, 140.3636],
  ['Fukushima', '福島県', 37.7503, 140.4676], ['Ibaraki', '茨城県', 36.3418, 140.4468], ['Tochigi', '栃木県', 36.5657, 139.8836],
  ['Gunma', '群馬県', 36.3911, 139.0608], ['Saitama', '埼玉県', 35.8617, 139.6455], ['Chiba', '千葉県', 35.6074, 140.1065],
  ['Tokyo', '東京都', 35.6895, 139.6917], ['Kanagawa', '神奈川県', 35.4478, 139.6425], ['Niigata', '新潟県', 37.9026, 139.0232],
  ['Toyama', '富山県', 36.6953, 137.2113], ['Ishikawa', '石川県', 36.5947, 136.6256], ['Fukui', '福井県', 36.0652, 136.2216],
  ['Yamanashi', '山梨県', 35.6642, 138.5684], ['Nagano', '長野県', 36.6513, 138.181], ['Gifu', '岐阜県', 35.4233, 136.7607],
  ['Shizuoka', '静岡県', 34.9756, 138.3828], ['Aichi', '愛知県', 35.1815, 136.9066], ['Mie', '三重県', 34.7303, 136.5086],
  ['Shiga', '滋賀県', 35.0045, 135.8686], ['Kyoto', '京都府', 35.0116, 135.7681], ['Osaka', '大阪府', 34.6937, 135.5023],
  ['Hyogo', '兵庫県', 34.6913, 135.183], ['Nara', '奈良県', 34.6851, 135.8048], ['Wakayama', '和歌山県', 34.226, 135.1675],
  ['Tottori', '鳥取県', 35.5036, 134.2383], ['Shimane', '島根県', 35.4723, 133.0505], ['Okayama', '岡山県', 34.6551, 133.9195],
  ['Hiroshima', '広島県', 34.3853, 132.4553], ['Yamaguchi', '山口県', 34.1861, 131.4705], ['Tokushima', '徳島県', 34.0658, 134.5594],
  ['Kagawa', '香川県', 34.3401, 134.0433], ['Ehime', '愛媛県', 33.8416, 132.7657], ['Kochi', '高知県', 33.5597, 133.5311],
  ['Fukuoka', '福岡県', 33.5904, 130.4017], ['Saga', '佐賀県', 33.2494, 130.2998], ['Nagasaki', '長崎県', 32.7448, 129.8737],
  ['Kumamoto', '熊本県', 32.7898, 130.7417], ['Oita', '大分県', 33.2382, 131.6126], ['Miyazaki', '宮崎県', 31.9111, 131.4239],
  ['Kagoshima', '鹿児島県', 31.5966, 130.5571], ['Okinawa', '沖縄県', 26.2124, 127.6809],
].map(([id, kanji, lat, lng]) => ({ id, kanji, lat, lng }));

const SURNAMES = ['山田', '佐藤', '鈴木', '高橋', '田中', '伊藤', '渡辺', '中村', '小林', '加藤', '吉田', '松本', '井上', '木村', '林', '清水', '山口', '森', '池田', '橋本', '石川', '前田', '藤田', '岡田', '後藤', '長谷川', '村上', '近藤', '坂本', '遠藤'];
const TRADE = ['運送', '運輸', '物流', '急便', 'ロジスティクス', 'トランスポート', '輸送', '通運', '陸運', 'エクスプレス'];
const FORMS = [(n) => `${n}株式会社`, (n) => `株式会社${n}`, (n) => `有限会社${n}`, (n) => `${n}合同会社`];

// Licences as the platform's posting form sends them (lic_junchugata, lic_tokushu and
// lic_forklift are that form's spellings); `typed` is what a company writes by hand instead.
const VEHICLES = [
  { vehicle: '2tトラック', licences: ['lic_junchugata'], typed: '準中型免許', min: 220_000, max: 290_000, subcategory: 'delivery_local' },
  { vehicle: '4tトラック', licences: ['lic_chugata'], typed: '中型免許', min: 250_000, max: 330_000, subcategory: 'route_delivery' },
  { vehicle: '10tトラック', licences: ['lic_oogata'], typed: '大型免許', min: 300_000, max: 420_000, subcategory: 'long_haul_truck' },
  { vehicle: 'トレーラー', licences: ['lic_oogata', 'lic_kenin'], typed: 'けん引', min: 340_000, max: 480_000, subcategory: 'container_trailer' },
  { vehicle: 'ダンプ', licences: ['lic_oogata'], typed: '大型', min: 290_000, max: 380_000, subcategory: 'heavy_equipment_driver' },
  { vehicle: '路線バス', licences: ['lic_oogata_nishu'], typed: '大型二種', min: 270_000, max: 360_000, subcategory: 'driver_bus' },
  { vehicle: 'タクシー', licences: ['lic_futsu_nishu'], typed: '普通二種免許', min: 230_000, max: 400_000, subcategory: 'driver_taxi' },
  { vehicle: '軽バン', licences: ['lic_futsu'], typed: '普通免許', min: 200_000, max: 260_000, subcategory: 'delivery_keivan' },
];
const TRUCKS = new Set(['2tトラック', '4tトラック', '10tトラック', 'トレーラー', 'ダンプ', '軽バン']);
const WORK = ['地場配送', '中距離輸送', '長距離輸送', 'ルート配送', '幹線輸送', '冷凍・冷蔵輸送', '引越し', '建材配送'];
// Option keys as the platform stores them (the posting form's values).
const EMPLOYMENT = ['fulltime', 'fulltime', 'fulltime', 'contract', 'parttime'];
/** Shift key and the hours a company writes for it. */
const SHIFTS = [
  { hours: 'wh_day', workHours: ['8:00〜17:00', '9:00〜18:00', '10:00〜19:00', '7:00〜16:00'] },
  { hours: 'wh_night', workHours: ['21:00〜6:00', '22:00〜7:00', '1:00〜10:00', '17:00〜2:00'] },
  { hours: 'wh_shift', workHours: ['6:00〜15:00 / 15:00〜24:00', '交代制（日勤・夜勤）'] },
  { hours: 'wh_day', workHours: ['5:00〜14:00', '6:00〜15:00'] },
];
const SCHOOL_SUFFIX = ['自動車学校', '自動車教習所', 'ドライビングスクール', 'モータースクール'];
const COURSE_SETS = [['普通', '準中型'], ['中型', '大型'], ['大型', 'けん引'], ['大型二種', '普通二種'], ['普通', '中型', '大型', 'けん引'], ['外免切替', '普通']];
const LANGS = ['en', 'vi', 'ne', 'zh', 'uz', 'ru'];

const EPOCH_MS = Date.parse('2026-12-01T00:00:00.000Z');
const pick = (random, list) => list[Math.floor(random() * list.length)];
const roundTo = (value, step) => Math.round(value / step) * step;
const yen = (n) => `¥${n.toLocaleString('ja-JP')}`;

function placeIn(random, prefecture) {
  const key = prefecture.id.toLowerCase();
  const cities = PLACES.municipalities[key] ?? [];
  const lines = PLACES.lines[key] ?? [];
  const city = cities.length ? pick(random, cities).kanji : prefecture.kanji;
  const line = lines.length ? pick(random, lines) : null;
  const station = line && line.stations.length ? pick(random, line.stations) : null;
  const base = station ?? prefecture;
  // A few hundred metres from the station: never the station itself, never the prefecture seat.
  const lat = Number((base.lat + (random() - 0.5) * 0.02 + 0.001).toFixed(5));
  const lng = Number((base.lng + (random() - 0.5) * 0.02 + 0.001).toFixed(5));
  const town = `${1 + Math.floor(random() * 5)}丁目${1 + Math.floor(random() * 30)}-${1 + Math.floor(random() * 20)}`;
  return {
    city,
    town,
    lat,
    lng,
    trainLine: line?.name ?? '',
    // Written both ways, as owners do: with and without the 駅.
    nearestStation: station ? (random() < 0.7 ? station.name : station.name.replace(/駅$/, '')) : '',
    walkMinutes: station ? 1 + Math.floor(random() * 25) : null,
  };
}

function prefectureFor(random, i) {
  // Every prefecture gets its share first; the rest lean towards the big logistics regions.
  if (i < PREFECTURE_TABLE.length * 8) return PREFECTURE_TABLE[i % PREFECTURE_TABLE.length];
  const heavy = ['Tokyo', 'Osaka', 'Aichi', 'Kanagawa', 'Saitama', 'Chiba', 'Fukuoka', 'Hyogo', 'Shizuoka', 'Hokkaido'];
  if (random() < 0.55) {
    const id = pick(random, heavy);
    return PREFECTURE_TABLE.find((p) => p.id === id);
  }
  return pick(random, PREFECTURE_TABLE);
}

const COMPANY_COUNT = 180;

/** The demo companies: id, name, e-mail. The first is the demo logistics account. */
export function demoCompanies() {
  const random = seededRandom(20261010);
  const companies = [{ id: 'usr_demo_logistics', name: '東和ロジスティクス株式会社' }];
  const seen = new Set(companies.map((c) => c.name));
  while (companies.length < COMPANY_COUNT) {
    const name = pick(random, FORMS)(`${pick(random, SURNAMES)}${pick(random, TRADE)}`);
    if (seen.has(name)) continue;
    seen.add(name);
    companies.push({ id: `usr_co_${String(companies.length).padStart(3, '0')}`, name });
  }
  return companies;
}

/** One share of the jobs: `draw() < share`. */
const weighted = (random, table) => {
  let roll = random();
  for (const [value, share] of table) {
    if (roll < share) return value;
    roll -= share;
  }
  return table[table.length - 1][0];
};

const AGENCIES = [
  { agencyName: '株式会社グローバル人材サポート', licenseNumber: '13-ユ-312045' },
  { agencyName: 'アジア・ドライバーズ・キャリア株式会社', licenseNumber: '27-ユ-301877' },
  { agencyName: '東海外国人材センター株式会社', licenseNumber: '23-ユ-300912' },
];
const TRACKS = { C: 'TRACK_C_JP_READY', B: 'TRACK_B_IN_JP_CONVERT', A: 'TRACK_A_OVERSEAS_SSW' };

/**
 * What a job offers, in the platform's formats, from a stream of its own so the places, titles
 * and pay of the older demo data stay as they were.
 */
function conditionsFor(traits, kind, employment) {
  const international = employment !== 'parttime' && traits() < 0.25;
  const lanes = international ? ['C', 'B', 'A'] : traits() < 0.3 ? ['C', 'B'] : [];
  const agency = traits() < 0.1;
  const verifiedAuthor = traits() < 0.45;
  const licences = [...kind.licences];
  if (TRUCKS.has(kind.vehicle) && kind.vehicle !== '軽バン' && traits() < 0.18) licences.push('lic_forklift');
  if (kind.vehicle === 'ダンプ' && traits() < 0.3) licences.push('lic_tokushu');
  const loading = TRUCKS.has(kind.vehicle) ? weighted(traits, [['pallet', 0.3], ['forklift', 0.2], ['hand', 0.2], ['', 0.3]]) : '';
  const highway = weighted(traits, [[true, 0.35], [false, 0.15], [undefined, 0.5]]);
  const signOn = traits() < 0.06;
  const notes = [];
  if (lanes.length) notes.push('特定技能の方の応募も歓迎します。');
  const weekly = traits() < 0.12;
  if (weekly) notes.push('週払い可。');
  if (traits() < 0.15) notes.push('完全週休2日制。');
  const record = {
    // Most companies pick keys on the form; a few type the licence by hand.
    licenses: traits() < 0.06 ? [kind.typed] : licences,
    isInternational: international,
    acceptedSswLanes: lanes,
    allowedTracks: lanes.map((lane) => TRACKS[lane]),
    foreigners: weighted(traits, [['foreigners_visa', 0.3], ['foreigners_visa_renew', 0.1], ['foreigners_ok', 0.35], ['foreigners_n4', 0.15], ['foreigners_n3', 0.1]]),
    bonus: signOn ? 'bonus_signon' : weighted(traits, [['bonus_2', 0.4], ['bonus_1', 0.15], ['bonus_performance', 0.1], ['bonus_none', 0.35]]),
    insurance: weighted(traits, [['insurance_full', 0.85], ['insurance_employment', 0.1], ['insurance_none', 0.05]]),
    dayOff: weighted(traits, [['do_weekend', 0.3], ['do_2days', 0.35], ['do_1day', 0.2], ['do_other', 0.15]]),
    duration: weighted(traits, [['long', 0.85], ['short_1m', 0.07], ['short_1w', 0.04], ['single_day', 0.04]]),
    ...(weekly ? { payType: 'weekly' } : {}),
    transportPaid: traits() < 0.6,
    hasPaidLeave: traits() < 0.7,
    hasNavi: traits() < 0.4,
    hasCamera: traits() < 0.35,
    dedicatedTruck: TRUCKS.has(kind.vehicle) && traits() < 0.25,
    promotion: employment !== 'fulltime' && traits() < 0.35,
    ...(highway === undefined ? {} : { highwayOk: highway }),
    ...(loading ? { loadingMethod: loading } : {}),
    ...((kind.vehicle === '2tトラック' || kind.vehicle === '軽バン') && traits() < 0.4 ? { truckType: 'AT車' } : {}),
    ...(signOn ? { retentionBenefit: '入社1年後に定着支援金10万円' } : {}),
    ...(traits() < 0.15 ? { hasShoukai: true, shoukaiFee: 30_000 + Math.floor(traits() * 8) * 10_000, shoukaiConditions: '入社後3か月勤務で支給' } : {}),
    authorVerified: verifiedAuthor,
    ...(verifiedAuthor && traits() < 0.5 ? { isContractVerified: true } : {}),
  };
  if (agency) {
    Object.assign(record, { listingSource: 'agency', postedByRole: 'agency', agencyDisclosure: pick(traits, AGENCIES), agencyUserId: 'usr_demo_agency' });
  } else if (traits() < 0.2) {
    Object.assign(record, { acceptsAgencyPitches: true, maxAgencyFeeYen: 100_000 + Math.floor(traits() * 4) * 50_000 });
  }
  return { record, notes };
}

export function generateJobs(count = 2000, seed = 20261001) {
  const random = seededRandom(seed);
  const traits = seededRandom(seed ^ 0x5bd1e995);
  const companies = demoCompanies();
  return Array.from({ length: count }, (_, i) => {
    const prefecture = prefectureFor(random, i);
    const place = placeIn(random, prefecture);
    const kind = pick(random, VEHICLES);
    const work = pick(random, WORK);
    const company = i % 40 === 0 ? companies[0] : pick(random, companies);
    // Long-haul trailers and heavy trucks pay a premium at some companies.
    const premium = (kind.vehicle === 'トレーラー' || kind.vehicle === '10tトラック') && traits() < 0.25 ? 90_000 : 0;
    const min = roundTo(kind.min + random() * 30_000, 5_000) + premium;
    const max = roundTo(Math.max(min + 20_000, kind.max + premium + random() * 40_000), 5_000);
    const createdAt = new Date(EPOCH_MS - (count - i) * 3_600_000 - Math.floor(random() * 3_000_000)).toISOString();
    const daily = kind.vehicle === '軽バン' && random() < 0.5;
    const dayRate = roundTo(min / 21, 500);
    let employment = pick(random, EMPLOYMENT);
    const shift = pick(random, SHIFTS);
    // The draws the older data made for visas, housing and experience, kept in their place.
    random();
    const housing = random() < 0.4;
    const noExperienceOk = random() < 0.3;
    if (employment === 'fulltime') employment = weighted(traits, [['dispatch', 0.05], ['outsourcing', 0.05], ['intern', 0.01], ['fulltime', 0.89]]);
    const { record, notes } = conditionsFor(traits, kind, employment);
    return {
      id: `job_${String(i + 1).padStart(4, '0')}`,
      title: `${kind.vehicle}ドライバー（${work}）`,
      company: company.name,
      companyName: company.name,
      authorId: company.id,
      prefecture: prefecture.kanji,
      prefectureEn: prefecture.id,
      city: place.city,
      location: { prefecture: prefecture.kanji, city: place.city, addressLine: place.town, lat: place.lat, lng: place.lng },
      nearestStation: place.nearestStation,
      trainLine: place.trainLine,
      walkMinutes: place.walkMinutes,
      category: 'delivery_driver',
      subcategory: kind.subcategory,
      vehicleType: kind.vehicle,
      // A day rate is stated as one: its amounts are per day, as the posting form sends them.
      salary: daily ? `日給${yen(dayRate)}` : { min, max },
      salaryMin: daily ? dayRate : min,
      ...(daily ? {} : { salaryMax: max }),
      employmentType: employment,
      hours: shift.hours,
      workHours: pick(traits, shift.workHours),
      housing: housing ? pick(traits, ['housing_dorm', 'housing_dorm', 'housing_rent']) : 'housing_none',
      noExperienceOk,
      ...record,
      // Day-paid jobs say so; the weekly note of conditionsFor then only adds the payment rhythm.
      ...(daily ? { payType: 'daily' } : {}),
      description: `${place.city}を拠点に${work}を担当していただきます。${kind.typed.replace(/免許$/, '')}免許が必要です。外国籍の方も歓迎します。${notes.join('')}`,
      status: 'active',
      isActive: true,
      createdAt,
      publishedAt: createdAt,
      updatedAt: createdAt,
    };
  });
}

export function generateSchools(count = 300, seed = 20261002) {
  const random = seededRandom(seed);
  const names = new Set();
  return Array.from({ length: count }, (_, i) => {
    const prefecture = i < PREFECTURE_TABLE.length * 3 ? PREFECTURE_TABLE[i % PREFECTURE_TABLE.length] : prefectureFor(random, PREFECTURE_TABLE.length * 8 + i);
    const place = placeIn(random, prefecture);
    const stem = place.city.replace(/[市区町村]$/, '').replace(/^.+[市郡]/, '') || place.city;
    let name = `${stem}${pick(random, SCHOOL_SUFFIX)}`;
    if (names.has(name)) name = `${pick(random, ['中央', '第一', '北', '南', '東', '西'])}${name}`;
    if (names.has(name)) name = `${name}（${i + 1}）`;
    names.add(name);
    const courses = pick(random, COURSE_SETS);
    const createdAt = new Date(EPOCH_MS - (count - i) * 7_200_000).toISOString();
    const price = roundTo(180_000 + random() * 220_000, 10_000);
    return {
      id: `school_${String(i + 1).padStart(3, '0')}`,
      name,
      designated: random() < 0.85,
      authorId: i === 0 ? 'usr_demo_school' : `usr_school_${String(i).padStart(3, '0')}`,
      prefecture: prefecture.kanji,
      city: place.city,
      location: { prefecture: prefecture.kanji, city: place.city, addressLine: place.town, lat: place.lat, lng: place.lng },
      nearestStation: place.nearestStation,
      trainLine: place.trainLine,
      walkMinutes: place.walkMinutes,
      courses,
      licenses: courses.filter((c) => c !== '外免切替'),
      langs: ['ja', ...LANGS.filter(() => random() < 0.35)],
      price: `${yen(price)}〜`,
      priceFrom: price,
      description: `${prefecture.kanji}${place.city}の指定自動車教習所です。外国籍の方の入校も受け付けています。`,
      status: 'active',
      isActive: true,
      createdAt,
      updatedAt: createdAt,
    };
  });
}
