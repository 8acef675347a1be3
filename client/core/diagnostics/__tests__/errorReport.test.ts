import { describe, expect, it, vi } from 'vitest';
import { createErrorReporter, envelopeUrlFromReportAddress, MAX_REPORTS_PER_PAGE } from '../errorReport';

describe('report address → envelope address', () => {
  it.each([
    ['https://abc123@o42.ingest.tracker.example/7', 'https://o42.ingest.tracker.example/api/7/envelope/?sentry_key=abc123&sentry_version=7'],
    ['https://k%2By@errors.tenvo.example:8443/relay/sub/55', 'https://errors.tenvo.example:8443/relay/sub/api/55/envelope/?sentry_key=k%2By&sentry_version=7'],
    ['', null],
    ['   ', null],
    ['not a url', null],
    ['https://errors.example/7', null],
    ['https://key@errors.example/', null],
    ['javascript://key@x/1', null],
  ])('%s → %s', (address, expected) => {
    expect(envelopeUrlFromReportAddress(address)).toBe(expected);
  });
});

function setup(address = 'https://pub@errors.example/9') {
  const send = vi.fn((_url: string, _body: string) => Promise.resolve());
  const reporter = createErrorReporter({
    reportAddress: address,
    release: '1.3.0',
    runtimePlatform: 'linux',
    now: () => Date.UTC(2026, 11, 13, 1, 2, 3),
    randomUUID: () => '0f8fad5b-d9cb-469f-a165-70867728950e',
    send,
  });
  const bodies = () => send.mock.calls.map(([, body]) => body.split('\n').map((line) => JSON.parse(line) as Record<string, any>));
  return { reporter, send, bodies };
}

describe('reportError', () => {
  it('sends a redacted three-line envelope', () => {
    const { reporter, send, bodies } = setup();
    const error = new Error('login failed for sato@example.com with Bearer abc.def');
    error.stack = 'Error: login failed\n at call 090-1234-5678';
    expect(reporter.reportError(error, { count: 3, userEmail: 'sato@example.com', accessToken: 'tok' })).toBe(true);
    expect(send.mock.calls[0]?.[0]).toBe('https://errors.example/api/9/envelope/?sentry_key=pub&sentry_version=7');
    const [header, item, event] = bodies()[0]!;
    expect(header).toEqual({ event_id: '0f8fad5bd9cb469fa16570867728950e', sent_at: '2026-12-13T01:02:03.000Z' });
    expect(item).toEqual({ type: 'event' });
    expect(event).toMatchObject({
      event_id: header!.event_id,
      level: 'error',
      release: 'tenvo-app@1.3.0',
      environment: 'native',
      tags: { runtimePlatform: 'linux' },
      extra: { count: 3, userEmail: '[REDACTED]', accessToken: '[REDACTED]' },
    });
    const value = event!.exception.values[0];
    expect(value.type).toBe('Error');
    expect(value.value).toBe('login failed for [REDACTED_EMAIL] with Bearer [REDACTED]');
    expect(value.stacktrace.frames[0]).toEqual({ filename: 'app', function: 'Error: login failed\n at call [REDACTED_PHONE]' });
  });

  it('reports one error once and at most ten per page', () => {
    const { reporter, send } = setup();
    expect(reporter.reportError(new Error('same'))).toBe(true);
    expect(reporter.reportError(new Error('same'))).toBe(false);
    for (let n = 0; n < 20; n += 1) reporter.reportError(new TypeError(`error ${n}`));
    expect(send).toHaveBeenCalledTimes(MAX_REPORTS_PER_PAGE);
  });

  it('cuts long texts and survives odd values', () => {
    const { reporter, bodies } = setup();
    const huge = Object.assign(new Error('m'.repeat(100_000)), { name: 'N'.repeat(1_000) });
    const circular: Record<string, unknown> = {};
    circular.me = circular;
    expect(reporter.reportError(huge, { circular })).toBe(true);
    expect(reporter.reportError(42)).toBe(true);
    const trap = Object.defineProperty({}, 'message', {
      get() {
        throw new Error('getter');
      },
    });
    expect(() => reporter.reportError(trap)).not.toThrow();
    const [first, second] = bodies();
    const value = first![2]!.exception.values[0];
    expect(value.value).toHaveLength(500);
    expect(value.type).toHaveLength(120);
    expect(value.stacktrace.frames[0].function.length).toBeLessThanOrEqual(600);
    expect(first![2]!.extra).toEqual({ circular: { me: '[CIRCULAR]' } });
    expect(second![2]!.exception.values[0]).toEqual({ type: 'Error', value: 'UnknownError' });
  });

  it('sends nothing and installs nothing without a report address', () => {
    const { reporter, send } = setup('');
    const win = { addEventListener: vi.fn() };
    reporter.install(win as unknown as Window);
    expect(reporter.enabled).toBe(false);
    expect(reporter.reportError(new Error('x'))).toBe(false);
    expect(win.addEventListener).not.toHaveBeenCalled();
    expect(send).not.toHaveBeenCalled();
  });

  it('a failing send is dropped', async () => {
    const reporter = createErrorReporter({ reportAddress: 'https://k@e.example/1', release: '1', runtimePlatform: 'web', now: () => 0, send: () => Promise.reject(new Error('offline')) });
    expect(reporter.reportError(new Error('x'))).toBe(true);
    await new Promise((resolve) => setTimeout(resolve, 0));
  });
});
