// Which home country a candidate's clock should show: the interview region the application
// names, else the country the candidate's current address mentions, else the residence country.
// An address that reads as Japanese counts as Japan.
import { COUNTRY_HUB, resolveHubId, WORLD_HUBS } from './hubs';

const WORDS: Readonly<Record<string, readonly string[]>> = {
  uzbekistan: ['uzbek', 'oʻzbek', "o'zbek", 'узбек', 'tashkent', 'toshkent', 'ташкент', 'samarkand', 'samarqand', 'самарканд', 'bukhara', 'buxoro', 'бухара', 'andijan', 'andijon', 'андижан', 'fergana', "farg'ona", 'namangan'],
  kyrgyzstan: ['kyrgyz', 'кыргыз', 'киргиз', 'bishkek', 'бишкек', 'osh'],
  kazakhstan: ['kazakh', 'казах', 'almaty', 'алматы', 'astana', 'астана'],
  tajikistan: ['tajik', 'таджик', 'dushanbe', 'душанбе'],
  turkmenistan: ['turkmen', 'туркмен', 'ashgabat', 'ашхабад'],
  vietnam: ['vietnam', 'việt nam', 'viet nam', 'hanoi', 'hà nội', 'ho chi minh', 'hồ chí minh', 'da nang', 'đà nẵng'],
  philippines: ['philippines', 'pilipinas', 'manila', 'cebu', 'quezon'],
  indonesia: ['indonesia', 'jakarta', 'surabaya', 'bandung'],
  nepal: ['nepal', 'नेपाल', 'kathmandu', 'काठमाडौं', 'pokhara', 'lalitpur'],
  india: ['india', 'delhi', 'mumbai', 'kolkata', 'chennai'],
  srilanka: ['sri lanka', 'colombo', 'kandy'],
  bangladesh: ['bangladesh', 'dhaka', 'chittagong'],
  myanmar: ['myanmar', 'yangon', 'mandalay'],
  thailand: ['thailand', 'bangkok', 'chiang mai'],
  cambodia: ['cambodia', 'phnom penh'],
  mongolia: ['mongolia', 'монгол', 'ulaanbaatar', 'улаанбаатар'],
  korea: ['korea', 'seoul', 'busan', '대한민국'],
  china: ['china', '中国', 'beijing', 'shanghai'],
  pakistan: ['pakistan', 'karachi', 'lahore', 'islamabad'],
  turkey: ['turkey', 'türkiye', 'istanbul', 'ankara'],
  uae: ['united arab emirates', 'dubai', 'abu dhabi'],
  saudi: ['saudi', 'riyadh', 'jeddah'],
  russia: ['russia', 'россия', 'moscow', 'москва'],
  germany: ['germany', 'deutschland', 'berlin'],
  uk: ['united kingdom', 'england', 'london'],
  usa: ['united states', 'usa', 'new york'],
  canada: ['canada', 'toronto', 'vancouver'],
  brazil: ['brazil', 'brasil', 'são paulo', 'sao paulo'],
  australia: ['australia', 'sydney', 'melbourne'],
  egypt: ['egypt', 'cairo', 'مصر'],
};

const JAPANESE = /(都|道|府|県)|〒\s*\d{3}-?\d{4}|[\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Han}]+(市|区|町|村|丁目|番地)/u;
const str = (v: unknown) => (typeof v === 'string' ? v.trim() : '');
const obj = (v: unknown): Record<string, unknown> => (v && typeof v === 'object' ? (v as Record<string, unknown>) : {});

/** The text of the candidate's current address, with its postal code in front when missing. */
export function currentAddressText(application: unknown, profile: unknown): string {
  const p = obj(profile);
  const history = Array.isArray(p.addressHistory) ? p.addressHistory.map(obj) : [];
  const entry = history.find((h) => h.current === true && str(h.address)) ?? history.find((h) => str(h.address));
  const a = obj(application);
  const address = str(entry?.address) || str(p.address) || str(p.currentAddress) || str(a.address) || str(a.location);
  const code = str(entry?.postalCode) || str(p.postalCode);
  return code && address && !address.includes(code) ? `〒${code} ${address}` : address;
}

const escape = (s: string) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
// Words match from a word start; short ones (Osh, USA) only as whole words, so Oshima is not Osh.
const wordOf = (w: string) => escape(w) + (w.length <= 4 ? '(?![\\p{L}])' : '');
const PATTERNS = Object.entries(WORDS).map(([id, words]) => [id, new RegExp(`(?<![\\p{L}])(${words.map(wordOf).join('|')})`, 'iu')] as const);

export function candidateHomeHub(application: unknown, profile: unknown): string {
  const region = str(obj(application).interviewRegionId);
  if (region && WORLD_HUBS.some((h) => h.id === resolveHubId(region))) return resolveHubId(region);
  const text = currentAddressText(application, profile);
  if (text) {
    const hit = PATTERNS.find(([, pattern]) => pattern.test(text));
    if (hit) return hit[0];
    if (JAPANESE.test(text)) return 'japan';
  }
  const code = str(obj(profile).residenceCountryCode).toUpperCase();
  return COUNTRY_HUB[code] ?? 'japan';
}
