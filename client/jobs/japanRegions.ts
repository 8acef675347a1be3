import { type PlaceLanguage } from './placeLanguage';

export type RegionId = 'kanto' | 'kansai' | 'chubu' | 'kyushu_okinawa' | 'hokkaido' | 'tohoku' | 'chugoku' | 'shikoku';

export interface Region {
  readonly id: RegionId;
  readonly name: string;
  readonly uz: string;
  readonly en: string;
}

/** The eight regions, in the order pickers show them. */
export const REGIONS: readonly Region[] = [
  { id: 'kanto', name: '関東地方 (Kanto)', uz: 'Kanto Hududi', en: 'Kanto Region' },
  { id: 'kansai', name: '関西・近畿地方 (Kansai)', uz: 'Kansai / Kinki Hududi', en: 'Kansai Region' },
  { id: 'chubu', name: '中部地方 (Chubu / Tokai)', uz: 'Chubu / Tokai Hududi', en: 'Chubu Region' },
  { id: 'kyushu_okinawa', name: '九州・沖縄地方 (Kyushu / Okinawa)', uz: 'Kyushu va Okinava', en: 'Kyushu & Okinawa Region' },
  { id: 'hokkaido', name: '北海道 (Hokkaido)', uz: 'Hokkaydo Hududi', en: 'Hokkaido Region' },
  { id: 'tohoku', name: '東北地方 (Tohoku)', uz: 'Tohoku Hududi', en: 'Tohoku Region' },
  { id: 'chugoku', name: '中国地方 (Chugoku)', uz: 'Chugoku Hududi', en: 'Chugoku Region' },
  { id: 'shikoku', name: '四国地方 (Shikoku)', uz: 'Shikoku Hududi', en: 'Shikoku Region' },
];

export interface PrefectureRecord extends Readonly<Record<PlaceLanguage, string>> {
  /** The value stored in listings and filters; its lower-case form keys every other table. */
  readonly id: string;
  readonly region: RegionId;
  /** The seat whose point is the prefecture's centre. */
  readonly capital: string;
  readonly lat: number;
  readonly lng: number;
  /** Accepted on look-up, never shown: "兵庫県 (Hyogo / Kobe)". */
  readonly label: string;
  /** Accepted on look-up, never shown: the other Uzbek spelling. */
  readonly uzAlt: string;
}

/** The 47 prefectures in region order: the school picker's order and address detection's. */
export const PREFECTURES: readonly PrefectureRecord[] = [
  { id: 'Tokyo', ja: '東京都', en: 'Tokyo', uz: 'Tokio', ru: 'Токио', zh: '东京都', vi: 'Tokyo', ne: 'टोकियो', region: 'kanto', capital: '新宿区', lat: 35.6895, lng: 139.6917, label: '東京都 (Tokyo)', uzAlt: 'Tokio' },
  { id: 'Kanagawa', ja: '神奈川県', en: 'Kanagawa', uz: 'Kanagava', ru: 'Канагава', zh: '神奈川县', vi: 'Kanagawa', ne: 'कानागावा', region: 'kanto', capital: '横浜市', lat: 35.4478, lng: 139.6425, label: '神奈川県 (Kanagawa / Yokohama)', uzAlt: 'Kanagava' },
  { id: 'Saitama', ja: '埼玉県', en: 'Saitama', uz: 'Saytama', ru: 'Сайтама', zh: '埼玉县', vi: 'Saitama', ne: 'साइतामा', region: 'kanto', capital: 'さいたま市', lat: 35.8617, lng: 139.6455, label: '埼玉県 (Saitama)', uzAlt: 'Saytama' },
  { id: 'Chiba', ja: '千葉県', en: 'Chiba', uz: 'Chiba', ru: 'Тиба', zh: '千叶县', vi: 'Chiba', ne: 'चिबा', region: 'kanto', capital: '千葉市', lat: 35.6074, lng: 140.1065, label: '千葉県 (Chiba)', uzAlt: 'Chiba' },
  { id: 'Ibaraki', ja: '茨城県', en: 'Ibaraki', uz: 'Ibaraki', ru: 'Ибараки', zh: '茨城县', vi: 'Ibaraki', ne: 'इबाराकी', region: 'kanto', capital: '水戸市', lat: 36.3418, lng: 140.4468, label: '茨城県 (Ibaraki)', uzAlt: 'Ibaraki' },
  { id: 'Tochigi', ja: '栃木県', en: 'Tochigi', uz: 'Tochigi', ru: 'Тотиги', zh: '枥木县', vi: 'Tochigi', ne: 'तोचिगी', region: 'kanto', capital: '宇都宮市', lat: 36.5657, lng: 139.8836, label: '栃木県 (Tochigi)', uzAlt: 'Tochigi' },
  { id: 'Gunma', ja: '群馬県', en: 'Gunma', uz: 'Gunma', ru: 'Гумма', zh: '群马县', vi: 'Gunma', ne: 'गुन्मा', region: 'kanto', capital: '前橋市', lat: 36.3911, lng: 139.0608, label: '群馬県 (Gunma)', uzAlt: 'Gunma' },
  { id: 'Osaka', ja: '大阪府', en: 'Osaka', uz: 'Osaka', ru: 'Осака', zh: '大阪府', vi: 'Osaka', ne: 'ओसाका', region: 'kansai', capital: '大阪市', lat: 34.6937, lng: 135.5023, label: '大阪府 (Osaka)', uzAlt: 'Osaka' },
  { id: 'Kyoto', ja: '京都府', en: 'Kyoto', uz: 'Kioto', ru: 'Киото', zh: '京都府', vi: 'Kyoto', ne: 'क्योटो', region: 'kansai', capital: '京都市', lat: 35.0116, lng: 135.7681, label: '京都府 (Kyoto)', uzAlt: 'Kioto' },
  { id: 'Hyogo', ja: '兵庫県', en: 'Hyogo', uz: 'Xyogo', ru: 'Хёго', zh: '兵库县', vi: 'Hyogo', ne: 'ह्योगो', region: 'kansai', capital: '神戸市', lat: 34.6913, lng: 135.183, label: '兵庫県 (Hyogo / Kobe)', uzAlt: 'Xyogo (Kobe)' },
  { id: 'Shiga', ja: '滋賀県', en: 'Shiga', uz: 'Shiga', ru: 'Сига', zh: '滋贺县', vi: 'Shiga', ne: 'शिगा', region: 'kansai', capital: '大津市', lat: 35.0045, lng: 135.8686, label: '滋賀県 (Shiga)', uzAlt: 'Shiga' },
  { id: 'Nara', ja: '奈良県', en: 'Nara', uz: 'Nara', ru: 'Нара', zh: '奈良县', vi: 'Nara', ne: 'नारा', region: 'kansai', capital: '奈良市', lat: 34.6851, lng: 135.8048, label: '奈良県 (Nara)', uzAlt: 'Nara' },
  { id: 'Wakayama', ja: '和歌山県', en: 'Wakayama', uz: 'Vakayama', ru: 'Вакаяма', zh: '和歌山县', vi: 'Wakayama', ne: 'वाकायामा', region: 'kansai', capital: '和歌山市', lat: 34.226, lng: 135.1675, label: '和歌山県 (Wakayama)', uzAlt: 'Vakayama' },
  { id: 'Mie', ja: '三重県', en: 'Mie', uz: 'Mie', ru: 'Миэ', zh: '三重县', vi: 'Mie', ne: 'मिए', region: 'kansai', capital: '津市', lat: 34.7303, lng: 136.5086, label: '三重県 (Mie)', uzAlt: 'Mie' },
  { id: 'Aichi', ja: '愛知県', en: 'Aichi', uz: 'Aichi', ru: 'Айти', zh: '爱知县', vi: 'Aichi', ne: 'आइची', region: 'chubu', capital: '名古屋市', lat: 35.1815, lng: 136.9066, label: '愛知県 (Aichi / Nagoya)', uzAlt: 'Aichi (Nagoya)' },
  { id: 'Shizuoka', ja: '静岡県', en: 'Shizuoka', uz: 'Shizuoka', ru: 'Сидзуока', zh: '静冈县', vi: 'Shizuoka', ne: 'शिजुओका', region: 'chubu', capital: '静岡市', lat: 34.9756, lng: 138.3828, label: '静岡県 (Shizuoka)', uzAlt: 'Shizuoka' },
  { id: 'Gifu', ja: '岐阜県', en: 'Gifu', uz: 'Gifu', ru: 'Гифу', zh: '岐阜县', vi: 'Gifu', ne: 'गिफु', region: 'chubu', capital: '岐阜市', lat: 35.4233, lng: 136.7607, label: '岐阜県 (Gifu)', uzAlt: 'Gifu' },
  { id: 'Nagano', ja: '長野県', en: 'Nagano', uz: 'Nagano', ru: 'Нагано', zh: '长野县', vi: 'Nagano', ne: 'नागानो', region: 'chubu', capital: '長野市', lat: 36.6513, lng: 138.181, label: '長野県 (Nagano)', uzAlt: 'Nagano' },
  { id: 'Yamanashi', ja: '山梨県', en: 'Yamanashi', uz: 'Yamanashi', ru: 'Яманаси', zh: '山梨县', vi: 'Yamanashi', ne: 'यामानाशी', region: 'chubu', capital: '甲府市', lat: 35.6642, lng: 138.5684, label: '山梨県 (Yamanashi)', uzAlt: 'Yamanashi' },
  { id: 'Niigata', ja: '新潟県', en: 'Niigata', uz: 'Niigata', ru: 'Ниигата', zh: '新潟县', vi: 'Niigata', ne: 'निइगाता', region: 'chubu', capital: '新潟市', lat: 37.9026, lng: 139.0232, label: '新潟県 (Niigata)', uzAlt: 'Niigata' },
  { id: 'Toyama', ja: '富山県', en: 'Toyama', uz: 'Toyama', ru: 'Тояма', zh: '富山县', vi: 'Toyama', ne: 'तोयामा', region: 'chubu', capital: '富山市', lat: 36.6953, lng: 137.2113, label: '富山県 (Toyama)', uzAlt: 'Toyama' },
  { id: 'Ishikawa', ja: '石川県', en: 'Ishikawa', uz: 'Ishikava', ru: 'Исикава', zh: '石川县', vi: 'Ishikawa', ne: 'इशिकावा', region: 'chubu', capital: '金沢市', lat: 36.5947, lng: 136.6256, label: '石川県 (Ishikawa)', uzAlt: 'Ishikava' },
  { id: 'Fukui', ja: '福井県', en: 'Fukui', uz: 'Fukui', ru: 'Фукуи', zh: '福井县', vi: 'Fukui', ne: 'फुकुई', region: 'chubu', capital: '福井市', lat: 36.0652, lng: 136.2216, label: '福井県 (Fukui)', uzAlt: 'Fukui' },
  { id: 'Fukuoka', ja: '福岡県', en: 'Fukuoka', uz: 'Fukuoka', ru: 'Фукуока', zh: '福冈县', vi: 'Fukuoka', ne: 'फुकुओका', region: 'kyushu_okinawa', capital: '福岡市', lat: 33.5904, lng: 130.4017, label: '福岡県 (Fukuoka)', uzAlt: 'Fukuoka' },
  { id: 'Saga', ja: '佐賀県', en: 'Saga', uz: 'Saga', ru: 'Сага', zh: '佐贺县', vi: 'Saga', ne: 'सागा', region: 'kyushu_okinawa', capital: '佐賀市', lat: 33.2494, lng: 130.2998, label: '佐賀県 (Saga)', uzAlt: 'Saga' },
  { id: 'Nagasaki', ja: '長崎県', en: 'Nagasaki', uz: 'Nagasaki', ru: 'Нагасаки', zh: '长崎县', vi: 'Nagasaki', ne: 'नागासाकी', region: 'kyushu_okinawa', capital: '長崎市', lat: 32.7448, lng: 129.8737, label: '長崎県 (Nagasaki)', uzAlt: 'Nagasaki' },
  { id: 'Kumamoto', ja: '熊本県', en: 'Kumamoto', uz: 'Kumamoto', ru: 'Кумамото', zh: '熊本县', vi: 'Kumamoto', ne: 'कुमामोतो', region: 'kyushu_okinawa', capital: '熊本市', lat: 32.7898, lng: 130.7417, label: '熊本県 (Kumamoto)', uzAlt: 'Kumamoto' },
  { id: 'Oita', ja: '大分県', en: 'Oita', uz: 'Oita', ru: 'Оита', zh: '大分县', vi: 'Oita', ne: 'ओइता', region: 'kyushu_okinawa', capital: '大分市', lat: 33.2382, lng: 131.6126, label: '大分県 (Oita)', uzAlt: 'Oita' },
  { id: 'Miyazaki', ja: '宮崎県', en: 'Miyazaki', uz: 'Miyazaki', ru: 'Миядзаки', zh: '宫崎县', vi: 'Miyazaki', ne: 'मियाजाकी', region: 'kyushu_okinawa', capital: '宮崎市', lat: 31.9111, lng: 131.4239, label: '宮崎県 (Miyazaki)', uzAlt: 'Miyazaki' },
  { id: 'Kagoshima', ja: '鹿児島県', en: 'Kagoshima', uz: 'Kagoshima', ru: 'Кагосима', zh: '鹿儿岛县', vi: 'Kagoshima', ne: 'कागोशिमा', region: 'kyushu_okinawa', capital: '鹿児島市', lat: 31.5966, lng: 130.5571, label: '鹿児島県 (Kagoshima)', uzAlt: 'Kagosima' },
  { id: 'Okinawa', ja: '沖縄県', en: 'Okinawa', uz: 'Okinava', ru: 'Окинава', zh: '冲绳县', vi: 'Okinawa', ne: 'ओकिनावा', region: 'kyushu_okinawa', capital: '那覇市', lat: 26.2124, lng: 127.6809, label: '沖縄県 (Okinawa)', uzAlt: 'Okinava' },
  { id: 'Hokkaido', ja: '北海道', en: 'Hokkaido', uz: 'Xokkaydo', ru: 'Хоккайдо', zh: '北海道', vi: 'Hokkaido', ne: 'होक्काइडो', region: 'hokkaido', capital: '札幌市', lat: 43.0642, lng: 141.3469, label: '北海道 (Hokkaido / Sapporo)', uzAlt: 'Hokkaydo' },
  { id: 'Miyagi', ja: '宮城県', en: 'Miyagi', uz: 'Miyagi', ru: 'Мияги', zh: '宫城县', vi: 'Miyagi', ne: 'मियागी', region: 'tohoku', capital: '仙台市', lat: 38.2688, lng: 140.8721, label: '宮城県 (Miyagi / Sendai)', uzAlt: 'Miyagi (Senday)' },
  { id: 'Fukushima', ja: '福島県', en: 'Fukushima', uz: 'Fukusima', ru: 'Фукусима', zh: '福岛县', vi: 'Fukushima', ne: 'फुकुशिमा', region: 'tohoku', capital: '福島市', lat: 37.7503, lng: 140.4676, label: '福島県 (Fukushima)', uzAlt: 'Fukushima' },
  { id: 'Aomori', ja: '青森県', en: 'Aomori', uz: 'Aomori', ru: 'Аомори', zh: '青森县', vi: 'Aomori', ne: 'आओमोरी', region: 'tohoku', capital: '青森市', lat: 40.8244, lng: 140.74, label: '青森県 (Aomori)', uzAlt: 'Aomori' },
  { id: 'Iwate', ja: '岩手県', en: 'Iwate', uz: 'Ivate', ru: 'Иватэ', zh: '岩手县', vi: 'Iwate', ne: 'इवाते', region: 'tohoku', capital: '盛岡市', lat: 39.7036, lng: 141.1527, label: '岩手県 (Iwate)', uzAlt: 'Ivate' },
  { id: 'Akita', ja: '秋田県', en: 'Akita', uz: 'Akita', ru: 'Акита', zh: '秋田县', vi: 'Akita', ne: 'आकिता', region: 'tohoku', capital: '秋田市', lat: 39.7186, lng: 140.1024, label: '秋田県 (Akita)', uzAlt: 'Akita' },
  { id: 'Yamagata', ja: '山形県', en: 'Yamagata', uz: 'Yamagata', ru: 'Ямагата', zh: '山形县', vi: 'Yamagata', ne: 'यामागाता', region: 'tohoku', capital: '山形市', lat: 38.2404, lng: 140.3636, label: '山形県 (Yamagata)', uzAlt: 'Yamagata' },
  { id: 'Hiroshima', ja: '広島県', en: 'Hiroshima', uz: 'Xirosima', ru: 'Хиросима', zh: '广岛县', vi: 'Hiroshima', ne: 'हिरोशिमा', region: 'chugoku', capital: '広島市', lat: 34.3853, lng: 132.4553, label: '広島県 (Hiroshima)', uzAlt: 'Xirosima' },
  { id: 'Okayama', ja: '岡山県', en: 'Okayama', uz: 'Okayama', ru: 'Окаяма', zh: '冈山县', vi: 'Okayama', ne: 'ओकायामा', region: 'chugoku', capital: '岡山市', lat: 34.6551, lng: 133.9195, label: '岡山県 (Okayama)', uzAlt: 'Okayama' },
  { id: 'Yamaguchi', ja: '山口県', en: 'Yamaguchi', uz: 'Yamaguchi', ru: 'Ямагути', zh: '山口县', vi: 'Yamaguchi', ne: 'यामागुची', region: 'chugoku', capital: '山口市', lat: 34.1861, lng: 131.4705, label: '山口県 (Yamaguchi)', uzAlt: 'Yamaguti' },
  { id: 'Tottori', ja: '鳥取県', en: 'Tottori', uz: 'Tottori', ru: 'Тоттори', zh: '鸟取县', vi: 'Tottori', ne: 'तोत्तोरी', region: 'chugoku', capital: '鳥取市', lat: 35.5036, lng: 134.2383, label: '鳥取県 (Tottori)', uzAlt: 'Tottori' },
  { id: 'Shimane', ja: '島根県', en: 'Shimane', uz: 'Shimane', ru: 'Симанэ', zh: '岛根县', vi: 'Shimane', ne: 'शिमाने', region: 'chugoku', capital: '松江市', lat: 35.4723, lng: 133.0505, label: '島根県 (Shimane)', uzAlt: 'Shimane' },
  { id: 'Kagawa', ja: '香川県', en: 'Kagawa', uz: 'Kagava', ru: 'Кагава', zh: '香川县', vi: 'Kagawa', ne: 'कागावा', region: 'shikoku', capital: '高松市', lat: 34.3401, lng: 134.0433, label: '香川県 (Kagawa)', uzAlt: 'Kagava' },
  { id: 'Ehime', ja: '愛媛県', en: 'Ehime', uz: 'Ehime', ru: 'Эхимэ', zh: '爱媛县', vi: 'Ehime', ne: 'एहिमे', region: 'shikoku', capital: '松山市', lat: 33.8416, lng: 132.7657, label: '愛媛県 (Ehime)', uzAlt: 'Exime' },
  { id: 'Tokushima', ja: '徳島県', en: 'Tokushima', uz: 'Tokushima', ru: 'Токусима', zh: '德岛县', vi: 'Tokushima', ne: 'तोकुशिमा', region: 'shikoku', capital: '徳島市', lat: 34.0658, lng: 134.5594, label: '徳島県 (Tokushima)', uzAlt: 'Tokusima' },
  { id: 'Kochi', ja: '高知県', en: 'Kochi', uz: 'Kochi', ru: 'Коти', zh: '高知县', vi: 'Kochi', ne: 'कोची', region: 'shikoku', capital: '高知市', lat: 33.5597, lng: 133.5311, label: '高知県 (Kochi)', uzAlt: 'Kochi' },
];

/** JIS prefecture-code order (Hokkaido 01 … Okinawa 47): the job feed picker's order. */
const JIS_ORDER = [
  'Hokkaido', 'Aomori', 'Iwate', 'Miyagi', 'Akita', 'Yamagata', 'Fukushima', 'Ibaraki', 'Tochigi', 'Gunma', 'Saitama',
  'Chiba', 'Tokyo', 'Kanagawa', 'Niigata', 'Toyama', 'Ishikawa', 'Fukui', 'Yamanashi', 'Nagano', 'Gifu', 'Shizuoka',
  'Aichi', 'Mie', 'Shiga', 'Kyoto', 'Osaka', 'Hyogo', 'Nara', 'Wakayama', 'Tottori', 'Shimane', 'Okayama', 'Hiroshima',
  'Yamaguchi', 'Tokushima', 'Kagawa', 'Ehime', 'Kochi', 'Fukuoka', 'Saga', 'Nagasaki', 'Kumamoto', 'Oita', 'Miyazaki',
  'Kagoshima', 'Okinawa',
] as const;

export interface FeedPrefectureOption {
  readonly id: string;
  /** The feed keys the Kyushu and Okinawa region "kyushu". */
  readonly region: Exclude<RegionId, 'kyushu_okinawa'> | 'kyushu';
}

export const FEED_PREFECTURES: readonly FeedPrefectureOption[] = JIS_ORDER.map((id) => {
  const region = PREFECTURES.find((p) => p.id === id)?.region ?? 'kanto';
  return { id, region: region === 'kyushu_okinawa' ? 'kyushu' : region };
});

/** The kanji without the final 都, 府 or 県 (北海道 stays whole). */
export function prefectureStem(kanji: string): string {
  return kanji === '北海道' ? kanji : kanji.replace(/[都府県]$/, '');
}

const BY_SPELLING: ReadonlyMap<string, PrefectureRecord> = (() => {
  const map = new Map<string, PrefectureRecord>();
  const put = (key: string, record: PrefectureRecord) => {
    const k = key.normalize('NFKC').trim();
    if (!k) return;
    if (!map.has(k)) map.set(k, record);
    if (!map.has(k.toLowerCase())) map.set(k.toLowerCase(), record);
  };
  for (const p of PREFECTURES) {
    for (const spelling of [p.id, p.ja, p.en, p.uz, p.ru, p.zh, p.vi, p.ne, p.label, p.uzAlt, prefectureStem(p.ja)]) put(spelling, p);
  }
  return map;
})();

/**
 * The prefecture any accepted spelling names (id in any case, kanji, kanji without suffix, a
 * display name, the bracketed label, the other Uzbek spelling), or null.
 */
export function findPrefecture(value: unknown): PrefectureRecord | null {
  if (typeof value !== 'string') return null;
  const key = value.normalize('NFKC').trim();
  if (!key) return null;
  return BY_SPELLING.get(key) ?? BY_SPELLING.get(key.toLowerCase()) ?? null;
}
