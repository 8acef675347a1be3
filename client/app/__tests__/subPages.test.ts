import { describe, expect, it } from 'vitest';
import { resolveSubPage } from '../navigation/subPages';

describe('profile page resolution', () => {
  it.each([
    // name, role, result
    ['', 'driver', 'main'],
    [null, 'company', 'main'],
    ['my-ads', 'driver', 'main'],
    ['my-ads', 'company', 'my_ads'],
    ['company-ssw', 'company', 'tips_guide'],
    ['company_ssw', 'driver', 'main'],
    ['personal-info', 'driver', 'personalInfo'],
    ['personal_info', 'agency', 'personalInfo'],
    ['saved', 'driver', 'saved_items'],
    ['saved-items', 'company', 'main'],
    ['resume-builder', 'agency', 'main'],
    ['agency-pool', 'agency', 'agency_pool'],
    ['agency-pool', 'driver', 'main'],
    ['employees', 'company', 'employees'],
    ['verified_agencies', 'company', 'main'],
    ['verified_agencies', 'driver', 'verified_agencies'],
    ['settings', 'guest', 'settings'],
    ['company-ssw', 'guest', 'tips_guide'],
    ['no-such-page', 'driver', 'main'],
    ['__proto__', 'driver', 'main'],
    ['constructor', 'company', 'main'],
  ] as const)('%s as %s gives %s', (name, role, page) => {
    expect(resolveSubPage(name, role)).toEqual({ kind: 'page', page });
  });

  it.each(['applications', 'personal', 'personalInfo', 'my-shoukai', 'saved', 'resume', 'support', 'agency-rso', 'my_ads'])('a visitor asking for %s is sent to sign-in', (name) => {
    expect(resolveSubPage(name, 'guest')).toEqual({ kind: 'sign-in' });
  });
});
