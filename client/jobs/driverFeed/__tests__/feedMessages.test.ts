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

  it('fills counts with grouping and leaves unknown placeholders alone', () => {
    expect(feedText('en', 'searchCountButton', { count: 1234 })).toBe('Search 1,234 jobs');
    expect(feedText('ja', 'jobsCount', { count: 2 })).toBe('2件の求人');
    expect(feedText('en', 'withinKm')).toBe('Within {{n}}km');
  });

  it('looks up a key built at run time, and answers the fallback for one it does not know', () => {
    expect(feedTextOr('ru', 'jobType_contract', 'contract')).toBe('По контракту');
    expect(feedTextOr('ru', 'jobType_gig', 'gig')).toBe('gig');
  });
});
