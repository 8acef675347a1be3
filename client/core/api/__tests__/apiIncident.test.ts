import { describe, expect, it, vi } from 'vitest';
import { classifyApiFailure, reportApiIncident, type ApiFailure } from '../apiIncident';

const API = 'https://api.tenvo.jp';
const failure = (over: Partial<ApiFailure>): ApiFailure => ({ url: `${API}/api/jobs`, status: 500, isUserAction: false, ...over });

describe('classifyApiFailure', () => {
  it.each([
    ['409', { status: 409 }, 'AUTH_DUPLICATE_EMAIL', false],
    ['code EMAIL_EXISTS on a 400', { status: 400, code: 'EMAIL_EXISTS', isUserAction: true }, 'AUTH_DUPLICATE_EMAIL', true],
    ['"already exists" in the message', { status: 400, message: 'User Already Exists' }, 'AUTH_DUPLICATE_EMAIL', false],
    ['the Uzbek words for it', { status: 400, message: 'Bu email allaqachon mavjud' }, 'AUTH_DUPLICATE_EMAIL', false],
    ['duplicate wins over 5xx (rows in order)', { status: 503, code: 'EMAIL_EXISTS' }, 'AUTH_DUPLICATE_EMAIL', false],
    ['403 ROLE_MISMATCH always shows', { status: 403, code: 'ROLE_MISMATCH' }, 'AUTH_ROLE_MISMATCH', true],
    ['a plain 403 makes none', { status: 403 }, null, false],
    ['429', { status: 429, isUserAction: true }, 'API_RATE_LIMITED', true],
    ['413 always shows', { status: 413 }, 'API_PAYLOAD_TOO_LARGE', true],
    ['no answer', { status: 0, isUserAction: true }, 'API_NETWORK_UNREACHABLE', true],
    ['502 in the background', { status: 502 }, 'API_SERVER_502', false],
    ['a 404 of a feature endpoint makes none', { status: 404, message: 'already exists' }, null, false],
    ['a 404 of sign-in is classified', { url: `${API}/api/auth/login`, status: 404, message: 'already exists' }, 'AUTH_DUPLICATE_EMAIL', false],
    ['a 400 makes none', { status: 400 }, null, false],
  ] as const)('%s', (_name, over, code, banner) => {
    const result = classifyApiFailure(failure(over));
    expect(result?.code ?? null).toBe(code);
    if (result) expect(result.showBanner).toBe(banner);
  });

  it('has the message in all seven languages, with the status in the busy text', () => {
    const result = classifyApiFailure(failure({ status: 503 }));
    expect(Object.keys(result!.message).sort()).toEqual(['en', 'ja', 'ne', 'ru', 'uz', 'vi', 'zh']);
    expect(result!.message.en).toBe('Server is temporarily busy (HTTP 503). Your entered data has been preserved.');
    for (const text of Object.values(result!.message)) expect(text).toContain('503');
  });
});

describe('reportApiIncident', () => {
  it('records a warning with the URL and status as detail, and the caller action', () => {
    const record = vi.fn();
    const action = () => undefined;
    const label = { ja: '再試行', uz: 'Qayta', en: 'Retry', ru: 'Повторить', zh: '重试', vi: 'Thử lại', ne: 'पुनः' };
    const incident = reportApiIncident(failure({ status: 429, actionLabel: label, action }), record);
    expect(record).toHaveBeenCalledWith(incident);
    expect(incident).toMatchObject({ code: 'API_RATE_LIMITED', subsystem: 'api', severity: 'warning', detail: `${API}/api/jobs (429)`, actionLabel: label, action });
    expect(reportApiIncident(failure({ status: 400 }), record)).toBeNull();
    expect(record).toHaveBeenCalledTimes(1);
  });
});
