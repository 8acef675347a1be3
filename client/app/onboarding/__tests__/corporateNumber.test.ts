import { describe, expect, it } from 'vitest';
import { KNOWN_CORPORATIONS, createLatestGate, lookupCorporateNumber, mergeSearchResults, searchAnswerList, searchIntent, searchKnownCorporations, validateCorporateNumber, corporateSearchUrl } from '../corporateNumber';

describe('validateCorporateNumber', () => {
  it.each([
    ['7000012050002', '7000012050002', false],
    ['T7000012050002', '7000012050002', true],
    ['t 7000-0120-50002', '7000012050002', true],
    ['７０００－０１２０－５０００２', '7000012050002', false],
    ['7000 0120　50002', '7000012050002', false],
    ['1010001092605', '1010001092605', false],
  ])('accepts %s', (input, digits, invoice) => {
    const check = validateCorporateNumber(input);
    expect(check).toMatchObject({ valid: true, error: null, corporateNumber: digits, invoiceNumber: `T${digits}`, isInvoiceFormat: invoice });
  });

  it.each([
    ['', 'EMPTY', null],
    ['  - ', 'EMPTY', null],
    ['T', 'EMPTY', null],
    ['70000120500O2', 'NON_NUMERIC', null],
    ['ABC', 'NON_NUMERIC', null],
    ['700001205000', 'INVALID_LENGTH', null],
    ['70000120500021', 'INVALID_LENGTH', null],
    ['0000000000000', 'INVALID_CHECK_DIGIT', 9],
    ['1000000000000', 'INVALID_CHECK_DIGIT', 9],
    ['9000000000000', 'INVALID_CHECK_DIGIT', 9],
    ['8000012050002', 'INVALID_CHECK_DIGIT', 7],
  ])('refuses %j with %s', (input, error, expected) => {
    const check = validateCorporateNumber(input);
    expect(check).toMatchObject({ valid: false, error, invoiceNumber: '' });
    if (expected !== null) expect(check.expectedCheckDigit).toBe(expected);
  });

  it('every known corporation carries a valid number', () => {
    for (const row of KNOWN_CORPORATIONS) expect(validateCorporateNumber(row.corporateNumber).valid, row.companyName).toBe(true);
  });
});

describe('lookupCorporateNumber', () => {
  const answering = (status: number, body: string) => {
    const urls: string[] = [];
    const fetchImpl = async (url: string) => {
      urls.push(url);
      return new Response(body, { status, headers: { 'Content-Type': 'application/json' } });
    };
    return { urls, fetchImpl };
  };

  it('answers a known corporation from the table without the network', async () => {
    const net = answering(500, '');
    const result = await lookupCorporateNumber('T7000012050002', { fetchImpl: net.fetchImpl, apiBase: 'http://api' });
    expect(result).toMatchObject({ ok: true, registryChecked: true, companyName: '国税庁', companyType: 'other', source: 'nta_registry_db', isContractVerified: false });
    expect(net.urls).toEqual([]);
  });

  it('uses the server record when it has a name', async () => {
    const net = answering(200, JSON.stringify({ company: { name: 'テスト運送株式会社', furigana: 'テストウンソウ', prefecture: '東京都', city: '港区', town: '芝1丁目' } }));
    const result = await lookupCorporateNumber('5010401000007', { fetchImpl: net.fetchImpl, apiBase: 'http://api' });
    expect(net.urls).toEqual(['http://api/api/corporate-lookup?number=5010401000007']);
    expect(result).toMatchObject({ ok: true, source: 'gbiz_api', companyName: 'テスト運送株式会社', companyNameKana: 'テストウンソウ', address: '東京都 港区 芝1丁目' });
  });

  it.each([
    ['an error', 500, '{"error":"boom"}'],
    ['an HTML page', 200, '<html>maintenance</html>'],
    ['an empty record', 200, '{}'],
  ])('falls back to the check digit on %s, with the registry-office prefecture', async (_label, status, body) => {
    const net = answering(status, body);
    const result = await lookupCorporateNumber('5010401000007', { fetchImpl: net.fetchImpl });
    expect(result).toMatchObject({ ok: true, registryChecked: true, companyName: '', prefecture: '東京都', source: 'nta_modulus9_verified' });
  });

  it('refuses an invalid number without asking anyone', async () => {
    const net = answering(200, '{}');
    const result = await lookupCorporateNumber('1000000000000', { fetchImpl: net.fetchImpl });
    expect(result).toMatchObject({ ok: false, registryChecked: false, error: 'INVALID_CHECK_DIGIT', source: null });
    expect(net.urls).toEqual([]);
  });
});

describe('corporate search', () => {
  it('tells a number from a name', () => {
    expect(searchIntent('T7000-0120-50002')).toEqual({ kind: 'number', digits: '7000012050002' });
    expect(searchIntent('ヤマト')).toEqual({ kind: 'name', text: 'ヤマト' });
    expect(searchIntent('700001205000')).toEqual({ kind: 'name', text: '700001205000' });
    expect(searchIntent('ヤ')).toEqual({ kind: 'none' });
  });

  it('lists local matches by name or kana and merges the server list ahead without duplicates', () => {
    const local = searchKnownCorporations('ヤマト');
    expect(local.map((row) => row.corporateNumber)).toEqual(['1010001092605']);
    expect(searchKnownCorporations('ウンユ')).toHaveLength(2);
    const remote = searchAnswerList({ results: [{ corporateNumber: '1010001092605', companyName: 'ヤマト運輸株式会社' }, { corporateNumber: '5010401000007', companyName: 'ヤマト物流' }, '<b>'] });
    expect(mergeSearchResults(remote, local).map((row) => row.corporateNumber)).toEqual(['1010001092605', '5010401000007']);
    expect(searchAnswerList('<html></html>')).toEqual([]);
  });

  it('encodes the search text into the address', () => {
    expect(corporateSearchUrl('http://api', 'A&B #1/ヤマト')).toBe('http://api/api/corporate-search?q=A%26B%20%231%2F%E3%83%A4%E3%83%9E%E3%83%88');
  });

  it('keeps only the newest answer', () => {
    const gate = createLatestGate();
    const first = gate.next();
    const second = gate.next();
    expect([gate.isLatest(first), gate.isLatest(second)]).toEqual([false, true]);
  });
});
