import { describe, expect, it } from 'vitest';
import type { NotificationItem } from '../notificationItem';
import { accentOf, belongsTo, messageOf, newestFirst, pageFor, tabCounts, titleOf } from '../view';

const item = (over: Partial<NotificationItem>): NotificationItem => ({ id: 'x', type: 'personal', ts: 0, read: true, ...over });

describe('the notifications screen', () => {
  it.each([
    [{ type: 'rejected' }, true],
    [{ type: 'broadcast', dedupeKey: 'agency_pitch:42' }, true],
    [{ type: 'broadcast', dedupeKey: 'rso:7' }, true],
    [{ kind: 'interview.scheduled' }, true],
    [{ kind: 'agency_consent' }, true],
    [{ kind: 'missed_call' }, false],
    [{ type: 'employee_request', kind: 'application.x' }, false],
  ] as const)('interview tab holds %o: %s', (over, expected) => {
    expect(belongsTo(item(over), 'interview')).toBe(expected);
  });

  it('counts each tab', () => {
    expect(tabCounts([item({ read: false }), item({ type: 'shoukai_paid' }), item({ type: 'hired', read: false })])).toEqual({ all: 3, unread: 2, interview: 1, shoukai: 1 });
  });

  it('orders newest first by a numeric id, else by time', () => {
    const list = [item({ id: 'ntf_a', ts: 5 }), item({ id: '300', ts: 0 }), item({ id: 'ntf_b', ts: 500 }), item({ id: '20', ts: 9_999 })];
    expect(newestFirst(list).map((entry) => entry.id)).toEqual(['ntf_b', '300', '20', 'ntf_a']);
  });

  it.each([
    [{ type: 'hired' }, '#34C759'],
    [{ type: 'interview' }, '#AF52DE'],
    [{ type: 'rejected' }, '#FF3B30'],
    [{ kind: 'account.suspended' }, '#FF9500'],
    [{ kind: 'application.accepted' }, '#5E5CE6'],
    [{ type: 'broadcast' }, '#0A84FF'],
  ] as const)('colours %o %s', (over, colour) => {
    expect(accentOf(item(over))).toBe(colour);
  });

  it('words application events from the catalogue and everything else with its own texts', () => {
    expect(titleOf(item({ type: 'accepted' }))).toEqual({ key: 'titleAccepted' });
    expect(messageOf(item({ type: 'interview', company: 'ACME' }))).toEqual({ key: 'msgInterview', values: { company: 'ACME', job: '' } });
    expect(titleOf(item({ title: '<b>hi</b>' }))).toEqual({ text: '<b>hi</b>' });
    expect(titleOf(item({}))).toEqual({ key: 'titleFallback' });
    expect(messageOf(item({}))).toBeNull();
  });

  it.each([
    ['agency_pitch:1', 'driver', 'verified_agencies'],
    ['agency_pitch:1', 'agency', 'agency_pitches'],
    ['agency_pitch:1', 'company', 'applications'],
    ['agency_consultation:1', 'agency', 'agency_pool'],
    ['agency_consultation:1', 'driver', 'verified_agencies'],
    ['rso:1', 'agency', 'agency_support_case'],
    ['rso:1', 'driver', 'applications'],
    ['other:1', 'driver', null],
  ] as const)('a click on %s for a %s opens %s', (dedupeKey, role, page) => {
    expect(pageFor(item({ dedupeKey }), role)).toBe(page);
  });
});
