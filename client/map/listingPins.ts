// Pins of job and school listings on the map: where each goes (its own coordinates when they lie
// in Japan, else the city its texts name, else Tokyo), nudged so that pins never sit on top of
// one another.
import { isFiniteNumber, isInJapan, TOKYO_STATION } from './geo';

export type PinKind = 'job' | 'school';

export interface MapEntityPin {
  readonly id: string;
  readonly kind: PinKind;
  readonly name: string;
  readonly subtitle: string;
  readonly address: string;
  readonly badge: string;
  readonly lat: number;
  readonly lng: number;
  readonly raw: Record<string, unknown>;
}

// Every listing given gets a pin: they are drawn as one GeoJSON layer, so thousands cost little.
// The caps only bound the work for an unreasonable list.
export const JOB_PIN_LIMIT = 5000;
export const SCHOOL_PIN_LIMIT = 2000;
const OVERLAP_DEGREES = 0.0028;

/** Cities by the keys a listing's text may carry (Japanese and romaji); Tokyo last, the fallback. */
export const CITY_TABLE: ReadonlyArray<readonly [readonly string[], number, number]> = [
  [['新宿', 'shinjuku'], 35.6896, 139.7006],
  [['渋谷', 'shibuya'], 35.658, 139.7016],
  [['品川', 'shinagawa'], 35.6284, 139.7387],
  [['池袋', '豊島', 'ikebukuro', 'toshima'], 35.7295, 139.7109],
  [['上野', '台東', 'ueno', 'taito'], 35.7138, 139.7773],
  [['江東', 'koto'], 35.6729, 139.8171],
  [['大田', 'ota'], 35.5613, 139.7161],
  [['足立', 'adachi'], 35.7749, 139.8045],
  [['江戸川', 'edogawa'], 35.7066, 139.8683],
  [['練馬', 'nerima'], 35.7356, 139.6517],
  [['世田谷', 'setagaya'], 35.6464, 139.6533],
  [['八王子', 'hachioji'], 35.6664, 139.316],
  [['立川', 'tachikawa'], 35.6978, 139.4138],
  [['町田', 'machida'], 35.5464, 139.4387],
  [['横浜', 'yokohama'], 35.4437, 139.638],
  [['川崎', 'kawasaki'], 35.5308, 139.7029],
  [['相模原', 'sagamihara'], 35.5714, 139.3733],
  [['厚木', 'atsugi'], 35.4428, 139.3621],
  [['さいたま', '大宮', 'saitama', 'omiya'], 35.8617, 139.6455],
  [['川口', 'kawaguchi'], 35.8077, 139.7241],
  [['所沢', 'tokorozawa'], 35.7996, 139.4686],
  [['千葉', 'chiba'], 35.6074, 140.1065],
  [['船橋', 'funabashi'], 35.6947, 139.9825],
  [['柏', 'kashiwa'], 35.8676, 139.9758],
  [['成田', 'narita'], 35.7767, 140.3184],
  [['水戸', 'mito'], 36.3659, 140.4714],
  [['つくば', 'tsukuba'], 36.0835, 140.0764],
  [['宇都宮', 'utsunomiya'], 36.5551, 139.8828],
  [['前橋', 'maebashi'], 36.3895, 139.0634],
  [['高崎', 'takasaki'], 36.3219, 139.0032],
  [['甲府', 'kofu'], 35.6623, 138.5684],
  [['長野', 'nagano'], 36.6485, 138.1942],
  [['新潟', 'niigata'], 37.9162, 139.0364],
  [['静岡', 'shizuoka'], 34.9756, 138.3828],
  [['浜松', 'hamamatsu'], 34.7108, 137.7261],
  [['名古屋', 'nagoya'], 35.1815, 136.9066],
  [['豊田', 'toyota'], 35.0826, 137.1561],
  [['岐阜', 'gifu'], 35.4233, 136.7607],
  [['四日市', 'yokkaichi'], 34.965, 136.6245],
  [['津市', 'tsu'], 34.7303, 136.5086],
  [['大阪', 'osaka'], 34.6937, 135.5023],
  [['堺', 'sakai'], 34.5733, 135.4828],
  [['京都', 'kyoto'], 35.0116, 135.7681],
  [['神戸', 'kobe'], 34.6901, 135.1955],
  [['姫路', 'himeji'], 34.8151, 134.6853],
  [['奈良', 'nara'], 34.6851, 135.8048],
  [['和歌山', 'wakayama'], 34.2305, 135.1708],
  [['金沢', 'kanazawa'], 36.5613, 136.6562],
  [['富山', 'toyama'], 36.6953, 137.2113],
  [['岡山', 'okayama'], 34.6551, 133.9195],
  [['広島', 'hiroshima'], 34.3853, 132.4553],
  [['松山', 'matsuyama'], 33.8392, 132.7657],
  [['高松', 'takamatsu'], 34.3428, 134.0466],
  [['福岡', '博多', 'fukuoka', 'hakata'], 33.5904, 130.4017],
  [['北九州', 'kitakyushu'], 33.8834, 130.8752],
  [['熊本', 'kumamoto'], 32.8031, 130.7079],
  [['鹿児島', 'kagoshima'], 31.5966, 130.5571],
  [['仙台', 'sendai'], 38.2682, 140.8694],
  [['札幌', 'sapporo'], 43.0618, 141.3545],
  [['郡山', 'koriyama'], 37.4005, 140.3597],
  [['沖縄', 'okinawa', '那覇', 'naha'], 26.2124, 127.6809],
  [['東京', 'tokyo'], TOKYO_STATION.lat, TOKYO_STATION.lng],
];

type Rec = Record<string, unknown>;
const asRecord = (value: unknown): Rec | null => (value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Rec) : null);
const text = (value: unknown): string => (typeof value === 'string' ? value.trim() : typeof value === 'number' ? String(value) : '');
const firstText = (...values: unknown[]): string => values.map(text).find((value) => value !== '') ?? '';
const num = (value: unknown): number | null => {
  const n = typeof value === 'string' && value.trim() !== '' ? Number(value) : value;
  return isFiniteNumber(n) ? n : null;
};

function pointOf(record: Rec | null): { lat: number; lng: number } | null {
  if (!record) return null;
  const lat = num(record.lat ?? record.latitude);
  const lng = num(record.lng ?? record.lon ?? record.longitude);
  return lat !== null && lng !== null ? { lat, lng } : null;
}

/** The jitter of (s, n): a stable offset of up to ±0.0225° in each direction. */
export function jitter(s: string, n: number): { dLat: number; dLng: number } {
  let h = Math.imul(2654435761 | 0, n) | 0;
  for (let i = 0; i < s.length; i += 1) h = ((h << 5) - h + s.charCodeAt(i)) | 0;
  return { dLat: 0.045 * ((h & 65535) / 65535 - 0.5), dLng: 0.045 * (((h >> 8) & 65535) / 65535 - 0.5) };
}

const firstBranch = (listing: Rec): Rec | null => (Array.isArray(listing.branches) ? asRecord(listing.branches[0]) : null);

/** The texts of a listing that may name its city, joined and in lower case. */
function placeText(listing: Rec): string {
  const location = asRecord(listing.location);
  const branch = firstBranch(listing);
  return [
    listing.prefecture, listing.city, listing.address, listing.workLocation, listing.locationText,
    typeof listing.location === 'string' ? listing.location : '', location?.prefecture, location?.city, location?.address,
    branch?.prefecture, branch?.city, branch?.address, listing.title, listing.name, listing.company,
  ]
    .map(text)
    .filter(Boolean)
    .join(' ')
    .toLowerCase();
}

/** Where the listing's pin goes before overlaps are separated. */
export function placeListingPin(listing: Rec, index: number): { lat: number; lng: number } {
  const id = text(listing.id);
  const own = pointOf(listing) ?? pointOf(asRecord(listing.location)) ?? pointOf(asRecord(listing.coordinates)) ?? pointOf(firstBranch(listing));
  if (own && isInJapan(own.lat, own.lng)) {
    const atStation = Math.abs(own.lat - TOKYO_STATION.lat) <= 0.0002 && Math.abs(own.lng - TOKYO_STATION.lng) <= 0.0002;
    if (!atStation || index === 0) return own;
    const { dLat, dLng } = jitter(id, index);
    return { lat: own.lat + dLat, lng: own.lng + dLng };
  }
  const haystack = placeText(listing);
  const row = CITY_TABLE.find(([keys]) => keys.some((key) => haystack.includes(key))) ?? CITY_TABLE[CITY_TABLE.length - 1]!;
  const { dLat, dLng } = jitter(id || haystack, index + 1);
  return { lat: row[1] + dLat, lng: row[2] + dLng };
}

/** Moves pins off earlier ones (within 0.0028°) on a golden-angle spiral, at most 16 tries. */
export function separateOverlaps(points: ReadonlyArray<{ lat: number; lng: number }>): Array<{ lat: number; lng: number }> {
  // Placed pins in a grid of 0.0028° cells: a pin only looks at its own and the eight cells around.
  const grid = new Map<string, Array<{ lat: number; lng: number }>>();
  const cell = (v: number) => Math.floor(v / OVERLAP_DEGREES);
  const crowded = (p: { lat: number; lng: number }) => {
    const row = cell(p.lat);
    const col = cell(p.lng);
    for (let dr = -1; dr <= 1; dr += 1) {
      for (let dc = -1; dc <= 1; dc += 1) {
        for (const q of grid.get(`${row + dr}:${col + dc}`) ?? []) if (Math.hypot(q.lat - p.lat, q.lng - p.lng) < OVERLAP_DEGREES) return true;
      }
    }
    return false;
  };
  return points.map((origin, k) => {
    let position = origin;
    for (let o = 1; o <= 16 && crowded(position); o += 1) {
      const angle = (2.39996 * (k + o)) % (2 * Math.PI);
      const radius = OVERLAP_DEGREES * (0.85 + 0.45 * o);
      position = { lat: origin.lat + Math.sin(angle) * radius, lng: origin.lng + Math.cos(angle) * radius };
    }
    const key = `${cell(position.lat)}:${cell(position.lng)}`;
    grid.set(key, [...(grid.get(key) ?? []), position]);
    return position;
  });
}

function locationText(listing: Rec): string {
  const location = asRecord(listing.location);
  const parts = [listing.prefecture ?? location?.prefecture, listing.city ?? location?.city, listing.address ?? location?.address ?? location?.addressLine].map(text).filter(Boolean);
  return parts.length ? parts.join(' ') : firstText(listing.locationText, typeof listing.location === 'string' ? listing.location : '');
}

const yen = (value: number) => `¥${Math.round(value).toLocaleString('ja-JP')}`;

/** A salary as text: the server's text, a number, or a {min, max} range. */
function salaryText(value: unknown): string {
  const range = asRecord(value);
  if (!range) return isFiniteNumber(value) ? yen(value) : text(value);
  const min = num(range.min);
  const max = num(range.max);
  if (min !== null && max !== null && max > min) return `${yen(min)}〜${yen(max)}`;
  return min !== null ? yen(min) : max !== null ? yen(max) : '';
}

function licenceBadge(school: Rec): string {
  if (Array.isArray(school.licenseTypes) && school.licenseTypes.length) return school.licenseTypes.slice(0, 2).map(text).filter(Boolean).join('・');
  return firstText(school.licenseType, school.price);
}

/** The pins of the jobs and schools given (up to the caps above). */
export function listingPins(jobs: readonly unknown[], schools: readonly unknown[]): MapEntityPin[] {
  const build = (list: readonly unknown[], kind: PinKind, limit: number, indexBase: number): MapEntityPin[] => {
    const records = list.slice(0, limit).map(asRecord).filter((r): r is Rec => r !== null);
    const positions = separateOverlaps(records.map((record, i) => placeListingPin(record, i + indexBase)));
    return records.map((record, i) => {
      const id = text(record.id) || String(i);
      const address = locationText(record);
      const position = positions[i]!;
      return kind === 'job'
        ? { id: `job_${id}`, kind, name: firstText(record.title, record.company) || 'ドライバー求人', subtitle: firstText(record.company, record.companyName), address, badge: salaryText(record.salary) || salaryText(record.monthlySalary), lat: position.lat, lng: position.lng, raw: record }
        : { id: `school_${id}`, kind, name: firstText(record.name, record.title) || '自動車教習所', subtitle: address, address, badge: licenceBadge(record), lat: position.lat, lng: position.lng, raw: record };
    });
  };
  return [...build(jobs, 'job', JOB_PIN_LIMIT, 0), ...build(schools, 'school', SCHOOL_PIN_LIMIT, 100)];
}
