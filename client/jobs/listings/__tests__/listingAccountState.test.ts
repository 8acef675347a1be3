import { describe, expect, it } from 'vitest';
import { createAccountStateRegistry, purgeAccountClientState } from '../../../core/session/accountState';
import { fakeStorage } from '../../../core/storage/__tests__/fakeStorage';
import { listingAccountState } from '../listingAccountState';
import { CACHED_JOBS_KEY, CACHED_SCHOOLS_KEY, FEED_CACHE_KEY, PUBLISHED_JOBS_KEY, PUBLISHED_SCHOOLS_KEY } from '../listingKeys';

describe('listing caches at sign-out', () => {
  it('go with the account, while the device-wide published lists stay', async () => {
    const keys = [FEED_CACHE_KEY, CACHED_JOBS_KEY, CACHED_SCHOOLS_KEY, PUBLISHED_JOBS_KEY, PUBLISHED_SCHOOLS_KEY];
    const local = fakeStorage(Object.fromEntries(keys.map((key) => [key, '[]'])));
    const registry = createAccountStateRegistry();
    registry.register(listingAccountState);
    await purgeAccountClientState(
      { local: local.store, session: fakeStorage().store, registry, dispatchWindowEvent: () => undefined, deleteDatabase: () => undefined, log: () => undefined },
      'u1',
      { savedAccountsExist: false },
    );
    expect([...local.data.keys()].sort()).toEqual([PUBLISHED_JOBS_KEY, PUBLISHED_SCHOOLS_KEY]);
  });
});
