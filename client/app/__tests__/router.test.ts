import { describe, expect, it } from 'vitest';
import { featureRoutes } from '../features';
import { entersDirectly, NO_GUARDS, routeAddress, skipsSplash, type Address, type RouteContext, type RouteGuards } from '../navigation/router';

const RULES = featureRoutes();
type Context = Omit<RouteContext, 'isOn'> & { mapEnabled: boolean };

const at = (href: string): Address => {
  const url = new URL(href, 'https://app.tenvo.example');
  return { pathname: url.pathname, search: url.search, hash: url.hash };
};
const ctx = (over: Partial<Context> = {}): RouteContext => {
  const { mapEnabled, ...context }: Context = { role: 'driver', languageChosen: true, captureAllowed: true, mapEnabled: true, ...over };
  return { ...context, isOn: (key) => key !== 'map' || mapEnabled };
};
const route = (href: string, over: Partial<Context> = {}, guards: RouteGuards = NO_GUARDS) => routeAddress(at(href), ctx(over), guards, RULES);

describe('routing a page address', () => {
  it.each([
    // [address, context, what the plan does]
    ['/', {}, {}],
    ['/s/school/sch_42', { role: null, languageChosen: false }, { enterAsVisitor: true, tab: 'academy', overlay: { id: 'schoolDetail', params: { id: 'sch_42' } } }],
    ['/s/job/j-7?lang=en', {}, { tab: 'jobs', overlay: { id: 'jobDetail', params: { id: 'j-7' } } }],
    ['/?adId=77&adType=school', {}, { tab: 'academy', overlay: { id: 'schoolDetail', params: { id: '77' } }, replaceWith: '/' }],
    ['/?adId=77&adType=bogus', {}, { tab: 'jobs', overlay: { id: 'jobDetail', params: { id: '77' } }, replaceWith: '/' }],
    ['/p?ll=35.6,139.7', { role: null }, { enterAsVisitor: true, tab: 'service', overlay: { id: 'tenvoMap' } }],
    ['/s/route/abc', {}, { enterAsVisitor: true, tab: 'service', overlay: { id: 'tenvoMap' } }],
    ['/?trip=1', { mapEnabled: false }, {}],
    ['/kanji/%E9%81%93?q=michi', { role: null }, { enterAsVisitor: true, overlay: { id: 'studyStudio', params: { tab: 'kanji', char: '道', query: 'michi' } } }],
    ['/vocab', {}, { enterAsVisitor: true, overlay: { id: 'studyStudio', params: { tab: 'vocab', char: null, query: null } } }],
    ['/?q=教習所 東京', {}, { enterAsVisitor: true, tab: 'academy', search: { tab: 'academy', text: '教習所 東京' } }],
    ['/?q=avtomaktab', {}, { enterAsVisitor: true, tab: 'academy', search: { tab: 'academy', text: 'avtomaktab' } }],
    ['/?q=oil change', {}, { enterAsVisitor: true, tab: 'service' }],
    ['/?q=大型 ドライバー', {}, { enterAsVisitor: true, tab: 'jobs', search: { tab: 'jobs', text: '大型 ドライバー' } }],
    ['/?tab=academy#top', {}, { tab: 'academy', replaceWith: '/#top' }],
    ['/?tab=nowhere&x=1', {}, { replaceWith: '/?x=1' }],
    ['/?subPage=my-ads', { role: 'company' }, { tab: 'profile', subPage: 'my_ads', replaceWith: '/' }],
    ['/?subPage=my-ads', { role: 'driver' }, { tab: 'profile', subPage: 'main', replaceWith: '/' }],
    ['/?tab=profile&subPage=applications', { role: 'guest' }, { signIn: true }],
    ['/?tab=profile&subPage=settings', { role: 'guest' }, { tab: 'profile', subPage: 'settings', replaceWith: '/' }],
    // Without a role nothing happens yet and the parameters wait in the address.
    ['/?tab=profile&subPage=applications', { role: null }, {}],
    ['/?ref=tenvo-AB12&adType=school', {}, { tab: 'academy', replaceWith: '/' }],
    ['/?ssw=1&tab=jobs', {}, { sswToolkit: true, tab: 'jobs', replaceWith: '/?ssw=1' }],
    ['/?ssw=false', {}, { sswToolkit: false }],
  ] as const)('%s %o', (href, over, expected) => {
    const { guards: _guards, referral: _referral, ...plan } = route(href, over as Partial<Context>);
    expect(plan).toEqual(expected);
  });

  it('captures a referral with the listing from the address, except in an administrator view or locked tab', () => {
    const plan = route('/s/job/j1?ref=%23TENVO-r9&adType=job&adId=j1&companyId=c%2F..%2Fx');
    expect(plan.referral).toEqual({ rawReferrer: '#TENVO-r9', referrerId: 'r9', adType: 'job', adId: 'j1' });
    expect(plan.replaceWith).toBe('/s/job/j1');
    expect(route('/?ref=r9', { captureAllowed: false }).referral).toBeUndefined();
    expect(route('/?ref=r9', { captureAllowed: false }).replaceWith).toBe('/');
  });

  it('acts on the same share, study or search address once; a different one acts again', () => {
    for (const href of ['/s/job/j1', '/p?ll=1,2', '/kanji', '/?q=truck']) {
      const first = route(href);
      const again = routeAddress(at(href), ctx(), first.guards, RULES);
      expect(again.tab, href).toBeUndefined();
      expect(again.overlay, href).toBeUndefined();
    }
    const first = route('/s/job/j1');
    expect(routeAddress(at('/s/job/j2'), ctx(), first.guards, RULES).overlay).toEqual({ id: 'jobDetail', params: { id: 'j2' } });
  });

  it.each([
    ['a share id with a path separator', '/s/job/..%2F..%2Fapi'],
    ['a share id with markup', '/s/school/%3Cimg%20src%3Dx%3E'],
    ['an oversized share id', `/s/job/${'a'.repeat(200)}`],
    ['an oversized adId', `/?adId=${'7'.repeat(600)}`],
    ['a malformed escape', '/s/job/%E0%A4%A'],
  ])('ignores %s', (_what, href) => {
    const plan = route(href);
    expect(plan.overlay).toBeUndefined();
    expect(plan.tab).toBeUndefined();
  });

  it('tidies an address whose path begins with two slashes to a path of this origin', () => {
    const plan = routeAddress({ pathname: '//evil.example/x', search: '?ref=r1&tab=jobs', hash: '#h' }, ctx(), NO_GUARDS, RULES);
    expect(plan.replaceWith).toBe('/evil.example/x#h');
  });

  it('ignores bad referrers, sub-page names and study characters', () => {
    expect(route('/?ref=javascript:alert(1)').referral).toBeUndefined();
    expect(route('/?ref=%20%23%20').referral).toBeUndefined();
    expect(route('/?subPage=%3Cscript%3E').subPage).toBeUndefined();
    expect(route('/kanji/%E0%A4%A').overlay).toBeUndefined();
    expect(route(`/?q=${'x'.repeat(600)}`).search).toBeUndefined();
    expect(route(`/?q=${'x'.repeat(300)}`).search?.text).toHaveLength(200);
  });
});

describe('what an address skips at start', () => {
  it.each([
    // address, skips the splash, enters past the language and role screens (map on)
    ['/', false, false],
    ['/s/job/j1', true, true],
    ['/s/job/%3Cx%3E', false, false],
    ['/?adId=9', true, true],
    ['/kanji/%E9%81%93', true, true],
    ['/vocab', true, true],
    ['/p', false, true],
    ['/?q=truck', false, true],
    ['/?tab=jobs', false, false],
  ])('%s: splash skipped %s, enters directly %s', (href, splash, direct) => {
    expect(skipsSplash(at(href), RULES)).toBe(splash);
    expect(entersDirectly(at(href), RULES, { isOn: () => true })).toBe(direct);
  });

  it('a map share does not let a visitor in while the map is switched off', () => {
    expect(entersDirectly(at('/p?ll=1,2'), RULES, { isOn: (key) => key !== 'map' })).toBe(false);
  });
});
