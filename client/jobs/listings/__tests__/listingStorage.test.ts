import { describe, expect, it } from 'vitest';
import { fakeStorage } from '../../../core/storage/__tests__/fakeStorage';
import { normalizeJobListing, type JobListing } from '../jobListing';
import { CACHED_JOBS_KEY, FEED_CACHE_KEY, PENDING_JOB_POSTS_KEY } from '../listingKeys';
import { createListingStorage } from '../listingStorage';

const NOW = 1_800_000_000_000;

function setup(initial: Record<string, string> = {}, { capacity = Number.POSITIVE_INFINITY, blocked = false } = {}) {
  const storage = fakeStorage(initial, capacity);
  return { storage, listings: createListingStorage({ local: storage.store, blocked: () => blocked, now: () => NOW }) };
}

describe('listing caches and queues', () => {
  it('caches with a timestamp and reads back without seeds', () => {
    const { storage, listings } = setup();
    expect(listings.cacheJobs([{ id: '1' }, { id: 'dev-job-1' }, 'junk'])).toBe(true);
    expect(JSON.parse(storage.data.get(CACHED_JOBS_KEY)!)).toEqual({ timestamp: NOW, data: [{ id: '1' }] });
    expect(listings.getCachedJobs()).toEqual([{ id: '1' }]);
  });

  it.each([['not json', '{oops'], ['a list instead of a record', '[{"id":"1"}]'], ['data not a list', '{"data":{"id":"1"}}']])(
    'reads %s as empty',
    (_name, raw) => {
      const { listings } = setup({ [CACHED_JOBS_KEY]: raw, [PENDING_JOB_POSTS_KEY]: raw.startsWith('[') ? '{}' : raw });
      expect(listings.getCachedJobs()).toEqual([]);
      expect(listings.getPendingJobPosts()).toEqual([]);
    },
  );

  it('queues posts with the client time and clears them', () => {
    const { listings } = setup();
    expect(listings.queuePendingJobPost({ title: 'a' })).toBe(true);
    expect(listings.queuePendingJobPost('not a post')).toBe(false);
    expect(listings.getPendingJobPosts()).toEqual([{ title: 'a', _clientTimestamp: NOW }]);
    listings.clearPendingJobPosts();
    expect(listings.getPendingJobPosts()).toEqual([]);
  });

  it('answers false when the store is full or another user is viewed, and changes nothing', () => {
    const full = setup({}, { capacity: 10 });
    expect(full.listings.cacheSchools([{ id: 's1' }])).toBe(false);
    expect(full.listings.getCachedSchools()).toEqual([]);
    const viewed = setup({ [PENDING_JOB_POSTS_KEY]: '[{"title":"mine"}]' }, { blocked: true });
    expect(viewed.listings.queuePendingJobPost({ title: 'x' })).toBe(false);
    viewed.listings.clearPendingJobPosts();
    expect(viewed.storage.data.get(PENDING_JOB_POSTS_KEY)).toBe('[{"title":"mine"}]');
  });
});

describe('feed cache', () => {
  it('keeps 60 entries without large inline pictures, and reads them back as job records', () => {
    const big = `data:image/png;base64,${'A'.repeat(5000)}`;
    const jobs = Array.from({ length: 70 }, (_, i) => normalizeJobListing({ id: i, logo: i === 0 ? big : '/logo.png', image: big })!) as JobListing[];
    const { storage, listings } = setup();
    expect(listings.writeFeedCache(jobs)).toBe(true);
    const stored = JSON.parse(storage.data.get(FEED_CACHE_KEY)!) as JobListing[];
    expect(stored).toHaveLength(60);
    expect(stored[0]).toMatchObject({ logo: '', image: '' });
    expect(stored[1]?.logo).toBe('/logo.png');
    const read = listings.readFeedCache();
    expect(read).toHaveLength(60);
    expect(read[0]?.image).not.toBe('');
  });

  it('drops damaged and seed entries when read', () => {
    const { listings } = setup({ [FEED_CACHE_KEY]: JSON.stringify([{ id: 'ok', salary: 5 }, { title: 'no id' }, 7, { id: 'dev-job-2' }]) });
    expect(listings.readFeedCache().map((job) => [job.id, job.salary])).toEqual([['ok', '¥5']]);
  });
});
