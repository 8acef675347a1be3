import { describe, expect, it, vi } from 'vitest';
import { fakeStorage } from '../../../core/storage/__tests__/fakeStorage';
import { createDraftStore } from '../../../core/storage/draftStore';
import { createRemovedAds } from '../../../core/storage/removedAds';
import { normalizeJobListing, type JobListing } from '../jobListing';
import { PUBLISHED_JOBS_KEY, PUBLISHED_SCHOOLS_KEY } from '../listingKeys';
import { watchListingSources } from '../listingSignals';
import { loadOwnListings, publishOwnListings, removeFromPublished } from '../publishedListings';
import { hiddenListingIds, listingOwnerKey, publicJobList, publicSchoolList } from '../visibleListings';

const NOW = Date.parse('2026-12-13T01:00:00Z');
const company = { id: 'u1', role: 'company', companyName: 'Sakura', verification: { status: 'verified', verifiedAt: '2026-06-01' } };

const feedJob = (id: string, extra: Record<string, unknown> = {}): JobListing => normalizeJobListing({ id, title: `Job ${id}`, ...extra })!;

function setup(published: Record<string, unknown[]> = {}, blockedView = false) {
  const storage = fakeStorage(Object.fromEntries(Object.entries(published).map(([key, list]) => [key, JSON.stringify(list)])));
  const blocked = () => blockedView;
  const drafts = createDraftStore({ local: storage.store, blocked });
  const removedAds = createRemovedAds({ local: storage.store, blocked, drafts });
  const deps = { local: storage.store, blocked, now: () => NOW, drafts };
  return { storage, deps, drafts, removedAds };
}

const ids = (list: readonly { id: string }[]) => list.map((entry) => entry.id);

describe('publicJobList', () => {
  it('walks own, published, then feed; first of each id wins; hides what must not show', () => {
    const { deps, removedAds } = setup({
      [PUBLISHED_JOBS_KEY]: [
        { id: 'p1', title: 'published copy', status: 'active' },
        { id: 'local_7', title: 'offline post' },
        { id: 'stale', title: 'not in the feed any more' },
        { id: 'dev-job-3', title: 'seed' },
        'junk',
        { title: 'no id' },
      ],
    });
    removedAds.addRemovedAdIds(['ad_job:f-hidden'], 'u1');
    const feed = [
      feedJob('p1', { title: 'feed copy' }),
      feedJob('f1'),
      feedJob('f-hidden'),
      feedJob('f-paused', { status: 'Paused' }),
      feedJob('f-pending', { status: 'pending' }),
      feedJob('f-expired', { expiresAt: '2026-12-01T00:00:00Z' }),
      feedJob('f-later', { expiresAt: '2027-01-01T00:00:00Z' }),
      feedJob('f-deleted', { deleted: true }),
      feedJob('f1', { title: 'duplicate' }),
    ];
    const list = publicJobList(deps, { feed, own: [{ id: 'o1', isMine: true }], hidden: hiddenListingIds(removedAds, 'u1'), user: null });
    expect(ids(list)).toEqual(['o1', 'p1', 'local_7', 'f1', 'f-later']);
    expect(list.find((job) => job.id === 'p1')?.title).toBe('published copy');
  });

  it('keeps every published entry while the feed is still empty', () => {
    const { deps } = setup({ [PUBLISHED_JOBS_KEY]: [{ id: 'stale' }, { id: 'p2' }] });
    expect(ids(publicJobList(deps, { feed: [], hidden: new Set() }))).toEqual(['stale', 'p2']);
  });

  it('prefers the feed’s copy when it was updated after the local one', () => {
    const { deps } = setup({ [PUBLISHED_JOBS_KEY]: [{ id: 'p1', title: 'old', updatedAt: '2026-01-01' }, { id: 'p2', title: 'local', updatedAt: '2026-05-01' }] });
    const feed = [feedJob('p1', { title: 'new', updatedAt: '2026-02-01' }), feedJob('p2', { title: 'feed', updatedAt: '2026-04-01' })];
    const list = publicJobList(deps, { feed, hidden: new Set() });
    expect(list.map((job) => job.title)).toEqual(['new', 'local']);
  });

  it('hides a listing the feed now reports inactive even though the local copy is older', () => {
    const { deps } = setup({ [PUBLISHED_JOBS_KEY]: [{ id: 'p1', updatedAt: '2026-01-01' }] });
    const feed = [feedJob('p1', { status: 'closed', updatedAt: '2026-02-01' }), feedJob('f1')];
    expect(ids(publicJobList(deps, { feed, hidden: new Set() }))).toEqual(['f1']);
  });

  it('never shows another owner’s private branch phone from the published list', () => {
    const { deps } = setup({ [PUBLISHED_JOBS_KEY]: [{ id: 'p1', branches: [{ id: 'b0', phone: '052-000', phonePublic: false }] }] });
    const [job] = publicJobList(deps, { feed: [], hidden: new Set() });
    expect(job?.branches[0]).toMatchObject({ phone: '', phonePublic: false });
  });

  it('gives a company’s own listings its current badge', () => {
    const { deps } = setup({ [PUBLISHED_JOBS_KEY]: [{ id: 'p1', authorId: 'u1', verified: false }, { id: 'p2', authorId: 'u2', verified: false }] });
    const list = publicJobList(deps, { feed: [], hidden: new Set(), user: company });
    expect(list.map((job) => [job.id, job.verified, job.verifiedAt])).toEqual([
      ['p1', true, '2026-06-01'],
      ['p2', false, undefined],
    ]);
  });

  it('reads no published list in an administrator’s view', () => {
    const { deps } = setup({ [PUBLISHED_JOBS_KEY]: [{ id: 'p1' }] }, true);
    expect(publicJobList(deps, { feed: [feedJob('f1')], hidden: new Set() }).map((job) => job.id)).toEqual(['f1']);
  });
});

describe('publicSchoolList', () => {
  it('restricts own schools like published ones once the store has schools, and hides bare ids', () => {
    const { deps } = setup({ [PUBLISHED_SCHOOLS_KEY]: [{ id: 's-pub' }, { id: 's-feed', name: 'published' }] });
    const feed = [{ id: 's-feed', name: 'store' }, { id: 's2' }, { id: 's3' }] as never[];
    const list = publicSchoolList(deps, { feed, own: [{ id: 's-own-old' }, { id: 's2', name: 'own' }], hidden: new Set(['s3']) });
    expect(list.map((s) => [s.id, s.name])).toEqual([
      ['s2', 'own'],
      ['s-feed', 'published'],
    ]);
  });
});

describe('own listings and the published list', () => {
  it('starts from the user store, else from the published entries the user owns', () => {
    const { deps, drafts } = setup({ [PUBLISHED_JOBS_KEY]: [{ id: 'p1', authorId: 'u1' }, { id: 'p2', authorId: 'u2' }, { id: 'p3', company: 'Sakura' }] });
    expect(loadOwnListings(deps, 'job', 'u1', company)).toEqual([
      { id: 'p1', authorId: 'u1', isMine: true },
      { id: 'p3', company: 'Sakura', isMine: true },
    ]);
    drafts.writeDraft('company_jobs', 'u1', [{ id: 'd1', isMine: true }, { id: 'dev-job-1' }]);
    expect(loadOwnListings(deps, 'job', 'u1', company)).toEqual([{ id: 'd1', isMine: true }]);
  });

  it('publishes own listings first with the owner’s badge and without private phones, then other owners’', () => {
    const announce = vi.fn();
    const { deps, storage, drafts } = setup({ [PUBLISHED_JOBS_KEY]: [{ id: 'x1', authorId: 'u2' }, { id: 'old', authorId: 'u1' }] });
    const own = [{ id: 'j1', authorId: 'u1', isMine: true, verified: false, branches: [{ id: 'b0', phone: '052-000', phonePublic: false }] }];
    expect(publishOwnListings({ ...deps, announce }, 'job', 'u1', company, own, { serverLoaded: false })).toBe(true);
    const published = JSON.parse(storage.data.get(PUBLISHED_JOBS_KEY)!);
    expect(published).toEqual([
      { id: 'j1', authorId: 'u1', verified: true, authorVerified: true, isContractVerified: true, verifiedAt: '2026-06-01', branches: [{ id: 'b0', phone: '', phonePublic: false }] },
      { id: 'x1', authorId: 'u2' },
    ]);
    // The owner keeps the private phone in its own store.
    expect(drafts.readDraft<{ branches: { phone: string }[] }[]>('company_jobs', 'u1', [])[0]?.branches[0]?.phone).toBe('052-000');
    expect(announce).toHaveBeenCalledTimes(1);
    expect(publishOwnListings({ ...deps, announce }, 'job', 'u1', company, own, { serverLoaded: false })).toBe(false);
    expect(announce).toHaveBeenCalledTimes(1);
  });

  it('keeps the user’s older entries until the own list is known', () => {
    const start = { [PUBLISHED_JOBS_KEY]: [{ id: 'old', authorId: 'u1' }, { id: 'x1', authorId: 'u2' }] };
    const before = setup(start);
    publishOwnListings(before.deps, 'job', 'u1', company, [], { serverLoaded: false });
    expect(JSON.parse(before.storage.data.get(PUBLISHED_JOBS_KEY)!).map((e: { id: string }) => e.id)).toEqual(['old', 'x1']);
    // Before the server answers, the visible list still shows the company's entry.
    expect(ids(publicJobList(before.deps, { feed: [], hidden: new Set(), user: company }))).toEqual(['old', 'x1']);
    publishOwnListings(before.deps, 'job', 'u1', company, [], { serverLoaded: true });
    expect(JSON.parse(before.storage.data.get(PUBLISHED_JOBS_KEY)!).map((e: { id: string }) => e.id)).toEqual(['x1']);
  });

  it('publishes nothing for drivers, agencies’ schools, or in an administrator’s view', () => {
    const driver = setup();
    expect(publishOwnListings(driver.deps, 'job', 'u1', { id: 'u1', role: 'driver' }, [{ id: 'j1' }], { serverLoaded: true })).toBe(false);
    expect(publishOwnListings(driver.deps, 'school', 'u1', { id: 'u1', role: 'agency' }, [{ id: 's1', isMine: true }], { serverLoaded: true })).toBe(false);
    const viewed = setup({}, true);
    expect(publishOwnListings(viewed.deps, 'job', 'u1', company, [{ id: 'j1' }], { serverLoaded: true })).toBe(false);
    expect(viewed.storage.data.size).toBe(0);
  });

  it('removes ids with or without their type prefix', () => {
    const { deps, storage } = setup({ [PUBLISHED_SCHOOLS_KEY]: [{ id: 's1' }, { id: 's2' }, { id: 's3' }] });
    expect(removeFromPublished(deps, 'school', ['ad_school:s1', 's3', null])).toBe(true);
    expect(JSON.parse(storage.data.get(PUBLISHED_SCHOOLS_KEY)!)).toEqual([{ id: 's2' }]);
    expect(removeFromPublished(deps, 'school', ['nothing'])).toBe(false);
  });
});

describe('owner key and change signals', () => {
  it.each([
    [{ id: 7 }, '7'],
    [{ profileData: { userId: 'p9' } }, 'p9'],
    [{ email: 'a@b.jp' }, 'a@b.jp'],
    [null, 'guest'],
  ])('owner of %j is %s', (user, key) => {
    expect(listingOwnerKey(user)).toBe(key);
  });

  it('recomputes on the announcement and on storage events until unsubscribed', () => {
    const target = new EventTarget();
    const recompute = vi.fn();
    const stop = watchListingSources(target, recompute);
    target.dispatchEvent(new Event('tenvo-company-ads-updated'));
    target.dispatchEvent(new Event('storage'));
    stop();
    target.dispatchEvent(new Event('storage'));
    expect(recompute).toHaveBeenCalledTimes(2);
  });
});
