// Demo data for the stand-in server, made the same way on every machine: a seeded generator
// picks from fixed tables, so two fresh data folders hold identical records.

function seededRandom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const PLACES = [
  { prefecture: '愛知県', prefectureEn: 'Aichi', city: '豊田市', lat: 35.0825, lng: 137.1563 },
  { prefecture: '愛知県', prefectureEn: 'Aichi', city: '小牧市', lat: 35.2908, lng: 136.9121 },
  { prefecture: '大阪府', prefectureEn: 'Osaka', city: '堺市', lat: 34.5733, lng: 135.4828 },
  { prefecture: '埼玉県', prefectureEn: 'Saitama', city: '川口市', lat: 35.8077, lng: 139.7241 },
  { prefecture: '千葉県', prefectureEn: 'Chiba', city: '市川市', lat: 35.7219, lng: 139.9311 },
  { prefecture: '神奈川県', prefectureEn: 'Kanagawa', city: '厚木市', lat: 35.4432, lng: 139.3625 },
  { prefecture: '福岡県', prefectureEn: 'Fukuoka', city: '北九州市', lat: 33.8834, lng: 130.8752 },
  { prefecture: '静岡県', prefectureEn: 'Shizuoka', city: '浜松市', lat: 34.7108, lng: 137.7261 },
  { prefecture: '群馬県', prefectureEn: 'Gunma', city: '太田市', lat: 36.2912, lng: 139.3754 },
  { prefecture: '北海道', prefectureEn: 'Hokkaido', city: '苫小牧市', lat: 42.6342, lng: 141.6055 },
];

const COMPANIES = [
  '東和ロジスティクス株式会社',
  '中部トランスライン株式会社',
  '有限会社さくら運輸',
  '北斗物流株式会社',
  '株式会社みなと配送',
  '関東ハイウェイ輸送株式会社',
];

const VEHICLES = [
  { vehicle: '4tトラック', licence: '中型', salaryMin: 260_000, salaryMax: 330_000 },
  { vehicle: '10tトラック', licence: '大型', salaryMin: 320_000, salaryMax: 420_000 },
  { vehicle: 'トレーラー', licence: '牽引', salaryMin: 360_000, salaryMax: 480_000 },
  { vehicle: '2tトラック', licence: '準中型', salaryMin: 230_000, salaryMax: 290_000 },
  { vehicle: '路線バス', licence: '大型二種', salaryMin: 280_000, salaryMax: 360_000 },
  { vehicle: 'タクシー', licence: '普通二種', salaryMin: 250_000, salaryMax: 400_000 },
];

const WORK = ['地場配送', '中距離輸送', '長距離輸送', 'ルート配送', '幹線輸送'];

const SCHOOLS = [
  '豊田中央自動車学校',
  '堺ドライビングスクール',
  '川口自動車教習所',
  '厚木モータースクール',
  '北九州自動車学校',
  '浜松ドライバーズアカデミー',
  '太田自動車教習所',
  '苫小牧ドライビングスクール',
];

const pick = (random, list) => list[Math.floor(random() * list.length)];
const roundTo = (value, step) => Math.round(value / step) * step;
const dayIso = (base, days) => new Date(Date.parse(base) + days * 86_400_000).toISOString();

const EPOCH = '2026-10-01T00:00:00.000Z';

export function demoJobs() {
  const random = seededRandom(20261001);
  return Array.from({ length: 24 }, (_, i) => {
    const place = pick(random, PLACES);
    const kind = pick(random, VEHICLES);
    const work = pick(random, WORK);
    const min = roundTo(kind.salaryMin + random() * 20_000, 5_000);
    const max = roundTo(kind.salaryMax + random() * 30_000, 5_000);
    return {
      id: `job_${String(i + 1).padStart(3, '0')}`,
      title: `${kind.vehicle}ドライバー（${work}）`,
      companyName: pick(random, COMPANIES),
      prefecture: place.prefecture,
      prefectureEn: place.prefectureEn,
      city: place.city,
      location: { lat: place.lat, lng: place.lng },
      vehicleType: kind.vehicle,
      licenceRequired: kind.licence,
      salaryMin: min,
      salaryMax: max,
      salary: `月給 ¥${min.toLocaleString('ja-JP')}〜¥${max.toLocaleString('ja-JP')}`,
      visaSupport: random() < 0.6 ? ['特定技能', '技術・人文知識・国際業務'] : ['特定技能'],
      housing: random() < 0.5,
      status: 'active',
      createdAt: dayIso(EPOCH, i * 2),
    };
  });
}

export function demoSchools() {
  const random = seededRandom(20261002);
  return SCHOOLS.map((name, i) => {
    const place = PLACES.find((p) => name.startsWith(p.city.replace('市', ''))) ?? PLACES[i % PLACES.length];
    return {
      id: `school_${String(i + 1).padStart(3, '0')}`,
      name,
      designated: true,
      prefecture: place.prefecture,
      city: place.city,
      location: { lat: place.lat, lng: place.lng },
      courses: ['大型', '中型', '牽引', '外免切替'].filter(() => random() < 0.75),
      foreignLanguageSupport: ['en', ...(random() < 0.5 ? ['vi'] : []), ...(random() < 0.4 ? ['ne'] : [])],
      priceFrom: roundTo(180_000 + random() * 200_000, 10_000),
      createdAt: dayIso(EPOCH, i),
    };
  });
}

export function demoContent() {
  return {
    flags: { jobs: true, academy: true, map: true, aiChat: true, voiceAI: true, referral: true, maintenance: false },
    content: {
      announcement: {
        id: 'ann_2026_year_end',
        level: 'info',
        message: {
          ja: '年末年始（12月29日〜1月3日）はサポート窓口の返信が遅くなります。',
          uz: 'Yangi yil bayramlarida (29-dekabr – 3-yanvar) qo‘llab-quvvatlash xizmati sekinroq javob beradi.',
          en: 'Support replies will be slower over the New Year holidays (29 December – 3 January).',
          ru: 'В новогодние праздники (29 декабря – 3 января) служба поддержки будет отвечать медленнее.',
          zh: '年末年初（12月29日至1月3日）期间，客服回复会有所延迟。',
          vi: 'Trong dịp nghỉ Tết Dương lịch (29/12 – 3/1), bộ phận hỗ trợ sẽ phản hồi chậm hơn.',
          ne: 'नयाँ वर्षको बिदामा (डिसेम्बर २९ – जनवरी ३) सहायता सेवाको जवाफ ढिलो हुनेछ।',
        },
      },
    },
  };
}

export function demoAppConfig(webOrigin) {
  // A public push key in the right form (65 bytes, uncompressed point); it signs nothing here.
  const key = Buffer.alloc(65);
  key[0] = 4;
  const random = seededRandom(20261003);
  for (let i = 1; i < key.length; i += 1) key[i] = Math.floor(random() * 256);
  const release = (latest, minSupported, store) => ({ latest, minSupported, storeUrl: store });
  return {
    vapidPublicKey: key.toString('base64url'),
    version: '1.3.0',
    minSupported: '1.0.0',
    platforms: {
      web: release('1.3.0', '1.0.0', `${webOrigin}/`),
      desktop: release('1.3.0', '1.1.0', `${webOrigin}/download`),
      linux: release('1.3.0', '1.1.0', `${webOrigin}/download/linux`),
      macos: release('1.3.0', '1.1.0', `${webOrigin}/download/macos`),
      windows: release('1.3.0', '1.1.0', `${webOrigin}/download/windows`),
      ios: release('1.3.0', '1.1.0', `${webOrigin}/download/ios`),
      android: release('1.3.0', '1.1.0', `${webOrigin}/download/android`),
    },
  };
}

const DEMO_DOMAIN = 'demo.tenvo.example';

/**
 * The demo accounts, one per kind of user, plus a suspended and a disabled one. They all share
 * the demo password (a setting); `status`, `until` and `reason` describe the account's standing.
 */
export function demoUsers() {
  const createdAt = dayIso(EPOCH, -30);
  const person = (id, local, fullName, profile = {}, standing = {}) => ({
    id,
    email: `${local}@${DEMO_DOMAIN}`,
    role: 'driver',
    fullName,
    companyName: '',
    phone: '090-0000-0000',
    avatar: '',
    profileData: { fullName, email: `${local}@${DEMO_DOMAIN}`, nationality: 'Uzbekistan', visaStatus: '特定技能', ...profile },
    verification: { status: 'none', eligible: false, missing: [], requestedAt: null },
    deletion: null,
    createdAt,
    status: 'active',
    until: null,
    reason: null,
    ...standing,
  });
  const organisation = (id, local, role, companyType, companyName, profile = {}) => ({
    id,
    email: `${local}@${DEMO_DOMAIN}`,
    role,
    fullName: companyName,
    companyName,
    phone: '052-000-0000',
    avatar: '',
    profileData: { fullName: companyName, companyName, email: `${local}@${DEMO_DOMAIN}`, ...(companyType ? { companyType } : {}), ...profile },
    verification: { status: 'none', eligible: true, missing: ['corporateNumber'], requestedAt: null },
    deletion: null,
    createdAt,
    status: 'active',
    until: null,
    reason: null,
  });
  return [
    person('usr_demo_driver', 'driver', 'Aziz Karimov', { residenceCountry: 'JP', postalCode: '4710025' }),
    organisation('usr_demo_logistics', 'logistics', 'company', 'logistics', '東和ロジスティクス株式会社', { companyPrefecture: 'Aichi', companyCity: '豊田市' }),
    organisation('usr_demo_school', 'school', 'company', 'driving_school', '豊田中央自動車学校', { schoolAccreditation: 'designated', schoolCourses: ['大型', '中型'] }),
    organisation('usr_demo_service', 'service', 'company', 'auto_service', '浜松オートサービス株式会社', { supportedVehicleClasses: ['truck'] }),
    organisation('usr_demo_agency', 'agency', 'agency', null, 'さくら人材サポート株式会社', {
      agencyProfile: { agencyName: 'さくら人材サポート株式会社', agencySubTypes: ['placement', 'rso'], verifiedByAdmin: true },
    }),
    person('usr_demo_suspended', 'suspended', 'Bekzod Tursunov', {}, {
      status: 'suspended',
      until: '2099-12-31T00:00:00.000Z',
      reason: 'Repeatedly missed interviews without notice',
    }),
    person('usr_demo_disabled', 'disabled', 'Dilshod Rahimov', {}, { status: 'disabled', reason: 'Account closed by the operator' }),
  ];
}
