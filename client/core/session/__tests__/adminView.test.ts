import { describe, expect, it, vi } from 'vitest';
import { memoryStorage, safeStorage } from '../../storage/safeStorage';
import { createAdminView, isValidViewToken, VIEW_AS_TAB_KEY, VIEW_AS_TOKEN_KEY } from '../adminView';

const NOW = 1_800_000_000_000;
const b64url = (value: string) => Buffer.from(value).toString('base64url');
const jwt = (payload: unknown) => `${b64url('{"alg":"HS256"}')}.${b64url(JSON.stringify(payload))}.sig`;
const viewToken = (expSeconds: number) => jwt({ scope: 'impersonate', sub: 'u7', exp: expSeconds });
const FUTURE = viewToken(NOW / 1000 + 300);
const PAST = viewToken(NOW / 1000 - 1);

function page(url: string, kept: Record<string, string> = {}) {
  const parsed = new URL(url);
  const location = { pathname: parsed.pathname, search: parsed.search, hash: parsed.hash, replace: vi.fn() };
  const history = { replaceState: vi.fn() };
  const session = memoryStorage(kept);
  const win = { close: vi.fn() };
  let now = NOW;
  const view = createAdminView({ location, history, sessionStorage: safeStorage(() => session), now: () => now, window: win });
  return { view, location, history, session: session.data, win, advance: (ms: number) => (now += ms) };
}

describe('view token validity', () => {
  it.each([
    ['impersonate scope, exp ahead', FUTURE, true],
    ['exp just passed', PAST, false],
    ['exp exactly now', viewToken(NOW / 1000), false],
    ['no exp', jwt({ scope: 'impersonate' }), false],
    ['exp as text', jwt({ scope: 'impersonate', exp: String(NOW / 1000 + 300) }), false],
    ['no scope', jwt({ exp: NOW / 1000 + 300 }), false],
    ['another scope', jwt({ scope: 'access', exp: NOW / 1000 + 300 }), false],
    ['payload is not JSON', `h.${b64url('not json')}.s`, false],
    ['payload is not Base64', 'h.%%%.s', false],
    ['two parts', `h.${b64url(JSON.stringify({ scope: 'impersonate', exp: NOW / 1000 + 300 }))}`, false],
    ['four parts', `${FUTURE}.extra`, false],
    ['empty', '', false],
  ])('%s', (_name, token, valid) => {
    expect(isValidViewToken(token, NOW)).toBe(valid);
  });
});

describe('administrator view at page load', () => {
  it.each([
    ['the whole fragment', `https://tenvo.jp/jobs?tab=2#tenvo_view_as=${FUTURE}`],
    ['a later fragment parameter', `https://tenvo.jp/jobs?tab=2#a=1&tenvo_view_as=${FUTURE}&b=2`],
    ['a URL-encoded token', `https://tenvo.jp/jobs?tab=2#tenvo_view_as=${encodeURIComponent(FUTURE).replace(/\./g, '%2E')}`],
  ])('takes the token from %s and clears the address, keeping path and query', (_name, url) => {
    const p = page(url);
    p.view.initAdminView();
    expect(p.history.replaceState).toHaveBeenCalledWith(null, '', '/jobs?tab=2');
    expect(p.session.get(VIEW_AS_TOKEN_KEY)).toBe(FUTURE);
    expect(p.session.get(VIEW_AS_TAB_KEY)).toBe('1');
    expect(p.view.isAdminViewActive()).toBe(true);
    expect(p.view.isSessionTabLocked()).toBe(false);
    expect(p.view.getAdminViewToken()).toBe(FUTURE);
    expect(p.view.adminViewRemainingMs()).toBe(300_000);
  });

  it.each([
    ['an expired token', PAST],
    ['a malformed token', 'not.a.jwt'],
    ['a bad escape', '%E0%A4%A'],
    ['an empty value', ''],
  ])('drops %s, still clears the address, and locks the tab', (_name, raw) => {
    const p = page(`https://tenvo.jp/?lang=en#tenvo_view_as=${raw}`, { [VIEW_AS_TOKEN_KEY]: FUTURE });
    expect(() => p.view.initAdminView()).not.toThrow();
    expect(p.history.replaceState).toHaveBeenCalledWith(null, '', '/?lang=en');
    expect(p.session.has(VIEW_AS_TOKEN_KEY)).toBe(false);
    expect(p.view.isAdminViewActive()).toBe(false);
    expect(p.view.isSessionTabLocked()).toBe(true);
    expect(p.view.getAdminViewToken()).toBeNull();
    expect(p.view.adminViewRemainingMs()).toBe(0);
  });

  it('reads the fragment on the first question about the view, before any explicit start', () => {
    const p = page(`https://tenvo.jp/?lang=en#tenvo_view_as=${PAST}`);
    expect(p.view.getAdminViewToken()).toBeNull();
    expect(p.view.isSessionTabLocked()).toBe(true);
    expect(p.history.replaceState).toHaveBeenCalledTimes(1);
  });

  it('leaves an address without the parameter alone, even with other fragment parameters', () => {
    const p = page('https://tenvo.jp/#a=1&xtenvo_view_as=zzz');
    p.view.initAdminView();
    expect(p.history.replaceState).not.toHaveBeenCalled();
    expect(p.session.size).toBe(0);
    expect(p.view.isSessionTabLocked()).toBe(false);
  });

  it('re-checks a kept token on reload: still valid stays, expired is dropped and locks the tab', () => {
    const valid = page('https://tenvo.jp/', { [VIEW_AS_TOKEN_KEY]: FUTURE });
    valid.view.initAdminView();
    expect(valid.view.isAdminViewActive()).toBe(true);
    expect(valid.session.get(VIEW_AS_TAB_KEY)).toBe('1');

    const expired = page('https://tenvo.jp/', { [VIEW_AS_TOKEN_KEY]: PAST, [VIEW_AS_TAB_KEY]: '1' });
    expired.view.initAdminView();
    expect(expired.session.has(VIEW_AS_TOKEN_KEY)).toBe(false);
    expect(expired.view.isSessionTabLocked()).toBe(true);
  });

  it('locks the tab the moment the view runs out, without a reload', () => {
    const p = page(`https://tenvo.jp/#tenvo_view_as=${FUTURE}`);
    p.view.initAdminView();
    p.view.setAdminViewUser({ id: 'u7', fullName: 'Aziz' });
    p.advance(299_999);
    expect(p.view.getAdminViewUser()).toEqual({ id: 'u7', fullName: 'Aziz' });
    p.advance(1);
    expect(p.view.isAdminViewActive()).toBe(false);
    expect(p.view.isSessionTabLocked()).toBe(true);
    expect(p.view.getAdminViewUser()).toBeNull();
  });

  it('ending the view forgets the token, tries to close the window and reloads at the path; the tab stays locked', () => {
    const p = page(`https://tenvo.jp/academy?x=1#tenvo_view_as=${FUTURE}`);
    p.view.initAdminView();
    p.view.endAdminView();
    expect(p.session.has(VIEW_AS_TOKEN_KEY)).toBe(false);
    expect(p.win.close).toHaveBeenCalled();
    expect(p.location.replace).toHaveBeenCalledWith('/academy');
    expect(p.view.isSessionTabLocked()).toBe(true);
  });

  it('works with a session storage that fails: no view, no lock, no throw', () => {
    const broken = safeStorage(() => {
      throw new Error('blocked');
    });
    const view = createAdminView({
      location: { pathname: '/', search: '', hash: `#tenvo_view_as=${FUTURE}`, replace: vi.fn() },
      history: { replaceState: vi.fn() },
      sessionStorage: broken,
      now: () => NOW,
      window: null,
    });
    expect(() => view.initAdminView()).not.toThrow();
    expect(view.isAdminViewActive()).toBe(false);
  });
});
