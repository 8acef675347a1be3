import { describe, expect, it } from 'vitest';
import { LICENSE_KEYS } from '../feedFilter';
import { feedMessages, feedText, feedTextOr } from '../feedMessages';
import { CHANNEL_GROUP, DURATION_IDS, EMPLOYMENT_TYPE_IDS, FEATURE_GROUPS, licenseLabelKey, TIME_SLOT_IDS } from '../feedOptions';
import { FEATURE_TESTS } from '../listingTraits';

describe('jobs tab texts', () => {
  it('every option the drawer offers has a label, and every feature a test', () => {
    const keys = new Set(Object.keys(feedMessages.tables().en ?? {}));
    const features = [...CHANNEL_GROUP.ids, ...FEATURE_GROUPS.flatMap((g) => g.ids)];
    const wanted = [
      ...features.map((id) => `f_${id}`),
      ...LICENSE_KEYS.map(licenseLabelKey),
      ...EMPLOYMENT_TYPE_IDS.map((id) => `jobType_${id}`),
      ...DURATION_IDS.map((id) => `dur_${id}`),
      ...TIME_SLOT_IDS.map((id) => `slot_${id}`),
    ];
    expect(wanted.filter((key) => !keys.has(key))).toEqual([]);
    expect(features.filter((id) => !(id in FEATURE_TESTS))).toEqual([]);
  });

  it.each([
    ['en', 'jobsCount', 1, '1 job'],
    ['en', 'jobsCount', 0, '0 jobs'],
    ['en', 'newJobs', 1, '1 new job'],
    ['en', 'searchCountButton', 1234, 'Search 1,234 jobs'],
    ['ja', 'jobsCount', 1, '1件の求人'],
    ['ru', 'jobsCount', 2000, 'Вакансий: 2\u00a0000'],
    ['ne', 'jobsCount', 2000, '२,००० जागिर'],
  ] as const)('%s %s with %d: the plural form and digits of the language', (lang, key, count, expected) => {
    expect(feedText(lang, key, { count })).toBe(expected);
  });

  it('leaves unknown placeholders alone', () => {
    expect(feedText('en', 'withinKm')).toBe('Within {{n}}km');
  });

  it('looks up a key built at run time, and answers the fallback for one it does not know', () => {
    expect(feedTextOr('ru', 'jobType_contract', 'contract')).toBe('По контракту');
    expect(feedTextOr('ru', 'jobType_gig', 'gig')).toBe('gig');
  });
});
