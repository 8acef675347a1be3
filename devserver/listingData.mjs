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

const VEHICLES = [
  { vehicle: '2tトラック', licence: '準中型', min: 220_000, max: 290_000, category: 'delivery_driver' },
  { vehicle: '4tトラック', licence: '中型', min: 250_000, max: 330_000, category: 'delivery_driver' },
  { vehicle: '10tトラック', licence: '大型', min: 300_000, max: 420_000, category: 'long_haul_driver' },
  { vehicle: 'トレーラー', licence: 'けん引', min: 340_000, max: 480_000, category: 'trailer_driver' },
  { vehicle: 'ダンプ', licence: '大型', min: 290_000, max: 380_000, category: 'dump_driver' },
  { vehicle: '路線バス', licence: '大型二種', min: 270_000, max: 360_000, category: 'bus_driver' },
  { vehicle: 'タクシー', licence: '普通二種', min: 230_000, max: 400_000, category: 'taxi_driver' },
  { vehicle: '軽バン', licence: '普通', min: 200_000, max: 260_000, category: 'delivery_driver' },
];
const WORK = ['地場配送', '中距離輸送', '長距離輸送', 'ルート配送', '幹線輸送', '冷凍・冷蔵輸送', '引越し', '建材配送'];
const EMPLOYMENT = ['正社員', '正社員', '正社員', '契約社員', 'アルバイト・パート'];
const SHIFTS = ['日勤', '夜勤', '日勤・夜勤', '早朝'];
const VISAS = [['特定技能'], ['特定技能', '技術・人文知識・国際業務'], ['永住者', '定住者', '日本人の配偶者等']];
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

export function generateJobs(count = 2000, seed = 20261001) {
  const random = seededRandom(seed);
  const companies = demoCompanies();
  return Array.from({ length: count }, (_, i) => {
    const prefecture = prefectureFor(random, i);
    const place = placeIn(random, prefecture);
    const kind = pick(random, VEHICLES);
    const work = pick(random, WORK);
    const company = i % 40 === 0 ? companies[0] : pick(random, companies);
    const min = roundTo(kind.min + random() * 30_000, 5_000);
    const max = roundTo(Math.max(min + 20_000, kind.max + random() * 40_000), 5_000);
    const createdAt = new Date(EPOCH_MS - (count - i) * 3_600_000 - Math.floor(random() * 3_000_000)).toISOString();
    const daily = kind.vehicle === '軽バン' && random() < 0.5;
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
      category: kind.category,
      vehicleType: kind.vehicle,
      licenses: [kind.licence],
      salary: daily ? `日給${yen(roundTo(min / 21, 500))}` : { min, max },
      salaryMin: min,
      salaryMax: max,
      employmentType: pick(random, EMPLOYMENT),
      workShift: pick(random, SHIFTS),
      visaSupport: pick(random, VISAS),
      housing: random() < 0.4 ? '寮あり' : '',
      noExperienceOk: random() < 0.3,
      socialInsurance: true,
      description: `${place.city}を拠点に${work}を担当していただきます。${kind.licence}免許が必要です。外国籍の方も歓迎します。`,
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
