import { useCallback, useMemo } from 'preact/hooks';
import { DriverFeed as JobFeedScreen, paleTileTemplate, type ShellFilterFields } from '../../../jobs/driverFeed';
import type { JobListing } from '../../../jobs/listings/jobListing';
import { buildConfig } from '../../buildConfig';
import { sessionListingStores } from '../listingSession';
import { useShell } from '../shellContext';

const TILE_URL = buildConfig.services.gsiTiles ? paleTileTemplate(buildConfig.services.gsiTiles) : undefined;

// The jobs tab: the feed screen over the session's job feed store, its actions handed to the
// frame's navigation (detail overlay, visitor gate).
export default function DriverFeed() {
  const { lang, role, profile, state, navigation } = useShell();
  const store = useMemo(() => sessionListingStores().jobFeed, []);
  const openJob = useCallback((job: JobListing) => navigation.selectJob({ id: job.id, item: job }), [navigation]);
  const onShellFiltersChange = useCallback(
    (fields: ShellFilterFields) => {
      if (fields.searchQuery !== navigation.getState().jobSearch) navigation.update({ jobSearch: fields.searchQuery });
    },
    [navigation],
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
        key={profile?.id ?? 'visitor'}
        store={store}
        role={role ?? 'guest'}
        user={profile}
        lang={lang}
        shellFilters={{ searchQuery: state.jobSearch }}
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
