import { describe, expect, it } from 'vitest';
import { MAX_REDACTION_DEPTH, redactForReport, redactText } from '../redactForReport';

describe('redactText', () => {
  it.each([
    ['Authorization: Bearer abc.DEF-123_xyz==', 'Authorization: Bearer [REDACTED]'],
    [
      'jwt eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c end',
      'jwt [REDACTED_JWT] end',
    ],
    ['/api/auth/verify?email=x&code=123456&lang=ja', '/api/auth/verify?email=x&code=[REDACTED]&lang=ja'],
    ['?token=abc&refreshToken=def#x', '?token=[REDACTED]&refreshToken=[REDACTED]#x'],
    ['&verificationToken=q1&otp=9999&password=hunter2', '&verificationToken=[REDACTED]&otp=[REDACTED]&password=[REDACTED]'],
    ['mail aziz.k+jobs@mail.example.co.jp now', 'mail [REDACTED_EMAIL] now'],
    ['call 090-1234-5678', 'call [REDACTED_PHONE]'],
    ['call 09012345678.', 'call [REDACTED_PHONE].'],
    ['tel +998 90 123 45 67', 'tel [REDACTED_PHONE]'],
    ['tel +998901234567', 'tel [REDACTED_PHONE]'],
    ['tel +81 90-1234-5678', 'tel [REDACTED_PHONE]'],
    ['tel +81 090-1234-5678', 'tel [REDACTED_PHONE]'],
    ['tel +81 (0)3 1234 5678', 'tel [REDACTED_PHONE]'],
    ['office (03) 1234-5678', 'office [REDACTED_PHONE]'],
    ['office 03 1234 5678', 'office [REDACTED_PHONE]'],
  ])('%s', (input, output) => {
    expect(redactText(input)).toBe(output);
  });

  it.each([
    ['at 1734012345678 ms'],
    ['took 1500 ms, 3 retries'],
    ['version 1.3.0 build 20261212'],
    ['2026-12-12 10:30'],
    ['HTTP 503 after 15000 ms'],
    ['job 12345678'],
    ['¥250,000 per month'],
  ])('leaves %s alone', (input) => {
    expect(redactText(input)).toBe(input);
  });

  it('cuts huge texts before scanning them', () => {
    const huge = `${'0'.repeat(500_000)} 090-1234-5678`;
    const out = redactText(huge);
    expect(out.length).toBeLessThan(10_100);
    expect(out.endsWith('…[TRUNCATED]')).toBe(true);
  });
});

describe('redactForReport', () => {
  it('redacts sensitive keys at any depth and keeps counts readable', () => {
    const report = {
      count: 3,
      ok: true,
      userEmail: 'a@b.jp',
      accessToken: 'x',
      access_token: 'y',
      user: { fullName: 'Aziz Karimov', name: 'Aziz', address: 'Tokyo', birthDate: '1990-01-01', sessionId: 's1', role: 'driver' },
      body: { email: 'a@b.jp', code: '123456' },
      incident: { code: 'REFRESH_EXPIRED', corporateNumber: '1234567890123', Cookie: 'sid=1' },
      note: 'reach me on 090-1234-5678',
    };
    expect(redactForReport(report)).toEqual({
      count: 3,
      ok: true,
      userEmail: '[REDACTED]',
      accessToken: '[REDACTED]',
      access_token: '[REDACTED]',
      user: {
        fullName: '[REDACTED]',
        name: '[REDACTED]',
        address: '[REDACTED]',
        birthDate: '[REDACTED]',
        sessionId: '[REDACTED]',
        role: 'driver',
      },
      body: { email: '[REDACTED]', code: '[REDACTED]' },
      incident: { code: 'REFRESH_EXPIRED', corporateNumber: '[REDACTED]', Cookie: '[REDACTED]' },
      note: 'reach me on [REDACTED_PHONE]',
    });
  });

  it('marks cycles, repeats and depth, and survives hostile objects', () => {
    const cycle: Record<string, unknown> = { a: 1 };
    cycle.self = cycle;
    expect(redactForReport(cycle)).toEqual({ a: 1, self: '[CIRCULAR]' });

    let deep: Record<string, unknown> = { leaf: 5, text: 'x' };
    for (let i = 0; i < MAX_REDACTION_DEPTH + 2; i++) deep = { next: deep };
    const flattened = JSON.stringify(redactForReport(deep));
    expect(flattened).toContain('[MAX_DEPTH]');
    expect(flattened).not.toContain('"leaf":5');

    const hostile = {
      get boom(): string {
        throw new Error('getter');
      },
      fine: 'ok',
    };
    expect(redactForReport(hostile)).toEqual({ boom: '[UNREADABLE]', fine: 'ok' });

    const error = new Error('failed for a@b.jp');
    const redacted = redactForReport({ error }) as { error: Record<string, unknown> };
    expect(redacted.error.message).toBe('failed for [REDACTED_EMAIL]');
    expect(redacted.error.name).toBe('Error');

    expect(redactForReport([1, null, undefined, 'x@y.com'])).toEqual([1, null, undefined, '[REDACTED_EMAIL]']);
    expect(redactForReport(10n)).toBe('10');
    expect(redactForReport(() => 1)).toBe('[function]');
  });

  it('never lets a planted secret through, wherever it sits', () => {
    // Secrets a scanner can recognise anywhere, and arbitrary ones that only their key gives away.
    const recognisable = ['a.b@c.jp', '090-1111-2222', '+998 90 123 45 67', 'Bearer qwertyuiop', '?code=482913'];
    const arbitrary = 'hunter2-secret';
    const sensitiveKeys = ['password', 'phone', 'userEmail', 'refreshToken', 'fullName', 'birthDate', 'code'];
    const plainKeys = ['data', 'items', 'meta', 'x', 'deep', 'count'];
    let seed = 7;
    const random = () => {
      seed = (seed * 1103515245 + 12345) % 2 ** 31;
      return seed / 2 ** 31;
    };
    const choose = <T,>(list: readonly T[]): T => list[Math.floor(random() * list.length)] as T;
    const build = (depth: number, plant: () => [string, unknown]): unknown => {
      const pick = random();
      if (depth > 6 || pick < 0.2) return Object.fromEntries([plant(), ['n', depth]]);
      if (pick < 0.5) return [random(), build(depth + 1, plant), 'noise'];
      return { [choose(plainKeys)]: build(depth + 1, plant), n: depth, label: 'ok' };
    };
    for (let round = 0; round < 400; round++) {
      const useArbitrary = round % 3 === 0;
      const secret = useArbitrary ? arbitrary : choose(recognisable);
      const plant = (): [string, unknown] =>
        useArbitrary
          ? [choose(sensitiveKeys), random() < 0.5 ? secret : { nested: secret }]
          : [choose(plainKeys), random() < 0.5 ? secret : `text with ${secret} inside`];
      const out = JSON.stringify(redactForReport(build(0, plant)));
      const tell = secret.replace('Bearer ', '').replace('?code=', '');
      expect(out.includes(tell), out).toBe(false);
    }
  });
});
