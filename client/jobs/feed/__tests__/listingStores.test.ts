import { describe, expect, it } from 'vitest';
import { createDraftStore } from '../../../core/storage/draftStore';
import { safeStorage } from '../../../core/storage/safeStorage';
import { COMPANY_ADS_UPDATED_EVENT, PUBLISHED_JOBS_KEY } from '../../listings/listingKeys';
import { jobFeedStore, listingStores, schoolDirectoryStore } from '../listingStores';
import { fakePlatform, job, settle, surroundings } from './fakePlatform';

describe('the session listing stores', () => {
  it('are made once, and a removal found by a poll leaves the published list and is announced', async () => {
    const platform = fakePlatform('jobs', [job(1), job(2)]);
    const world = surroundings({ [PUBLISHED_JOBS_KEY]: JSON.stringify([{ id: 'job_0002', title: 'mine' }, { id: 'local_9' }]) });
    const win = Object.assign(new EventTarget(), { setTimeout, clearTimeout }) as unknown as Window;
    let announced = 0;
    win.addEventListener(COMPANY_ADS_UPDATED_EVENT, () => (announced += 1));
    const local = safeStorage(() => world.storage);
    const input = {
      request: (url: string) => platform.fetch(url),
      apiBase: 'https://api.test',
      local,
      drafts: createDraftStore({ local, blocked: () => false }),
      blocked: () => false,
      window: win,
      host: world.host,
    };
    const stores = listingStores(input);
    expect(listingStores(input)).toBe(stores);
    expect(jobFeedStore()).toBe(stores.jobFeed);
    expect(schoolDirectoryStore()).toBe(stores.schoolDirectory);
    await settle();
    expect(stores.jobFeed.jobs.map((j) => j.id)).toEqual(['job_0002', 'job_0001']);

    platform.remove('job_0002');
    await stores.jobFeed.checkNew();
    expect(stores.jobFeed.jobs.map((j) => j.id)).toEqual(['job_0001']);
    expect(JSON.parse(world.storage.data.get(PUBLISHED_JOBS_KEY)!)).toEqual([{ id: 'local_9' }]);
    expect(announced).toBe(1);

    stores.stop();
    expect(jobFeedStore()).toBeNull();
    expect(listingStores(input)).not.toBe(stores);
    listingStores(input).stop();
  });
});
