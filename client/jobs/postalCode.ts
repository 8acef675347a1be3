import { findPrefecture } from './japanRegions';
import { reducePlaceLanguage, type PlaceLanguage } from './placeLanguage';

export type PostalSource = 'Zipcloud API' | 'ZipAddress Secondary API' | 'Regional Offline Postal Engine';

export type PostalResult =
  | {
      readonly success: true;
      readonly prefectureKey: string;
      readonly prefJa: string;
      readonly cityJa: string;
      readonly townJa: string;
      readonly detailAddress: string;
      readonly townAddress: string;
      readonly fullAddressJa: string;
      readonly source: PostalSource;
      readonly prefectureOnly: boolean;
    }
  | { readonly success: false; readonly error: string; readonly messageKey: PostalMessageKey };

export type FetchLike = (url: string, init: { signal: AbortSignal }) => Promise<{ ok: boolean; json(): Promise<unknown> }>;

export interface PostalDeps {
  readonly fetch: FetchLike;
  /** Origins of the two services, e.g. buildConfig.services.postalPrimary. */
  readonly primaryOrigin: string;
  readonly secondaryOrigin: string;
  readonly setTimeout?: (fn: () => void, ms: number) => unknown;
  readonly clearTimeout?: (handle: unknown) => void;
  readonly timeoutMs?: number;
}

export const POSTAL_TIMEOUT_MS = 2400;
export const POSTAL_BAD_CODE = '7桁の数字を入力してください (7 xonali raqam kiriting)';
export const POSTAL_NOT_FOUND = '郵便番号が見つかりませんでした (Indeks topilmadi)';

export type PostalMessageKey = 'postalCodeInvalid' | 'postalCodeNotFound';

/** The failure texts in every interface language, for screens that show the user's own. */
export const POSTAL_MESSAGES: Readonly<Record<PostalMessageKey, Readonly<Record<PlaceLanguage, string>>>> = {
  postalCodeInvalid: {
    ja: '7桁の数字を入力してください', uz: '7 xonali raqam kiriting', en: 'Enter the 7-digit postal code',
    ru: 'Введите 7-значный почтовый индекс', zh: '请输入7位数字的邮政编码', vi: 'Vui lòng nhập mã bưu chính gồm 7 chữ số',
    ne: '७ अङ्कको हुलाक कोड लेख्नुहोस्',
  },
  postalCodeNotFound: {
    ja: '郵便番号が見つかりませんでした', uz: 'Indeks topilmadi', en: 'Postal code not found', ru: 'Почтовый индекс не найден',
    zh: '未找到该邮政编码', vi: 'Không tìm thấy mã bưu chính', ne: 'हुलाक कोड भेटिएन',
  },
};

/** A failure's text in the language. */
export function postalMessage(key: PostalMessageKey, language?: unknown): string {
  return POSTAL_MESSAGES[key][reducePlaceLanguage(language)];
}

/** The error a cancelled look-up raises. */
export function abortError(): Error {
  const error = new Error('Aborted');
  error.name = 'AbortError';
  return error;
}

// First match wins: [from, to] over the first two digits (2-digit rows) or first three (3-digit rows).
const OFFLINE: ReadonlyArray<readonly [number, number, 2 | 3, string]> = [
  [3, 3, 2, 'Aomori'], [2, 2, 2, 'Iwate'], [1, 1, 2, 'Akita'], [1, 99, 3, 'Hokkaido'], [98, 98, 2, 'Miyagi'],
  [99, 99, 2, 'Yamagata'], [96, 97, 2, 'Fukushima'], [300, 319, 3, 'Ibaraki'], [320, 329, 3, 'Tochigi'], [370, 379, 3, 'Gunma'],
  [330, 369, 3, 'Saitama'], [260, 299, 3, 'Chiba'], [100, 208, 3, 'Tokyo'], [210, 259, 3, 'Kanagawa'], [94, 95, 2, 'Niigata'],
  [93, 93, 2, 'Toyama'], [92, 92, 2, 'Ishikawa'], [91, 91, 2, 'Fukui'], [40, 40, 2, 'Yamanashi'], [38, 39, 2, 'Nagano'],
  [50, 50, 2, 'Gifu'], [410, 439, 3, 'Shizuoka'], [440, 499, 3, 'Aichi'], [51, 51, 2, 'Mie'], [52, 52, 2, 'Shiga'],
  [600, 629, 3, 'Kyoto'], [530, 599, 3, 'Osaka'], [650, 679, 3, 'Hyogo'], [63, 63, 2, 'Nara'], [64, 64, 2, 'Wakayama'],
  [68, 68, 2, 'Tottori'], [69, 69, 2, 'Shimane'], [70, 71, 2, 'Okayama'], [72, 73, 2, 'Hiroshima'], [74, 75, 2, 'Yamaguchi'],
  [77, 77, 2, 'Tokushima'], [76, 76, 2, 'Kagawa'], [79, 79, 2, 'Ehime'], [78, 78, 2, 'Kochi'], [800, 839, 3, 'Fukuoka'],
  [84, 84, 2, 'Saga'], [85, 85, 2, 'Nagasaki'], [86, 86, 2, 'Kumamoto'], [87, 87, 2, 'Oita'], [88, 88, 2, 'Miyazaki'],
  [89, 89, 2, 'Kagoshima'], [90, 90, 2, 'Okinawa'],
];

/** The prefecture a postal code's leading digits belong to, from the offline table, or null. */
export function offlinePrefecture(zip: string): string | null {
  const two = Number(zip.slice(0, 2));
  const three = Number(zip.slice(0, 3));
  const row = OFFLINE.find(([from, to, digits]) => {
    const n = digits === 2 ? two : three;
    return n >= from && n <= to;
  });
  return row ? row[3] : null;
}

const text = (value: unknown): string => (typeof value === 'string' ? value.trim() : '');

/** City and town text without bracketed Latin notes and without stray Latin letters. */
function cleanPlace(value: string): string {
  return value.replace(/[(（][A-Za-z0-9 ,\-]*[)）]/g, '').replace(/[A-Za-z]/g, '').trim();
}

function onlineResult(prefJa: string, cityJa: string, townJa: string, source: PostalSource): PostalResult | null {
  const record = findPrefecture(prefJa);
  // An answer without one of the 47 prefectures is no answer: the next source is asked.
  if (!record) return null;
  const city = cleanPlace(cityJa);
  const town = cleanPlace(townJa);
  return {
    success: true,
    prefectureKey: record.id,
    prefJa: record.ja,
    cityJa,
    townJa,
    detailAddress: city || `${city}${town}`,
    townAddress: townJa,
    fullAddressJa: `${record.ja} ${city}${town}`,
    source,
    prefectureOnly: false,
  };
}

function first(value: unknown): Record<string, unknown> | null {
  if (!Array.isArray(value) || value.length === 0) return null;
  const item: unknown = value[0];
  return item && typeof item === 'object' ? (item as Record<string, unknown>) : null;
}

async function ask(deps: PostalDeps, url: string, outer: AbortSignal | undefined): Promise<unknown> {
  const controller = new AbortController();
  const set = deps.setTimeout ?? ((fn: () => void, ms: number) => globalThis.setTimeout(fn, ms));
  const clear = deps.clearTimeout ?? ((h: unknown) => globalThis.clearTimeout(h as ReturnType<typeof globalThis.setTimeout>));
  let rejectCancel: (error: Error) => void = () => {};
  const cancelled = new Promise<never>((_, reject) => {
    rejectCancel = reject;
  });
  const onAbort = () => {
    controller.abort();
    rejectCancel(abortError());
  };
  if (outer?.aborted) onAbort();
  outer?.addEventListener('abort', onAbort);
  let timer: unknown;
  const timedOut = new Promise<null>((resolve) => {
    timer = set(() => {
      controller.abort();
      resolve(null);
    }, deps.timeoutMs ?? POSTAL_TIMEOUT_MS);
  });
  const answer = (async () => {
    try {
      const response = await deps.fetch(url, { signal: controller.signal });
      return response.ok ? await response.json() : null;
    } catch {
      return null;
    }
  })();
  try {
    return await Promise.race([answer, timedOut, cancelled]);
  } finally {
    clear(timer);
    outer?.removeEventListener('abort', onAbort);
  }
}

function joinUrl(origin: string, path: string, zip: string): string {
  return `${origin.replace(/\/+$/, '')}${path}?zip=${zip}`;
}

/**
 * Address of a Japanese postal code: the primary service, then the secondary, each given
 * 2.4 s, then the offline prefix table (prefecture only). Never throws, except AbortError
 * "Aborted" when the caller's signal cancels the look-up.
 */
export async function lookupPostalCode(input: unknown, deps: PostalDeps, signal?: AbortSignal): Promise<PostalResult> {
  const digits = (typeof input === 'string' || typeof input === 'number' ? String(input) : '').normalize('NFKC').replace(/\D/g, '');
  if (digits.length !== 7) return { success: false, error: POSTAL_BAD_CODE, messageKey: 'postalCodeInvalid' };
  if (signal?.aborted) throw abortError();

  const primary = await ask(deps, joinUrl(deps.primaryOrigin, '/api/search', digits), signal);
  const hit = primary && typeof primary === 'object' ? first((primary as { results?: unknown }).results) : null;
  if (hit) {
    const result = onlineResult(text(hit.address1), text(hit.address2), text(hit.address3), 'Zipcloud API');
    if (result) return result;
  }

  const secondary = await ask(deps, joinUrl(deps.secondaryOrigin, '/', digits), signal);
  if (secondary && typeof secondary === 'object') {
    const { code, data } = secondary as { code?: unknown; data?: unknown };
    if (Number(code) === 200 && data && typeof data === 'object') {
      const d = data as Record<string, unknown>;
      const result = onlineResult(text(d.pref), text(d.city), text(d.town), 'ZipAddress Secondary API');
      if (result) return result;
    }
  }

  if (signal?.aborted) throw abortError();
  const offline = findPrefecture(offlinePrefecture(digits));
  if (offline) {
    return {
      success: true, prefectureKey: offline.id, prefJa: offline.ja, cityJa: '', townJa: '', detailAddress: '', townAddress: '',
      fullAddressJa: offline.ja, source: 'Regional Offline Postal Engine', prefectureOnly: true,
    };
  }
  return { success: false, error: POSTAL_NOT_FOUND, messageKey: 'postalCodeNotFound' };
}

/** The look-up with its services bound, as screens call it: (text, optional cancel signal). */
export function createPostalLookup(deps: PostalDeps): (input: unknown, signal?: AbortSignal) => Promise<PostalResult> {
  return (input, signal) => lookupPostalCode(input, deps, signal);
}
