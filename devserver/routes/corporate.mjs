// The corporate registry as the platform answers it (a small fixture of corporate numbers in the
// registry's real format, each with a valid check digit):
//   GET /api/corporate-search?q=<text>      {results: [{corporateNumber, companyName, companyNameKana, postalCode, prefecture, city, town, address}]}
//   GET /api/corporate-lookup?number=<13>   {company: {…}} | 404 NOT_FOUND | 400 CORPORATE_NUMBER_INVALID
import { isCorporateNumber } from './auth.mjs';

const row = (corporateNumber, companyName, companyNameKana, postalCode, prefecture, city, town, companyType) => ({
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

export const CORPORATIONS = [
  row('1010001092605', 'ヤマト運輸株式会社', 'ヤマトウンユ', '104-8125', '東京都', '中央区', '銀座2丁目16番10号', 'logistics'),
  row('5010401000007', '株式会社ヤマト物流サービス', 'ヤマトブツリュウサービス', '135-0061', '東京都', '江東区', '豊洲5丁目6番15号', 'logistics'),
  row('3010401099999', '東京ドライバーズ派遣株式会社', 'トウキョウドライバーズハケン', '160-0023', '東京都', '新宿区', '西新宿1丁目1番1号', 'other'),
  row('4180001012345', '中部自動車整備株式会社', 'チュウブジドウシャセイビ', '460-0008', '愛知県', '名古屋市中区', '栄3丁目1番1号', 'auto_service'),
  row('9120001077777', '株式会社なにわ自動車学校', 'ナニワジドウシャガッコウ', '530-0001', '大阪府', '大阪市北区', '梅田1丁目2番2号', 'driving_school'),
];

const folded = (value) => value.normalize('NFKC').toLowerCase();

/** Answers [status, body] for the two registry paths, else null. */
export function handleCorporate(req, url) {
  if (req.method !== 'GET') return null;
  if (url.pathname === '/api/corporate-search') {
    const q = folded((url.searchParams.get('q') ?? '').trim()).slice(0, 100);
    if (q.length < 2) return [200, { results: [] }];
    const results = CORPORATIONS.filter((entry) => folded(entry.companyName).includes(q) || folded(entry.companyNameKana).includes(q) || entry.corporateNumber.includes(q));
    return [200, { results: results.slice(0, 8) }];
  }
  if (url.pathname === '/api/corporate-lookup') {
    const number = (url.searchParams.get('number') ?? '').trim();
    if (!isCorporateNumber(number)) return [400, { success: false, code: 'CORPORATE_NUMBER_INVALID', error: 'Invalid corporate number.' }];
    const digits = number.replace(/\D/g, '');
    const company = CORPORATIONS.find((entry) => entry.corporateNumber === digits);
    return company ? [200, { success: true, company }] : [404, { success: false, code: 'NOT_FOUND', error: 'No corporation with this number.' }];
  }
  return null;
}
