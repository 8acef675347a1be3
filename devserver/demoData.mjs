// Demo data for the stand-in server, made the same way on every machine: a seeded generator
// picks from fixed tables, so two fresh data folders hold identical records.

import { generateJobs, generateSchools, seededRandom } from './listingData.mjs';

const dayIso = (base, days) => new Date(Date.parse(base) + days * 86_400_000).toISOString();

const EPOCH = '2026-10-01T00:00:00.000Z';

/** 2,000 jobs over all 47 prefectures (listingData.mjs). */
export const demoJobs = () => generateJobs();

/** 300 driving schools over all 47 prefectures (listingData.mjs). */
export const demoSchools = () => generateSchools();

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

/**
 * The demo notifications: application news and an agency pitch for the demo driver, one read
 * already, and an announcement for everyone. Ids carry the platform's prefixes ("ntf" for
 * personal, "unt" for broadcasts).
 */
export function demoNotifications() {
  return [
    {
      id: 'ntf_demo_0001', userId: 'usr_demo_driver', type: 'personal', kind: 'application.accepted',
      title: '応募が承認されました', body: '東和ロジスティクス株式会社があなたの応募を承認しました。',
      params: { companyName: '東和ロジスティクス株式会社' }, url: '/?tab=profile&subPage=applications', createdAt: dayIso(EPOCH, 40),
    },
    {
      id: 'ntf_demo_0002', userId: 'usr_demo_driver', type: 'personal', kind: 'agency_pitch.received',
      title: '登録支援機関からの提案', body: 'さくら人材サポート株式会社から提案が届きました。', dedupeKey: 'agency_pitch:demo_0002',
      params: {}, createdAt: dayIso(EPOCH, 38),
    },
    {
      id: 'ntf_demo_0003', userId: 'usr_demo_driver', type: 'personal', kind: 'interview.scheduled',
      title: '面接のご案内', body: '12月5日 10:00 からオンライン面接が予定されています。',
      params: {}, createdAt: dayIso(EPOCH, 30), readAt: dayIso(EPOCH, 31),
    },
    {
      id: 'unt_demo_0001', userId: null, type: 'broadcast', lang: 'all',
      title: 'Tenvo デスクトップ版のお知らせ', body: 'デスクトップでも通知を受け取れるようになりました。', createdAt: dayIso(EPOCH, 35),
    },
  ];
}
