import { useCallback, useEffect, useMemo, useState } from 'preact/hooks';
import { DriverFeed as JobFeedScreen, paleTileTemplate, type ShellFilterFields } from '../driverFeed';
import { useJobFeed } from '../feed/useJobFeed';
import type { JobListing } from '../listings/jobListing';
import { watchListingSources } from '../listings/listingSignals';
import { loadOwnListings, publishes } from '../listings/publishedListings';
import { hiddenListingIds, listingOwnerKey, publicJobList } from '../listings/visibleListings';
import { buildConfig } from '../../core/buildConfig';
import { accountScope, drafts, isStorageBlocked, removedAds } from '../../core/runtime';
import { localStore } from '../../core/storage/safeStorage';
import { openJob as openJobDetail } from '../listingRef';
import { sessionListingStores } from '../listingSession';
import { useShell } from '../../core/navigation/shellContext';
import { keepFilters, keptFilters } from './keptFilters';

const TILE_URL = buildConfig.services.gsiTiles ? paleTileTemplate(buildConfig.services.gsiTiles) : undefined;

// The jobs tab: the visible job list (the company's own listings, the device's published copies
// and the session's job feed, without hidden ones) on the feed screen, its actions handed to the
// frame's navigation (detail overlay, visitor gate).
export default function JobsTab() {
  const { lang, role, profile, state, navigation } = useShell();
  const store = useMemo(() => sessionListingStores().jobFeed, []);
  const feed = useJobFeed(store);
  // Published and own lists change in this window ("tenvo-company-ads-updated") and in others.
  const [sources, setSources] = useState(0);
  useEffect(() => watchListingSources(window, () => setSources((n) => n + 1)), []);
  const jobs = useMemo(() => {
    const own = publishes('job', profile) ? loadOwnListings({ local: localStore, drafts, blocked: isStorageBlocked }, 'job', accountScope(), profile) : [];
    const hidden = hiddenListingIds(removedAds, listingOwnerKey(profile));
    return publicJobList({ local: localStore, blocked: isStorageBlocked, now: Date.now }, { feed: feed.jobs, own, hidden, user: profile });
    // `sources` is the signal to read the stored lists again.
  }, [feed.jobs, profile, sources]);
  const openJob = useCallback((job: JobListing) => openJobDetail(navigation, { id: job.id, item: job }), [navigation]);
  const owner = profile?.id ?? 'visitor';
  const onShellFiltersChange = useCallback(
    (fields: ShellFilterFields) => {
      navigation.setSearch('jobs', fields.searchQuery);
      keepFilters(owner, fields);
    },
    [navigation, owner],
  );
  const onRequireAuth = useCallback(
    (action: string, job: JobListing) => {
      if (role && role !== 'guest') return true;
      navigation.requireAuth({ type: action === 'refer' ? 'shoukai' : 'job', id: job.id, item: job });
      return false;
    },
    [navigation, role],
  );
  return (
    <div data-testid="screen-jobs">
      <JobFeedScreen
        key={owner}
        store={store}
        jobs={jobs}
        role={role ?? 'guest'}
        user={profile}
        lang={lang}
        shellFilters={{ ...keptFilters(owner), searchQuery: state.searches.jobs ?? '' }}
        onShellFiltersChange={onShellFiltersChange}
        scrollToTopSignal={state.scrollToTop}
        tileUrl={TILE_URL}
        onOpenJob={openJob}
        onApply={openJob}
        onRequireAuth={onRequireAuth}
      />
    </div>
  );
}
