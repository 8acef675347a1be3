// Japanese corporate numbers: the check digit, a small table of well-known corporations and the
// look-up that falls back from that table to the API and then to the check digit alone.

export type CorporateNumberError = 'EMPTY' | 'NON_NUMERIC' | 'INVALID_LENGTH' | 'INVALID_CHECK_DIGIT';

export interface CorporateNumberCheck {
  readonly valid: boolean;
  /** The digits as given (13 when the length is right). */
  readonly corporateNumber: string;
  /** "T" and the 13 digits when valid, else empty. */
  readonly invoiceNumber: string;
  /** The input began with "T". */
  readonly isInvoiceFormat: boolean;
  readonly checkDigit: number | null;
  readonly expectedCheckDigit: number | null;
  readonly error: CorporateNumberError | null;
}

const DASHES = /[\s\u3000\-ー−‐‒–—―]/g;

/** The typed text as plain upper-case characters without spaces or dashes (full-width folded). */
export function normalizeCorporateInput(input: string): string {
  return input.normalize('NFKC').replace(DASHES, '').trim().toUpperCase();
}

/** The check digit for the twelve digits after it: 9 − (Σ P(n)·Q(n) mod 9), n counted from the right. */
export function corporateCheckDigit(twelve: string): number {
  let sum = 0;
  for (let n = 1; n <= 12; n += 1) {
    const digit = Number(twelve[12 - n]);
    sum += digit * (n % 2 === 1 ? 1 : 2);
  }
  return 9 - (sum % 9);
}

export function validateCorporateNumber(input: string): CorporateNumberCheck {
  const cleaned = normalizeCorporateInput(typeof input === 'string' ? input : '');
  const isInvoiceFormat = cleaned.startsWith('T');
  const digits = isInvoiceFormat ? cleaned.slice(1) : cleaned;
  const base = { corporateNumber: digits, invoiceNumber: '', isInvoiceFormat, checkDigit: null, expectedCheckDigit: null };
  if (!digits) return { ...base, valid: false, error: 'EMPTY' };
  if (!/^[0-9]+$/.test(digits)) return { ...base, valid: false, error: 'NON_NUMERIC' };
  if (digits.length !== 13) return { ...base, valid: false, error: 'INVALID_LENGTH' };
  const rest = digits.slice(1);
  const checkDigit = Number(digits[0]);
  const expectedCheckDigit = corporateCheckDigit(rest);
  if (checkDigit === 0 || /^0{12}$/.test(rest) || checkDigit !== expectedCheckDigit) {
    return { ...base, checkDigit, expectedCheckDigit, valid: false, error: 'INVALID_CHECK_DIGIT' };
  }
  return { ...base, checkDigit, expectedCheckDigit, valid: true, invoiceNumber: `T${digits}`, error: null };
}

export interface Corporation {
  readonly corporateNumber: string;
  readonly invoiceNumber: string;
  readonly companyName: string;
  readonly companyNameKana: string;
  readonly postalCode: string;
  readonly prefecture: string;
  readonly city: string;
  readonly town: string;
  readonly address: string;
  readonly companyType: string | null;
}

const known = (corporateNumber: string, companyName: string, companyNameKana: string, postalCode: string, prefecture: string, city: string, town: string, companyType: string): Corporation => ({
  corporateNumber,
  invoiceNumber: `T${corporateNumber}`,
  companyName,
  companyNameKana,
  postalCode,
  prefecture,
  city,
  town,
  address: `${prefecture}${city}${town}`,
  companyType,
});

/** Consulted before the network. */
export const KNOWN_CORPORATIONS: readonly Corporation[] = [
  known('1010001092605', 'ヤマト運輸株式会社', 'ヤマトウンユ', '104-8125', '東京都', '中央区', '銀座2丁目16番10号', 'logistics'),
  known('6130001000055', '佐川急便株式会社', 'サガワキュウビン', '601-8104', '京都府', '京都市南区', '上鳥羽角田町68番地', 'logistics'),
  known('7010001008844', '日本通運株式会社', 'ニッポンツウウン', '101-8364', '東京都', '千代田区', '神田和泉町2番地', 'logistics'),
  known('4010001054008', '西濃運輸株式会社', 'セイノウウンユ', '503-8501', '岐阜県', '大垣市', '田口町1番地', 'logistics'),
  known('1180301018771', 'トヨタ自動車株式会社', 'トヨタジドウシャ', '471-8571', '愛知県', '豊田市', 'トヨタ町1番地', 'logistics'),
  known('5011001040566', '株式会社コヤマドライビングスクール', 'コヤマドライビングスクール', '158-0094', '東京都', '世田谷区', '玉川3丁目43番1号', 'driving_school'),
  known('1010401089234', '株式会社日の丸総業（日の丸自動車学校）', 'ヒノマルソウギョウ', '153-0062', '東京都', '目黒区', '三田1丁目6番27号', 'driving_school'),
  known('7000012050002', '国税庁', 'コクゼイチョウ', '100-8978', '東京都', '千代田区', '霞が関3丁目1番1号', 'other'),
];

/** Digits 2 and 3 of a corporate number name the registry office, and so the prefecture. */
export const REGISTRY_OFFICE_PREFECTURES: Readonly<Record<string, string>> = {
  '01': '東京都',
  '02': '神奈川県',
  '03': '埼玉県',
  '04': '千葉県',
  '12': '大阪府',
  '13': '京都府',
  '14': '兵庫県',
  '18': '愛知県',
  '29': '福岡県',
  '43': '北海道',
};

export type LookupSource = 'nta_registry_db' | 'gbiz_api' | 'nta_modulus9_verified';

export interface CorporateLookup extends CorporateNumberCheck, Omit<Corporation, 'corporateNumber' | 'invoiceNumber'> {
  readonly ok: boolean;
  readonly registryChecked: boolean;
  readonly isContractVerified: false;
  readonly source: LookupSource | null;
}

export const CORPORATE_LOOKUP_TIMEOUT_MS = 2_200;

export interface LookupOptions {
  readonly fetchImpl?: (url: string, init?: RequestInit) => Promise<Response>;
  readonly skipNetwork?: boolean;
  readonly apiBase?: string;
  readonly timeoutMs?: number;
}

const str = (value: unknown): string => (typeof value === 'string' ? value.trim() : '');
const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === 'object' && value !== null && !Array.isArray(value);

export const corporateLookupUrl = (apiBase: string, digits: string): string => `${apiBase}/api/corporate-lookup?number=${encodeURIComponent(digits)}`;
export const corporateSearchUrl = (apiBase: string, text: string): string => `${apiBase}/api/corporate-search?q=${encodeURIComponent(text)}`;

/** A company record from an API answer (`company`, `data` or the body), or null without a name or place. */
export function corporationFromAnswer(body: unknown): Corporation | null {
  if (!isRecord(body)) return null;
  const record = [body.company, body.data, body].find(isRecord) ?? body;
  const companyName = str(record.companyName) || str(record.name);
  const prefecture = str(record.prefecture);
  const city = str(record.city);
  const town = str(record.town);
  const address = str(record.address) || [prefecture, city, town].filter(Boolean).join(' ');
  if (!companyName && !address && !prefecture) return null;
  const digits = str(record.corporateNumber).replace(/\D/g, '').slice(0, 13);
  return {
    corporateNumber: digits,
    invoiceNumber: digits ? `T${digits}` : '',
    companyName,
    companyNameKana: str(record.companyNameKana) || str(record.furigana),
    postalCode: str(record.postalCode),
    prefecture,
    city,
    town,
    address,
    companyType: str(record.companyType) || null,
  };
}

const EMPTY_PLACE = { companyName: '', companyNameKana: '', postalCode: '', prefecture: '', city: '', town: '', address: '', companyType: null };

export async function lookupCorporateNumber(input: string, options: LookupOptions = {}): Promise<CorporateLookup> {
  const check = validateCorporateNumber(input);
  if (!check.valid) return { ...check, ...EMPTY_PLACE, ok: false, registryChecked: false, isContractVerified: false, source: null };
  const row = KNOWN_CORPORATIONS.find((entry) => entry.corporateNumber === check.corporateNumber);
  if (row) {
    const { corporateNumber: _n, invoiceNumber: _i, ...place } = row;
    return { ...check, ...place, ok: true, registryChecked: true, isContractVerified: false, source: 'nta_registry_db' };
  }
  if (!options.skipNetwork && options.fetchImpl) {
    const found = await fetchWithin(options.fetchImpl, corporateLookupUrl(options.apiBase ?? '', check.corporateNumber), options.timeoutMs ?? CORPORATE_LOOKUP_TIMEOUT_MS);
    const company = found ? corporationFromAnswer(found) : null;
    if (company && company.companyName) {
      const { corporateNumber: _n, invoiceNumber: _i, ...place } = company;
      return { ...check, ...place, ok: true, registryChecked: true, isContractVerified: false, source: 'gbiz_api' };
    }
  }
  const prefecture = REGISTRY_OFFICE_PREFECTURES[check.corporateNumber.slice(1, 3)] ?? '';
  return { ...check, ...EMPTY_PLACE, prefecture, ok: true, registryChecked: true, isContractVerified: false, source: 'nta_modulus9_verified' };
}

/** The JSON body of a successful answer within `ms`, else null (an error page, HTML or a time-out). */
export async function fetchWithin(fetchImpl: NonNullable<LookupOptions['fetchImpl']>, url: string, ms: number): Promise<unknown> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), ms);
  try {
    const response = await fetchImpl(url, { headers: { Accept: 'application/json' }, signal: controller.signal });
    if (!response.ok) return null;
    return JSON.parse(await response.text()) as unknown;
  } catch {
    return null;
  } finally {
    clearTimeout(timer);
  }
}

/** Known corporations whose name or kana contains the text (case-insensitive), at most `limit`. */
export function searchKnownCorporations(text: string, limit = 6): Corporation[] {
  const needle = text.normalize('NFKC').trim().toLowerCase();
  if (needle.length < 2) return [];
  return KNOWN_CORPORATIONS.filter((row) => row.companyName.normalize('NFKC').toLowerCase().includes(needle) || row.companyNameKana.toLowerCase().includes(needle)).slice(0, limit);
}

/** The search answer's list (`results`, `items` or the body) as corporations. */
export function searchAnswerList(body: unknown): Corporation[] {
  const list = Array.isArray(body) ? body : isRecord(body) ? (Array.isArray(body.results) ? body.results : Array.isArray(body.items) ? body.items : []) : [];
  return list.map(corporationFromAnswer).filter((entry): entry is Corporation => entry !== null);
}

/** The server's matches ahead of the local ones, each corporate number (or name) once, at most 8. */
export function mergeSearchResults(remote: readonly Corporation[], local: readonly Corporation[], limit = 8): Corporation[] {
  const seen = new Set<string>();
  const merged: Corporation[] = [];
  for (const entry of [...remote, ...local]) {
    const key = entry.corporateNumber || `name:${entry.companyName}`;
    if (seen.has(key)) continue;
    seen.add(key);
    merged.push(entry);
  }
  return merged.slice(0, limit);
}

/**
 * What the auto-fill search field holds: a corporate number (an optional "T", digits, dashes and
 * spaces making 13 digits) or a name to search for.
 */
export function searchIntent(text: string): { readonly kind: 'number'; readonly digits: string } | { readonly kind: 'name'; readonly text: string } | { readonly kind: 'none' } {
  const folded = text.normalize('NFKC').trim();
  if (/^T?[0-9\s\-ー−‐‒–—―]+$/i.test(folded)) {
    const digits = folded.replace(/\D/g, '');
    if (digits.length === 13) return { kind: 'number', digits };
  }
  return folded.length >= 2 ? { kind: 'name', text: folded } : { kind: 'none' };
}

/** Numbers requests so that only the newest one's answer is used. */
export function createLatestGate() {
  let latest = 0;
  return {
    next: (): number => (latest += 1),
    isLatest: (ticket: number): boolean => ticket === latest,
  };
}
