import { describe, expect, it } from 'vitest';
import { draftAccountState } from '../../session/draftAccountState';
import { draftKey } from '../draftKeys';
import { createDraftStore } from '../draftStore';
import { sanitizeProfileDraft } from '../profileDraft';
import { fakeStorage } from './fakeStorage';

const open = (initial: Record<string, string> = {}, capacity?: number) => {
  const device = fakeStorage(initial, capacity);
  return { ...device, drafts: createDraftStore({ local: device.store, blocked: () => false }) };
};

describe('reading a draft', () => {
  const hugeList = JSON.stringify(Array.from({ length: 50_000 }, (_, i) => ({ id: `a${i}`, status: 'submitted' })));
  it.each<[string, string | undefined, unknown, unknown]>([
    ['absent', undefined, [], []],
    ['empty text', '', [], []],
    ['JSON null', 'null', { a: 1 }, { a: 1 }],
    ['zero', '0', null, 0],
    ['zero for a number', '0', 7, 0],
    ['false for a flag', 'false', true, false],
    ['not JSON', '[{"id":', [], []],
    ['a record where a list belongs', '{"id":"x"}', [], []],
    ['a list where a record belongs', '[1,2]', {}, {}],
    ['text where a number belongs', '"12"', 0, 0],
    ['a list', '[{"id":"a1"}]', [], [{ id: 'a1' }]],
    ['anything, without a fallback shape', '"x"', undefined, 'x'],
  ])('%s', (_case, stored, fallback, expected) => {
    const { drafts } = open(stored === undefined ? {} : { [draftKey('applications', 'u1')]: stored });
    expect(drafts.readDraft('applications', 'u1', fallback)).toEqual(expected);
  });

  it('reads a large list whole', () => {
    const { drafts } = open({ 'tenvo_draft:applications:u1': hugeList });
    expect(drafts.readDraft<unknown[]>('applications', 'u1', [])).toHaveLength(50_000);
  });

  it("never answers another account's draft, or a visitor's for an account", () => {
    const { drafts } = open({ 'tenvo_draft:applications:u2': '[1]', 'tenvo_draft:applications:anon': '[2]', 'tenvo_draft:applications:guest': '[3]' });
    expect(drafts.readDraft('applications', 'u1', [])).toEqual([]);
    expect(drafts.readDraft('applications', 'u2', [])).toEqual([1]);
    expect(drafts.readDraft('applications', '', [])).toEqual([2]);
    expect(drafts.readDraft('applications', 'guest', [])).toEqual([3]);
  });

  it('answers the fallback from a store that throws, and refuses writes there', () => {
    const device = open({ 'tenvo_draft:applications:u1': '[1]' });
    device.break();
    expect(device.drafts.readDraft('applications', 'u1', [])).toEqual([]);
    expect(device.drafts.writeDraft('applications', 'u1', [2])).toBe(false);
    expect(() => device.drafts.clearAllDrafts()).not.toThrow();
  });

  it.each([['a:b'], [''], ['x y']])('treats kind %j as no draft', (kind) => {
    const { drafts, data } = open();
    expect(drafts.writeDraft(kind, 'u1', [1])).toBe(false);
    expect(drafts.readDraft(kind, 'u1', 'none')).toBe('none');
    expect(data.size).toBe(0);
  });
});

describe('writing a draft', () => {
  it('stores JSON under the kind and scope, "anon" without a scope', () => {
    const { drafts, data } = open();
    expect(drafts.writeDraft('company_jobs', 'u1', [{ id: 'j1' }])).toBe(true);
    expect(drafts.writeDraft('profile_sync_pending', '  ', true)).toBe(true);
    expect(Object.fromEntries(data)).toEqual({ 'tenvo_draft:company_jobs:u1': '[{"id":"j1"}]', 'tenvo_draft:profile_sync_pending:anon': 'true' });
  });

  it('answers false on a full store and keeps the draft that was there', () => {
    const { drafts, data } = open({ 'tenvo_draft:applications:u1': '[{"id":"old"}]' }, 400);
    expect(drafts.writeDraft('applications', 'u1', [{ id: 'new', note: 'x'.repeat(500) }])).toBe(false);
    expect(data.get('tenvo_draft:applications:u1')).toBe('[{"id":"old"}]');
  });

  it.each<[string, unknown]>([
    ['undefined', undefined],
    ['a value that cannot be serialised', { big: 1n }],
  ])('refuses %s', (_case, value) => {
    const { drafts, data } = open();
    expect(drafts.writeDraft('applications', 'u1', value)).toBe(false);
    expect(data.size).toBe(0);
  });
});

describe('profile draft', () => {
  const image = (prefix: string, length: number) => prefix + 'A'.repeat(length - prefix.length);
  it.each<[string, unknown, boolean]>([
    ['an inline image at the limit', image('data:image/png;base64,', 120_000), true],
    ['an inline image of 130,000 characters', image('data:image/png;base64,', 130_000), false],
    ['a media path', '/api/media/p/1.jpg', true],
    ['a bundled image', '/images/presets/a.png', true],
    ['an address in capitals', 'HTTPS://cdn.example.jp/a.png', true],
    ['a plain http address', 'http://cdn.example.jp/a.png', true],
    ['a blob address', 'blob:tenvo://app/1234', false],
    ['a script address', 'javascript:alert(1)', false],
    ['a protocol-relative address', '//evil.example/a.png', false],
    ['an inline document', 'data:text/html,<b>x</b>', false],
    ['empty text', '', false],
    ['a number', 42, false],
    ['a record', { url: '/api/media/1' }, false],
  ])('%s', (_case, value, kept) => {
    for (const field of ['avatar', 'photo', 'resumePhoto', 'logo', 'companyLogo']) {
      expect(field in sanitizeProfileDraft({ fullName: 'A', [field]: value }), field).toBe(kept);
    }
  });

  it('keeps whitelisted fields as they are and drops every other', () => {
    const profile = JSON.parse(
      '{"fullName":"Aziz","motivation":"' + 'm'.repeat(200_000) + '","workHistory":[{"company":"X"}],"agencyProfile":{"a":1},"password":"pw","token":"t","__proto__":{"polluted":true},"role":"admin"}',
    ) as Record<string, unknown>;
    const draft = sanitizeProfileDraft(profile);
    expect(Object.keys(draft).sort()).toEqual(['agencyProfile', 'fullName', 'motivation', 'workHistory']);
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
  });

  it.each([[null], ['text'], [[{ fullName: 'A' }]]])('is an empty record for %j', (value) => {
    expect(sanitizeProfileDraft(value)).toEqual({});
  });

  it('is sanitised on write and on read', () => {
    const { drafts, data } = open({ 'tenvo_draft:profile:u2': JSON.stringify({ fullName: 'Old', avatar: 'blob:x', secret: 1 }) });
    expect(drafts.writeDraft('profile', 'u1', { fullName: 'New', avatar: 'blob:x', role: 'admin' })).toBe(true);
    expect(JSON.parse(data.get('tenvo_draft:profile:u1')!)).toEqual({ fullName: 'New' });
    expect(drafts.readDraft('profile', 'u2', {})).toEqual({ fullName: 'Old' });
    expect(drafts.writeDraft('profile', 'u1', ['not', 'a', 'profile'])).toBe(false);
  });
});

describe('clearing drafts', () => {
  const DEVICE = {
    'tenvo_draft:profile:anon': '{}',
    'tenvo_draft:applications:guest': '[]',
    'tenvo_draft:applications:u1': '[]',
    // an account whose id merely ends like a visitor scope is an account
    'tenvo_draft:profile:team:guest': '{}',
    'tenvo_draft:profile:u1': '{}',
    tenvo_resume_draft: '{}',
    tenvo_lang: 'ja',
  };

  it.each<[string, (drafts: ReturnType<typeof createDraftStore>) => void, string[]]>([
    ['visitor drafts', (d) => d.clearAnonymousDrafts(), ['tenvo_draft:applications:u1', 'tenvo_draft:profile:team:guest', 'tenvo_draft:profile:u1', 'tenvo_lang', 'tenvo_resume_draft']],
    ['all drafts', (d) => d.clearAllDrafts(), ['tenvo_lang', 'tenvo_resume_draft']],
    ['one draft', (d) => d.removeDraft('profile', 'u1'), ['tenvo_draft:applications:guest', 'tenvo_draft:applications:u1', 'tenvo_draft:profile:anon', 'tenvo_draft:profile:team:guest', 'tenvo_lang', 'tenvo_resume_draft']],
  ])('%s', (_case, clear, left) => {
    const { drafts, data } = open(DEVICE);
    clear(drafts);
    expect([...data.keys()].sort()).toEqual(left);
  });

  it.each<[string, { userId: string | null; keepSavedAccount: boolean; clearUserDrafts: boolean }, string[]]>([
    ['a purge keeps the user drafts by default', { userId: 'guest', keepSavedAccount: false, clearUserDrafts: false }, ['tenvo_draft:profile:team:guest', 'tenvo_draft:profile:u1', 'tenvo_draft:applications:u1']],
    ['drafts cleared: the user drafts go', { userId: 'u1', keepSavedAccount: false, clearUserDrafts: true }, ['tenvo_draft:profile:team:guest']],
    ['a kept account keeps its drafts', { userId: 'u1', keepSavedAccount: true, clearUserDrafts: true }, ['tenvo_draft:profile:team:guest', 'tenvo_draft:profile:u1', 'tenvo_draft:applications:u1']],
    ['no user known: only visitor drafts go', { userId: null, keepSavedAccount: false, clearUserDrafts: true }, ['tenvo_draft:profile:team:guest', 'tenvo_draft:profile:u1', 'tenvo_draft:applications:u1']],
  ])('registered purge: %s', async (_case, options, left) => {
    const { store, data } = open(DEVICE);
    await draftAccountState.purge!({ ...options, scope: options.userId ?? '*', local: store, session: store });
    expect([...data.keys()].filter((key) => key.startsWith('tenvo_draft:')).sort()).toEqual(left.sort());
  });
});
