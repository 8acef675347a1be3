import { describe, expect, it } from 'vitest';
import { INTERFACE_LANGUAGES } from '../../../core/i18n/languages';
import { LICENSE_KEYS } from '../feedFilter';
import { FEED_MESSAGES, feedText, type FeedMessageKey } from '../feedMessages';
import { CHANNEL_GROUP, DURATION_IDS, EMPLOYMENT_TYPE_IDS, FEATURE_GROUPS, licenseLabelKey, TIME_SLOT_IDS } from '../feedOptions';
import { FEATURE_TESTS } from '../listingTraits';

const placeholders = (text: string) => [...text.matchAll(/\{(\w+)\}/g)].map((m) => m[1]).sort();

describe('jobs tab texts', () => {
  it('every language has every text, with the same placeholders as English and no markup', () => {
    for (const lang of INTERFACE_LANGUAGES) {
      for (const [key, english] of Object.entries(FEED_MESSAGES.en)) {
        const text = FEED_MESSAGES[lang][key as FeedMessageKey];
        expect(text.trim(), `${lang}.${key}`).not.toBe('');
        expect(placeholders(text), `${lang}.${key}`).toEqual(placeholders(english));
        expect(text, `${lang}.${key}`).not.toMatch(/<[a-z/]/i);
      }
    }
  });

  it('every option the drawer offers has a label, and every feature a test', () => {
    const keys = new Set(Object.keys(FEED_MESSAGES.en));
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
    expect(feedText('en', 'withinKm')).toBe('Within {n}km');
  });
});
