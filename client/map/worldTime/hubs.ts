// The home countries of drivers and candidates: time zone, a fallback offset for platforms
// without time-zone data, a weather point, typical monthly temperatures (°C, January first) and
// the city shown, in the seven interface languages.
import type { InterfaceLanguage } from '../../core/i18n/languages';

export type HubGroup = 'asia' | 'central_asia' | 'se_asia' | 'east_asia' | 'south_asia' | 'middle_east_europe' | 'americas' | 'oceania' | 'africa';
type Names = Readonly<Record<InterfaceLanguage, string>>;

export interface WorldHub {
  readonly id: string;
  readonly group: HubGroup;
  readonly flag: string;
  readonly tz: string;
  readonly utcOffsetHours: number;
  readonly lat: number;
  readonly lon: number;
  readonly seasonalBase: readonly number[];
  readonly city: Names;
}

// [ja, uz, en, ru, zh, vi, ne]
const n = (ja: string, uz: string, en: string, ru: string, zh: string, vi: string, ne: string): Names => ({ ja, uz, en, ru, zh, vi, ne });
const hub = (id: string, group: HubGroup, flag: string, tz: string, utcOffsetHours: number, lat: number, lon: number, seasonalBase: number[], city: Names): WorldHub => ({ id, group, flag, tz, utcOffsetHours, lat, lon, seasonalBase, city });

export const WORLD_HUBS: readonly WorldHub[] = [
  hub('japan', 'asia', '🇯🇵', 'Asia/Tokyo', 9, 35.6762, 139.6503, [6, 7, 11, 16, 20, 23, 27, 29, 25, 19, 14, 9], n('東京', 'Tokio', 'Tokyo', 'Токио', '东京', 'Tokyo', 'टोकियो')),
  hub('uzbekistan', 'central_asia', '🇺🇿', 'Asia/Tashkent', 5, 41.2995, 69.2401, [2, 4, 11, 17, 23, 28, 30, 29, 23, 16, 9, 4], n('タシケント', 'Toshkent', 'Tashkent', 'Ташкент', '塔什干', 'Tashkent', 'ताशकन्द')),
  hub('kyrgyzstan', 'central_asia', '🇰🇬', 'Asia/Bishkek', 6, 42.8746, 74.5698, [-3, -1, 6, 13, 18, 23, 26, 25, 19, 12, 4, -1], n('ビシュケク', 'Bishkek', 'Bishkek', 'Бишкек', '比什凯克', 'Bishkek', 'बिश्केक')),
  hub('kazakhstan', 'central_asia', '🇰🇿', 'Asia/Almaty', 5, 43.222, 76.8512, [-5, -3, 4, 12, 17, 22, 24, 23, 17, 9, 1, -4], n('アルマトイ', 'Olmaota', 'Almaty', 'Алматы', '阿拉木图', 'Almaty', 'अल्माटी')),
  hub('tajikistan', 'central_asia', '🇹🇯', 'Asia/Dushanbe', 5, 38.5598, 68.787, [2, 4, 10, 16, 21, 27, 29, 27, 22, 15, 9, 4], n('ドゥシャンベ', 'Dushanbe', 'Dushanbe', 'Душанбе', '杜尚别', 'Dushanbe', 'दुशान्बे')),
  hub('turkmenistan', 'central_asia', '🇹🇲', 'Asia/Ashgabat', 5, 37.9601, 58.3261, [3, 5, 10, 17, 23, 28, 31, 29, 23, 16, 9, 4], n('アシガバット', 'Ashxobod', 'Ashgabat', 'Ашхабад', '阿什哈巴德', 'Ashgabat', 'अश्गाबात')),
  hub('vietnam', 'se_asia', '🇻🇳', 'Asia/Ho_Chi_Minh', 7, 21.0278, 105.8342, [17, 18, 20, 24, 28, 30, 30, 29, 28, 26, 22, 19], n('ハノイ', 'Xanoy', 'Hanoi', 'Ханой', '河内', 'Hà Nội', 'हनोई')),
  hub('philippines', 'se_asia', '🇵🇭', 'Asia/Manila', 8, 14.5995, 120.9842, [26, 26, 28, 29, 30, 29, 28, 28, 28, 28, 27, 26], n('マニラ', 'Manila', 'Manila', 'Манила', '马尼拉', 'Manila', 'मनिला')),
  hub('indonesia', 'se_asia', '🇮🇩', 'Asia/Jakarta', 7, -6.2088, 106.8456, [27, 27, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28], n('ジャカルタ', 'Jakarta', 'Jakarta', 'Джакарта', '雅加达', 'Jakarta', 'जकार्ता')),
  hub('thailand', 'se_asia', '🇹🇭', 'Asia/Bangkok', 7, 13.7563, 100.5018, [27, 29, 30, 31, 30, 30, 29, 29, 28, 28, 28, 27], n('バンコク', 'Bangkok', 'Bangkok', 'Бангкок', '曼谷', 'Bangkok', 'बैंकक')),
  hub('myanmar', 'se_asia', '🇲🇲', 'Asia/Yangon', 6.5, 16.8409, 96.1735, [25, 26, 28, 30, 29, 27, 27, 27, 27, 28, 27, 25], n('ヤンゴン', 'Yangon', 'Yangon', 'Янгон', '仰光', 'Yangon', 'याङ्गोन')),
  hub('cambodia', 'se_asia', '🇰🇭', 'Asia/Phnom_Penh', 7, 11.5564, 104.9282, [27, 28, 29, 30, 30, 29, 29, 28, 28, 28, 27, 26], n('プノンペン', 'Pnompen', 'Phnom Penh', 'Пномпень', '金边', 'Phnôm Pênh', 'नोम पेन्ह')),
  hub('mongolia', 'east_asia', '🇲🇳', 'Asia/Ulaanbaatar', 8, 47.8864, 106.9057, [-22, -17, -8, 2, 10, 15, 18, 16, 9, 0, -11, -19], n('ウランバートル', 'Ulan-Bator', 'Ulaanbaatar', 'Улан-Батор', '乌兰巴托', 'Ulaanbaatar', 'उलानबातार')),
  hub('korea', 'east_asia', '🇰🇷', 'Asia/Seoul', 9, 37.5665, 126.978, [-2, 1, 6, 13, 18, 23, 26, 26, 22, 15, 7, 0], n('ソウル', 'Seul', 'Seoul', 'Сеул', '首尔', 'Seoul', 'सियोल')),
  hub('china', 'east_asia', '🇨🇳', 'Asia/Shanghai', 8, 39.9042, 116.4074, [-3, 0, 7, 15, 21, 25, 27, 26, 21, 13, 5, -1], n('北京', 'Pekin', 'Beijing', 'Пекин', '北京', 'Bắc Kinh', 'बेइजिङ')),
  hub('nepal', 'south_asia', '🇳🇵', 'Asia/Kathmandu', 5.75, 27.7172, 85.324, [10, 13, 17, 20, 22, 24, 24, 24, 23, 20, 15, 11], n('カトマンズ', 'Katmandu', 'Kathmandu', 'Катманду', '加德满都', 'Kathmandu', 'काठमाडौं')),
  hub('india', 'south_asia', '🇮🇳', 'Asia/Kolkata', 5.5, 28.6139, 77.209, [14, 17, 23, 29, 33, 34, 31, 30, 29, 26, 20, 15], n('デリー', 'Dehli', 'Delhi', 'Дели', '德里', 'Delhi', 'दिल्ली')),
  hub('srilanka', 'south_asia', '🇱🇰', 'Asia/Colombo', 5.5, 6.9271, 79.8612, [27, 27, 28, 28, 28, 28, 28, 28, 27, 27, 27, 27], n('コロンボ', 'Kolombo', 'Colombo', 'Коломбо', '科伦坡', 'Colombo', 'कोलम्बो')),
  hub('bangladesh', 'south_asia', '🇧🇩', 'Asia/Dhaka', 6, 23.8103, 90.4125, [19, 22, 26, 29, 29, 29, 29, 29, 29, 27, 23, 20], n('ダッカ', 'Dakka', 'Dhaka', 'Дакка', '达卡', 'Dhaka', 'ढाका')),
  hub('pakistan', 'south_asia', '🇵🇰', 'Asia/Karachi', 5, 24.8607, 67.0011, [19, 21, 25, 29, 31, 32, 31, 30, 29, 28, 24, 20], n('カラチ', 'Karachi', 'Karachi', 'Карачи', '卡拉奇', 'Karachi', 'कराची')),
  hub('turkey', 'middle_east_europe', '🇹🇷', 'Europe/Istanbul', 3, 41.0082, 28.9784, [6, 6, 8, 12, 17, 22, 24, 25, 21, 16, 12, 8], n('イスタンブール', 'Istanbul', 'Istanbul', 'Стамбул', '伊斯坦布尔', 'Istanbul', 'इस्तानबुल')),
  hub('uae', 'middle_east_europe', '🇦🇪', 'Asia/Dubai', 4, 25.2048, 55.2708, [19, 20, 23, 27, 31, 33, 35, 35, 33, 29, 25, 21], n('ドバイ', 'Dubay', 'Dubai', 'Дубай', '迪拜', 'Dubai', 'दुबई')),
  hub('saudi', 'middle_east_europe', '🇸🇦', 'Asia/Riyadh', 3, 24.7136, 46.6753, [14, 17, 21, 26, 32, 35, 36, 36, 33, 27, 20, 16], n('リヤド', 'Ar-Riyod', 'Riyadh', 'Эр-Рияд', '利雅得', 'Riyadh', 'रियाद')),
  hub('russia', 'middle_east_europe', '🇷🇺', 'Europe/Moscow', 3, 55.7558, 37.6173, [-7, -6, -1, 7, 13, 17, 19, 17, 11, 5, -1, -5], n('モスクワ', 'Moskva', 'Moscow', 'Москва', '莫斯科', 'Moskva', 'मस्को')),
  hub('germany', 'middle_east_europe', '🇩🇪', 'Europe/Berlin', 1, 52.52, 13.405, [1, 2, 5, 10, 14, 17, 19, 19, 15, 10, 5, 2], n('ベルリン', 'Berlin', 'Berlin', 'Берлин', '柏林', 'Berlin', 'बर्लिन')),
  hub('uk', 'middle_east_europe', '🇬🇧', 'Europe/London', 0, 51.5074, -0.1278, [5, 6, 8, 10, 14, 17, 19, 19, 16, 12, 8, 6], n('ロンドン', 'London', 'London', 'Лондон', '伦敦', 'Luân Đôn', 'लन्डन')),
  hub('usa', 'americas', '🇺🇸', 'America/New_York', -5, 40.7128, -74.006, [1, 2, 6, 12, 17, 22, 25, 25, 21, 15, 9, 4], n('ニューヨーク', 'Nyu-York', 'New York', 'Нью-Йорк', '纽约', 'New York', 'न्युयोर्क')),
  hub('canada', 'americas', '🇨🇦', 'America/Toronto', -5, 43.6532, -79.3832, [-4, -3, 1, 8, 14, 19, 22, 21, 17, 10, 4, -1], n('トロント', 'Toronto', 'Toronto', 'Торонто', '多伦多', 'Toronto', 'टोरन्टो')),
  hub('brazil', 'americas', '🇧🇷', 'America/Sao_Paulo', -3, -23.5505, -46.6333, [23, 23, 22, 21, 18, 17, 16, 18, 19, 20, 21, 22], n('サンパウロ', 'San-Paulu', 'São Paulo', 'Сан-Паулу', '圣保罗', 'São Paulo', 'साओ पाउलो')),
  hub('australia', 'oceania', '🇦🇺', 'Australia/Sydney', 10, -33.8688, 151.2093, [23, 23, 22, 19, 16, 13, 13, 14, 16, 18, 20, 22], n('シドニー', 'Sidney', 'Sydney', 'Сидней', '悉尼', 'Sydney', 'सिड्नी')),
  hub('egypt', 'africa', '🇪🇬', 'Africa/Cairo', 2, 30.0444, 31.2357, [14, 15, 18, 22, 25, 28, 29, 29, 27, 24, 19, 15], n('カイロ', 'Qohira', 'Cairo', 'Каир', '开罗', 'Cairo', 'काइरो')),
];

const LEGACY: Readonly<Record<string, string>> = {
  ...Object.fromEntries(['tokyo', 'osaka', 'nagoya', 'fukuoka', 'sapporo', 'sendai', 'niigata', 'hiroshima', 'takamatsu', 'naha'].map((id) => [id, 'japan'])),
  tashkent: 'uzbekistan', samarkand: 'uzbekistan', bishkek: 'kyrgyzstan', hanoi: 'vietnam', manila: 'philippines', jakarta: 'indonesia',
};

export const COUNTRY_HUB: Readonly<Record<string, string>> = {
  JP: 'japan', UZ: 'uzbekistan', KG: 'kyrgyzstan', KZ: 'kazakhstan', TJ: 'tajikistan', TM: 'turkmenistan', VN: 'vietnam', PH: 'philippines', ID: 'indonesia',
  NP: 'nepal', IN: 'india', LK: 'srilanka', BD: 'bangladesh', MM: 'myanmar', TH: 'thailand', KH: 'cambodia', MN: 'mongolia', KR: 'korea', CN: 'china',
  PK: 'pakistan', TR: 'turkey', AE: 'uae', SA: 'saudi', RU: 'russia', DE: 'germany', GB: 'uk', UK: 'uk', US: 'usa', CA: 'canada', BR: 'brazil', AU: 'australia', EG: 'egypt',
};

const BY_ID = new Map(WORLD_HUBS.map((h) => [h.id, h]));

/** A hub id from a hub id, a legacy city id or a country code; japan for anything else. */
export function resolveHubId(id: unknown): string {
  if (typeof id !== 'string') return 'japan';
  const key = id.trim();
  if (BY_ID.has(key.toLowerCase())) return key.toLowerCase();
  return LEGACY[key.toLowerCase()] ?? COUNTRY_HUB[key.toUpperCase()] ?? 'japan';
}

export const getHub = (id: unknown): WorldHub => BY_ID.get(resolveHubId(id)) ?? WORLD_HUBS[0]!;
