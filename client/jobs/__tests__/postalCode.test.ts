import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { handlePostal, resetPostal, setPostalMode } from '../../../devserver/routes/postal.mjs';
import {
  createPostalLookup, lookupPostalCode, offlinePrefecture, POSTAL_BAD_CODE, POSTAL_MESSAGES, POSTAL_NOT_FOUND, postalMessage, type FetchLike,
  type PostalDeps,
} from '../postalCode';
import { PLACE_LANGUAGES } from '../placeLanguage';

let server: Server;
let origin = '';

beforeAll(async () => {
  server = createServer((req, res) => {
    const url = new URL(req.url ?? '/', 'http://127.0.0.1');
    if (!handlePostal(req, res, url)) {
      res.statusCode = 404;
      res.end();
    }
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});

afterEach(() => resetPostal());

afterAll(async () => {
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
});

// The real services get 2.4 s each. A service scripted to hang is given a shortened limit; the
// others a generous one, so a busy machine never turns a prompt answer into a time-out.
const deps = (timeoutMs = 10_000): PostalDeps => ({
  fetch: fetch as unknown as FetchLike,
  primaryOrigin: `${origin}/svc/postalPrimary`,
  secondaryOrigin: `${origin}/svc/postalSecondary`,
  timeoutMs,
});

describe('lookupPostalCode against the stand-in services', () => {
  it('reads the primary service and cleans the address', async () => {
    const result = await lookupPostalCode('100-0001', deps());
    expect(result).toEqual({
      success: true, prefectureKey: 'Tokyo', prefJa: '東京都', cityJa: '千代田区', townJa: '千代田', detailAddress: '千代田区',
      townAddress: '千代田', fullAddressJa: '東京都 千代田区千代田', source: 'Zipcloud API', prefectureOnly: false,
    });
    const kyoto = await lookupPostalCode('６００８２１６', deps());
    expect(kyoto).toMatchObject({ success: true, prefectureKey: 'Kyoto', fullAddressJa: '京都府 京都市下京区東塩小路町', townAddress: '東塩小路町（ABC）' });
  });

  it.each([
    ['100001', 'six digits'],
    ['10000011', 'eight digits'],
    ['', 'empty'],
    ['abc-defg', 'no digits'],
  ])('refuses %s (%s) without asking anyone', async (input) => {
    let asked = 0;
    const counting: FetchLike = (url, init) => {
      asked++;
      return fetch(url, init) as never;
    };
    expect(await lookupPostalCode(input, { ...deps(), fetch: counting })).toEqual({ success: false, error: POSTAL_BAD_CODE, messageKey: 'postalCodeInvalid' });
    expect(asked).toBe(0);
  });

  it.each([
    ['slow', 'ZipAddress Secondary API'],
    ['garbage', 'ZipAddress Secondary API'],
    ['down', 'ZipAddress Secondary API'],
    ['badPrefecture', 'ZipAddress Secondary API'],
  ] as const)('moves to the secondary service when the primary is %s', async (mode, source) => {
    // A slow primary answers well after its limit; the secondary still has room on a busy machine.
    setPostalMode('postalPrimary', mode, 5000);
    const result = await lookupPostalCode('5300001', deps(mode === 'slow' ? 1000 : undefined));
    expect(result).toMatchObject({ success: true, prefectureKey: 'Osaka', cityJa: '大阪市北区', townJa: '梅田', source });
  });

  it('falls to the offline table, prefecture only, when both services fail', async () => {
    setPostalMode('postalPrimary', 'down');
    setPostalMode('postalSecondary', 'hang');
    const result = await lookupPostalCode('100-0001', deps(250));
    expect(result).toEqual({
      success: true, prefectureKey: 'Tokyo', prefJa: '東京都', cityJa: '', townJa: '', detailAddress: '', townAddress: '',
      fullAddressJa: '東京都', source: 'Regional Offline Postal Engine', prefectureOnly: true,
    });
  });

  it('does not place an answer without a real prefecture in Tokyo', async () => {
    setPostalMode('postalPrimary', 'badPrefecture');
    setPostalMode('postalSecondary', 'badPrefecture');
    const result = await lookupPostalCode('9800811', deps());
    expect(result).toMatchObject({ success: true, prefectureKey: 'Miyagi', source: 'Regional Offline Postal Engine' });
  });

  it('reports a code no source knows', async () => {
    setPostalMode('postalPrimary', 'down');
    setPostalMode('postalSecondary', 'down');
    expect(await lookupPostalCode('0000000', deps())).toEqual({ success: false, error: POSTAL_NOT_FOUND, messageKey: 'postalCodeNotFound' });
  });

  it('can be scripted over HTTP by a test in another process', async () => {
    const scripted = await fetch(`${origin}/svc/postalPrimary/__script?mode=garbage`);
    expect(await scripted.json()).toEqual({ service: 'postalPrimary', mode: 'garbage' });
    const lookup = createPostalLookup(deps());
    expect(await lookup('〒８１２－００１１')).toMatchObject({ prefectureKey: 'Fukuoka', source: 'ZipAddress Secondary API' });
    expect((await fetch(`${origin}/svc/postalPrimary/__script?mode=explode`)).status).toBe(400);
    expect((await fetch(`${origin}/svc/postalSecondary/elsewhere?zip=1000001`)).status).toBe(404);
    expect((await fetch(`${origin}/api/jobs`)).status).toBe(404);
  });

  it('raises AbortError "Aborted" when the caller cancels, while waiting or before starting', async () => {
    setPostalMode('postalPrimary', 'hang');
    const controller = new AbortController();
    const pending = lookupPostalCode('1000001', { ...deps(), timeoutMs: 5000 }, controller.signal);
    setTimeout(() => controller.abort(), 30);
    await expect(pending).rejects.toMatchObject({ name: 'AbortError', message: 'Aborted' });

    const early = new AbortController();
    early.abort();
    await expect(lookupPostalCode('1000001', deps(), early.signal)).rejects.toMatchObject({ name: 'AbortError', message: 'Aborted' });
  });
});

describe('lookupPostalCode with injected time', () => {
  it('gives each service 2400 ms by default', async () => {
    const limits: number[] = [];
    const never: FetchLike = () => new Promise(() => {});
    const result = await lookupPostalCode('530-0001', {
      fetch: never,
      primaryOrigin: 'https://primary.invalid',
      secondaryOrigin: 'https://secondary.invalid',
      setTimeout: (fn, ms) => {
        limits.push(ms);
        queueMicrotask(fn);
        return 0;
      },
      clearTimeout: () => {},
    });
    expect(limits).toEqual([2400, 2400]);
    expect(result).toMatchObject({ prefectureKey: 'Osaka', prefectureOnly: true });
  });
});

describe('postal failure texts', () => {
  it('exist in every interface language', () => {
    for (const key of Object.keys(POSTAL_MESSAGES) as (keyof typeof POSTAL_MESSAGES)[]) {
      for (const lang of PLACE_LANGUAGES) expect(postalMessage(key, lang).trim()).not.toBe('');
    }
    expect(postalMessage('postalCodeNotFound', 'vi-VN')).toBe('Không tìm thấy mã bưu chính');
  });
});

describe('offlinePrefecture', () => {
  it.each([
    ['0300000', 'Aomori'], ['0200000', 'Iwate'], ['0100000', 'Akita'], ['0600001', 'Hokkaido'], ['0990000', 'Hokkaido'],
    ['9800811', 'Miyagi'], ['9900000', 'Yamagata'], ['9700000', 'Fukushima'], ['3100000', 'Ibaraki'], ['3300000', 'Saitama'],
    ['3700000', 'Gunma'], ['2700034', 'Chiba'], ['1000001', 'Tokyo'], ['2080000', 'Tokyo'], ['2310023', 'Kanagawa'],
    ['4000000', 'Yamanashi'], ['4600008', 'Aichi'], ['5300001', 'Osaka'], ['6000000', 'Kyoto'], ['6500000', 'Hyogo'],
    ['7600000', 'Kagawa'], ['8120011', 'Fukuoka'], ['9000006', 'Okinawa'], ['0000000', null], ['2090000', null],
  ])('%s is %s', (zip, pref) => {
    expect(offlinePrefecture(zip)).toBe(pref);
  });
});
