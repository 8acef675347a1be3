// The corporate registry's search and look-up of the stand-in server.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { isCorporateNumber } from '../routes/auth.mjs';
import { CORPORATIONS, handleCorporate } from '../routes/corporate.mjs';

const get = (address) => handleCorporate({ method: 'GET' }, new URL(address, 'http://stand-in'));

describe('corporate registry', () => {
  it('holds only numbers with a valid check digit', () => {
    for (const entry of CORPORATIONS) assert.ok(isCorporateNumber(entry.corporateNumber), entry.companyName);
  });

  it('checks numbers as the registry does', () => {
    const cases = [
      ['7000012050002', true],
      ['T7000-0120-50002', true],
      ['７００００１２０５０００２', true],
      ['1000000000000', false],
      ['9000000000000', false],
      ['700001205000', false],
      ['70000120500021', false],
      ['abc', false],
    ];
    for (const [value, valid] of cases) assert.equal(isCorporateNumber(value), valid, value);
  });

  it('searches by name, kana or number, decoding the query', () => {
    assert.deepEqual(get('/api/corporate-search?q=%E3%83%A4%E3%83%9E%E3%83%88')[1].results.map((r) => r.corporateNumber), ['1010001092605', '5010401000007']);
    assert.deepEqual(get('/api/corporate-search?q=ナニワ')[1].results.map((r) => r.companyType), ['driving_school']);
    assert.deepEqual(get('/api/corporate-search?q=x')[1].results, []);
    assert.deepEqual(get('/api/corporate-search?q=%3Cscript%3E')[1].results, []);
  });

  it('looks a number up, refusing an invalid one and answering 404 for an unknown one', () => {
    const [status, body] = get('/api/corporate-lookup?number=4180001012345');
    assert.equal(status, 200);
    assert.equal(body.company.companyName, '中部自動車整備株式会社');
    assert.equal(get('/api/corporate-lookup?number=1000000000000')[1].code, 'CORPORATE_NUMBER_INVALID');
    assert.equal(get('/api/corporate-lookup?number=7000012050002')[0], 404);
    assert.equal(handleCorporate({ method: 'POST' }, new URL('http://x/api/corporate-lookup')), null);
  });
});
