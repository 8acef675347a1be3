import { describe, expect, it } from 'vitest';
import { ApiError } from '../../api/apiError';
import { createAccountRequests, normalizeVerification, requestAccountDeletion } from '../accountRequests';
import { deletionDateText, deletionDaysLeft, deletionTime } from '../deletionGrace';
import { applicationStatusMail, jobPublishedMail, MAIL_FIELD_LIMIT, newApplicationMail, notifyByEmail } from '../notifyByEmail';
import { fakeRequest, json, NOW } from './fakeApi';

const HOUR = 3_600_000;
const DAY = 24 * HOUR;

describe('deletion grace days', () => {
  it.each([
    ['45 days ahead', 45 * DAY, 30],
    ['30 days ahead', 30 * DAY, 30],
    ['29 days and an hour', 29 * DAY + HOUR, 30],
    ['exactly 3 days', 3 * DAY, 3],
    ['2 hours ahead', 2 * HOUR, 1],
    ['already past', -5 * DAY, 1],
  ])('%s shows %i', (_name, ahead, days) => {
    expect(deletionDaysLeft(NOW + ahead, NOW)).toBe(days);
  });

  it.each([
    [{ deleteAt: '2026-12-20T00:00:00Z' }, Date.UTC(2026, 11, 20)],
    [{ deleteAt: Date.UTC(2027, 0, 1) }, Date.UTC(2027, 0, 1)],
    [{ deleteAt: 'next week' }, null],
    [{ deleteAt: '' }, null],
    [{}, null],
    [null, null],
    ['2026-12-20', null],
  ])('reads the scheduled time of %j', (deletion, expected) => {
    expect(deletionTime(deletion)).toBe(expected);
  });

  it('writes the date in the language, on Tokyo time', () => {
    const at = Date.UTC(2026, 11, 31, 20, 0, 0); // 1 January in Tokyo
    expect(deletionDateText(at, 'ja')).toBe('2027年1月1日');
    expect(deletionDateText(at, 'en')).toBe('January 1, 2027');
  });
});

describe('account requests', () => {
  function requests(answer: Record<string, unknown> | ApiError, duringCall: () => void = () => undefined) {
    const calls: unknown[][] = [];
    const applied: unknown[] = [];
    const session = { mark: 'epoch-1|u1' };
    const api = createAccountRequests({
      apiJson: async (...args) => {
        calls.push(args);
        duringCall.call(session);
        if (answer instanceof ApiError) throw answer;
        return answer;
      },
      applyAuthAnswer: (value) => (applied.push(value), true),
      sessionMark: () => session.mark,
    });
    return { api, calls, applied, session };
  }

  it.each([
    ['with a reason', '  moving home  ', { reason: 'moving home' }],
    ['with a blank reason', '   ', {}],
    ['without one', undefined, {}],
  ])('requests deletion %s', async (_name, reason, body) => {
    const { api, calls, applied } = requests({ success: true, user: { id: 'u1', deletion: { deleteAt: 'x' } } });
    await api.requestDeletion(reason);
    expect(calls).toEqual([['/api/auth/me/delete-request', 'POST', body]]);
    expect(applied).toHaveLength(1);
  });

  it('cancels, files and reads through the JSON helper, passing every answer on', async () => {
    const { api, calls, applied } = requests({ success: true, token: 'new', verification: { status: 'pending', eligible: true, missing: ['registry', 7], requestedAt: '2026-12-01' } });
    await api.cancelDeletion();
    await api.requestVerification({ corporateNumber: '1234567890123' });
    await api.submitLicense({ number: 'A1' });
    await api.license();
    expect(await api.verificationStatus()).toEqual({ status: 'pending', eligible: true, missing: ['registry'], requestedAt: '2026-12-01' });
    expect(calls).toEqual([
      ['/api/auth/me/delete-request/cancel', 'POST', {}],
      ['/api/auth/me/verification', 'POST', { corporateNumber: '1234567890123' }],
      ['/api/auth/me/license', 'POST', { number: 'A1' }],
      ['/api/auth/me/license', 'GET', undefined],
      ['/api/auth/me/verification', 'GET', undefined],
    ]);
    expect(applied).toHaveLength(5);
  });

  it('raises the refusal and takes nothing over; a screen gets the failure text key', async () => {
    const { api, applied } = requests(new ApiError(500, { error: 'down' }));
    await expect(api.cancelDeletion()).rejects.toBeInstanceOf(ApiError);
    expect(applied).toEqual([]);
    expect(await requestAccountDeletion(api, 'x')).toEqual({ ok: false, messageKey: 'deletionRequestFailed' });
  });

  it('takes over nothing from an answer that arrives after the account changed', async () => {
    const { api, applied } = requests({ success: true, token: 'for-u1', user: { id: 'u1' } }, function (this: { mark: string }) {
      this.mark = 'epoch-2|u2';
    });
    expect(await requestAccountDeletion(api)).toEqual({ ok: true, answer: { success: true, token: 'for-u1', user: { id: 'u1' } } });
    expect(applied).toEqual([]);
  });

  it('reads a verification record the server left incomplete as none', () => {
    expect(normalizeVerification(null)).toEqual({ status: 'none', eligible: false, missing: [], requestedAt: null });
    expect(normalizeVerification({ status: ' approved ', eligible: 'yes', missing: 'all' })).toEqual({ status: 'approved', eligible: false, missing: [], requestedAt: null });
  });
});

describe('notification mails', () => {
  it('builds the three kinds with their defaults', () => {
    expect(jobPublishedMail({ companyEmail: ' hr@co.jp ', companyName: 'Sakura Logistics', jobTitle: '大型ドライバー' })).toEqual({
      type: 'job_published',
      companyEmail: 'hr@co.jp',
      companyName: 'Sakura Logistics',
      jobTitle: '大型ドライバー',
    });
    expect(newApplicationMail({ companyEmail: 'hr@co.jp', applicantName: '  ', jobTitle: '大型ドライバー', branchName: '横浜営業所' })).toEqual({
      type: 'new_application',
      companyEmail: 'hr@co.jp',
      applicantName: 'Haydovchi',
      jobTitle: '大型ドライバー（横浜営業所）',
    });
    expect(newApplicationMail({ companyEmail: 'hr@co.jp', applicantName: 'Aziz 🚚 Karimov2', jobTitle: 'Driver', branchName: null }).jobTitle).toBe('Driver');
    expect(applicationStatusMail({ applicantEmail: 'd@x.uz', companyName: 'Sakura', jobTitle: 'Driver', status: 'interview' })).toEqual({
      type: 'application_status_update',
      applicantEmail: 'd@x.uz',
      applicantName: 'Nomzod',
      companyName: 'Sakura',
      jobTitle: 'Driver',
      status: 'interview',
    });
  });

  it.each(['pending', 'withdrawn', '', null])('sends no mail for the status %j', (status) => {
    expect(applicationStatusMail({ applicantEmail: 'd@x.uz', companyName: 'S', jobTitle: 'J', status })).toBeNull();
  });

  it('cuts a 10,000-character name at a character boundary', () => {
    const name = '😀'.repeat(10_000);
    const mail = newApplicationMail({ companyEmail: 'hr@co.jp', applicantName: name, jobTitle: 'J' });
    expect(mail).toMatchObject({ applicantName: '😀'.repeat(MAIL_FIELD_LIMIT) });
  });

  it('posts the mail and answers the server record, an empty one when unreadable or failed', async () => {
    const fake = fakeRequest(json(200, { sent: true }), new Response('not json', { status: 200 }), json(500, { error: 'x' }), new TypeError('offline'));
    const logs: unknown[][] = [];
    const deps = { request: fake.request, apiBase: 'https://api.example.test', log: (...line: unknown[]) => logs.push(line) };
    const mail = jobPublishedMail({ companyEmail: 'hr@co.jp', companyName: 'S', jobTitle: 'J' });
    expect(await notifyByEmail(deps, mail)).toEqual({ sent: true });
    expect(await notifyByEmail(deps, mail)).toEqual({});
    expect(await notifyByEmail(deps, mail)).toEqual({ error: 'x' });
    expect(await notifyByEmail(deps, mail)).toEqual({});
    expect(fake.sent[0]).toMatchObject({ url: 'https://api.example.test/api/auth/notify-company', method: 'POST', body: mail });
    expect(logs.map((line) => line[0])).toEqual(['[notify] job_published mail refused (500)', '[notify] job_published mail failed:']);
    expect(JSON.stringify(logs)).not.toContain('hr@co.jp');
  });
});
