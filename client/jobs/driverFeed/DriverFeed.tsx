// The jobs tab: the feed store's listings searched, filtered and sorted, ten cards at a time,
// with the filter drawer, the "new jobs" pill and the job map. The tab's state and its
// transitions are in feedViewState.ts, what it shows for them in feedScreen.ts; this component
// draws and runs the effects (storage, position, paging, scrolling).
import { lazy, Suspense } from 'preact/compat';
import { useCallback, useEffect, useMemo, useReducer, useRef } from 'preact/hooks';
import type { InterfaceLanguage } from '../../core/i18n/languages';
import { sessionStore, type SafeStorage } from '../../core/storage/safeStorage';
import type { JobFeedStore } from '../feed/jobFeedStore';
import { useJobFeed } from '../feed/useJobFeed';
import type { JobListing } from '../listings/jobListing';
import type { FeedApplication, FeedUser } from './cardRules';
import { FeedCard, SkeletonCard, type CardHandlers } from './FeedCard';
import { applyFeedFilter, createFeedFilter, type FeedFilterContext, type FeedFilterState, type UserRoleName } from './feedFilter';
import { feedText } from './feedMessages';
import { feedScreen } from './feedScreen';
import { feedViewReducer, radiusNeedsPosition, startNeedsPosition, startView } from './feedViewState';
import { FilterDrawer } from './FilterDrawer';
import { activeFilterChips } from './filterChips';
import { requestPosition } from './geolocation';
import { DRIVER_FEED_FILTERS_KEY, readSavedFilters, startFilters, writeSavedFilters } from './savedFilters';
import { useBlockedTargets } from './useBlockedTargets';
import { useFeedPaging } from './useFeedPaging';
import '../../ui/theme.css';
import './driverFeed.css';

const JobMap = lazy(() => import('./JobMap').then((m) => ({ default: m.JobMap })));

/** The filter fields the application shell keeps across tab switches. */
export type ShellFilterFields = Pick<FeedFilterState, 'searchQuery' | 'activeSegment' | 'selectedLicenses' | 'selectedBenefits' | 'minSalary' | 'selectedPrefecture'>;

export { BLOCKED_TARGETS_EVENT } from './useBlockedTargets';

export interface DriverFeedProps {
  readonly store: JobFeedStore;
  /** The visible job list; the store's listings when not given. */
  readonly jobs?: readonly JobListing[];
  readonly role: UserRoleName;
  readonly user: FeedUser | null;
  readonly lang: InterfaceLanguage;
  readonly applications?: readonly FeedApplication[];
  /** The shell's filter fields at start (the `q` of the start address goes in `searchQuery`). */
  readonly shellFilters?: Partial<ShellFilterFields>;
  readonly onShellFiltersChange?: (fields: ShellFilterFields) => void;
  /** Job and company ids the user blocked; read again on "tenvo:blocked-targets-changed". */
  readonly blockedTargets?: () => ReadonlySet<string>;
  /** The shell is still loading the list. */
  readonly loading?: boolean;
  /** Grows when the user taps the active tab: closes the drawer and map, scrolls to the top. */
  readonly scrollToTopSignal?: number;
  readonly session?: SafeStorage;
  readonly geolocation?: Geolocation | null;
  /** The map's tile address, with {z}, {x} and {y}. */
  readonly tileUrl?: string;
  readonly onOpenJob: (job: JobListing) => void;
  readonly onApply: (job: JobListing) => void;
  readonly onRefer?: (job: JobListing) => void;
  readonly onEditJob?: (job: JobListing) => void;
  readonly onPostJob?: () => void;
  readonly onOpenAgencyHub?: () => void;
  readonly onPitch?: (job: JobListing) => void;
  /** A visitor action that needs an account (apply, refer). */
  readonly onRequireAuth?: (action: string, job: JobListing) => boolean;
}

const noop = () => {};

const shellFieldsOf = (s: FeedFilterState): ShellFilterFields => ({
  searchQuery: s.searchQuery,
  activeSegment: s.activeSegment,
  selectedLicenses: s.selectedLicenses,
  selectedBenefits: s.selectedBenefits,
  minSalary: s.minSalary,
  selectedPrefecture: s.selectedPrefecture,
});

export function DriverFeed(props: DriverFeedProps) {
  const { store, lang, role, user } = props;
  const session = props.session ?? sessionStore;
  const feed = useJobFeed(store);
  const jobs = props.jobs ?? feed.jobs;
  const [view, dispatch] = useReducer(feedViewReducer, null, () => startView(startFilters(readSavedFilters(session), props.shellFilters ?? {})));
  const { filters, visibleCount, drawerOpen, mapJob, position, locationState, resetCount } = view;
  const listRef = useRef<HTMLDivElement>(null);
  const sentinelRef = useRef<HTMLDivElement>(null);
  const drawerScroll = useRef(0);
  const filterButton = useRef<HTMLButtonElement>(null);

  // ---- filters -------------------------------------------------------------------------------

  const update = useCallback((change: Partial<FeedFilterState>) => dispatch({ type: 'filter', change }), []);
  const setMapJob = useCallback((job: JobListing | 'all' | null) => dispatch({ type: 'map', job }), []);

  // Every change after the first drawing is kept for the session and handed to the shell.
  const firstRender = useRef(true);
  useEffect(() => {
    if (firstRender.current) {
      firstRender.current = false;
      return;
    }
    writeSavedFilters(session, filters);
    props.onShellFiltersChange?.(shellFieldsOf(filters));
    if (listRef.current) listRef.current.scrollTop = 0;
  }, [filters]);

  const reset = useCallback(() => {
    dispatch({ type: 'reset' });
    session.remove(DRIVER_FEED_FILTERS_KEY);
  }, [session]);

  const blocked = useBlockedTargets(props.blockedTargets);

  // ---- distance -------------------------------------------------------------------------------

  const geolocation = props.geolocation === undefined ? (typeof navigator !== 'undefined' ? navigator.geolocation : null) : props.geolocation;
  const locate = useCallback(() => {
    dispatch({ type: 'locating' });
    void requestPosition(geolocation).then((answer) => dispatch({ type: 'located', answer }));
  }, [geolocation]);

  const chooseRadius = useCallback(
    (km: number) => {
      update({ selectedRadius: km });
      if (radiusNeedsPosition(view, km)) locate();
    },
    [update, view, locate],
  );

  useEffect(() => {
    if (startNeedsPosition(view)) locate();
  }, []);

  // ---- the list -------------------------------------------------------------------------------

  const context: FeedFilterContext = useMemo(() => ({ role, user, language: lang, blocked, position }), [role, user, lang, blocked, position]);
  const filtered = useMemo(() => applyFeedFilter(jobs, filters, context), [jobs, filters, context]);
  const pendingShown = useMemo(() => {
    if (!feed.pending.length) return 0;
    const test = createFeedFilter(filters, context);
    return feed.pending.filter(test).length;
  }, [feed.pending, filters, context]);

  const screen = feedScreen({ feed, listed: jobs.length, filtered: filtered.length, visibleCount, filters, position, locationState, drawerOpen, loading: props.loading === true });
  const { filterActive, wantsCompleteList, sentinelShown, idle, distancePaused, count } = screen;

  const showMore = useCallback(() => dispatch({ type: 'showMore' }), []);
  const retryPages = useFeedPaging({ store, feed, wantsCompleteList, visibleCount, filteredCount: filtered.length, sentinelShown, listRef, sentinelRef, showMore });

  // ---- the shell's scroll-to-top ----------------------------------------------------------------

  const lastSignal = useRef(props.scrollToTopSignal);
  useEffect(() => {
    if (props.scrollToTopSignal === lastSignal.current) return;
    lastSignal.current = props.scrollToTopSignal;
    dispatch({ type: 'tabTapped' });
    listRef.current?.scrollTo({ top: 0, behavior: 'smooth' });
  }, [props.scrollToTopSignal]);

  // ---- drawer ---------------------------------------------------------------------------------

  const openDrawer = () => {
    drawerScroll.current = listRef.current?.scrollTop ?? 0;
    dispatch({ type: 'drawer', open: true });
  };
  const closeDrawer = useCallback(() => {
    dispatch({ type: 'drawer', open: false });
    requestAnimationFrame(() => {
      if (listRef.current) listRef.current.scrollTop = drawerScroll.current;
      filterButton.current?.focus();
    });
  }, []);

  // ---- card actions ---------------------------------------------------------------------------

  const handlers: CardHandlers = useMemo(() => {
    const gated = (action: string, run: (job: JobListing) => void) => (job: JobListing) => {
      if (props.onRequireAuth && props.onRequireAuth(action, job) === false) return;
      run(job);
    };
    return {
      onOpenJob: props.onOpenJob,
      onApply: gated('apply', props.onApply),
      onRefer: gated('refer', props.onRefer ?? noop),
      onEditJob: props.onEditJob ?? noop,
      onPitch: props.onPitch ?? noop,
      onOpenMap: (job) => setMapJob(job),
    };
  }, [props.onOpenJob, props.onApply, props.onRefer, props.onEditJob, props.onPitch, props.onRequireAuth]);

  // ---- rendering ------------------------------------------------------------------------------

  const shown = filtered.slice(0, visibleCount);
  const chips = activeFilterChips(filters, lang, role);
  const isBusiness = role === 'company' || role === 'agency';

  return (
    <section class="tenvo-feed" aria-label={feedText(lang, 'searchLabel')}>
      <header class="tenvo-feed__header">
        <div class="tenvo-feed__search-row">
          <input
            type="search"
            class="tenvo-feed__search"
            aria-label={feedText(lang, 'searchLabel')}
            placeholder={feedText(lang, 'searchPlaceholder')}
            value={filters.searchQuery}
            onInput={(e) => update({ searchQuery: (e.currentTarget as HTMLInputElement).value })}
          />
          <button ref={filterButton} type="button" class={`tenvo-feed__filter-button${filterActive ? ' is-active' : ''}`} aria-pressed={filterActive} onClick={openDrawer}>
            {feedText(lang, filterActive ? 'filtersActive' : 'filters')}
          </button>
          <button type="button" class="tenvo-feed__map-button" onClick={() => setMapJob('all')}>
            🗺️ {feedText(lang, 'mapButton')}
          </button>
        </div>
        {!isBusiness && (
          <button type="button" class="tenvo-feed__agency-banner" onClick={props.onOpenAgencyHub ?? noop}>
            {feedText(lang, 'agencyBanner')}
          </button>
        )}
        <div class="tenvo-feed__segments" role="radiogroup">
          {(['all', 'international', 'permanent', 'hourly'] as const).map((segment) => (
            <button
              key={segment}
              type="button"
              role="radio"
              aria-checked={filters.activeSegment === segment}
              class={filters.activeSegment === segment ? 'is-selected' : ''}
              onClick={() => update({ activeSegment: segment })}
            >
              {feedText(lang, segment === 'all' ? 'segAll' : segment === 'international' ? 'segInternational' : segment === 'permanent' ? 'segPermanent' : 'segHourly')}
            </button>
          ))}
        </div>
        {chips.length > 0 && (
          <div class="tenvo-feed__chips">
            {chips.map((chip) => (
              <button key={chip.id} type="button" class="tenvo-feed-chip tenvo-feed-chip--active" aria-label={feedText(lang, 'removeFilter', { label: chip.label })} onClick={() => update(chip.clear)}>
                {chip.label} ✕
              </button>
            ))}
            <button type="button" class="tenvo-feed__reset" onClick={reset}>
              {feedText(lang, 'reset')}
            </button>
          </div>
        )}
        <div class="tenvo-feed__toolbar">
          <span class="tenvo-feed__count" data-count={count.kind === 'number' ? count.value : undefined} aria-live="polite" aria-busy={count.kind === 'loading'}>
            {count.kind === 'number' ? feedText(lang, 'jobsCount', { count: count.value }) : feedText(lang, 'countLoading')}
          </span>
          <label class="tenvo-feed__verified">
            <input type="checkbox" checked={filters.verifiedOnly} onChange={(e) => update({ verifiedOnly: (e.currentTarget as HTMLInputElement).checked })} />
            {feedText(lang, 'verifiedOnly')}
          </label>
          <select
            class="tenvo-feed__sort"
            aria-label={feedText(lang, 'sortLabel')}
            value={filters.sortBy}
            onChange={(e) => update({ sortBy: (e.currentTarget as HTMLSelectElement).value as FeedFilterState['sortBy'] })}
          >
            <option value="newest">{feedText(lang, 'sortNewest')}</option>
            <option value="salary_high">{feedText(lang, 'sortHigh')}</option>
            <option value="salary_low">{feedText(lang, 'sortLow')}</option>
          </select>
          {isBusiness && (
            <button type="button" class="tenvo-feed__post" onClick={props.onPostJob ?? noop}>
              {feedText(lang, 'postJob')}
            </button>
          )}
        </div>
        {(idle.includes('searchWithoutWords') || distancePaused || locationState === 'locating') && (
          <div class="tenvo-feed__notes" role="status">
            {idle.includes('searchWithoutWords') && <p>{feedText(lang, 'searchIgnored')}</p>}
            {filters.selectedRadius > 0 && locationState === 'locating' && <p>{feedText(lang, 'locating')}</p>}
            {filters.selectedRadius > 0 && locationState === 'denied' && <p class="tenvo-feed__note--warn">{feedText(lang, 'locationDenied')}</p>}
            {filters.selectedRadius > 0 && locationState === 'unavailable' && <p class="tenvo-feed__note--warn">{feedText(lang, 'locationUnavailable')}</p>}
          </div>
        )}
      </header>

      {(pendingShown > 0 || !feed.isOnline) && (
        <button
          type="button"
          class={`tenvo-feed__pill${feed.isOnline ? '' : ' is-offline'}`}
          disabled={!feed.isOnline}
          onClick={() => {
            store.showPending();
            if (listRef.current) listRef.current.scrollTop = 0;
          }}
        >
          {feed.isOnline ? feedText(lang, 'newJobs', { count: pendingShown }) : feedText(lang, 'offlineSaved')}
        </button>
      )}

      {screen.partialFailure && (
        <div class="tenvo-feed__partial" role="status">
          <span>{feedText(lang, 'partialLoad')}</span>
          <button
            type="button"
            class="tenvo-feed-button tenvo-feed-button--ghost"
            onClick={retryPages}
          >
            {feedText(lang, 'retry')}
          </button>
        </div>
      )}

      <div class="tenvo-feed__list" ref={listRef}>
        {screen.body === 'failed' ? (
          <div class="tenvo-feed__error" role="alert">
            <p class="tenvo-feed__error-title">{feedText(lang, feed.isOnline ? 'failedTitle' : 'offlineTitle')}</p>
            <p>{feedText(lang, 'failedHint')}</p>
            <button type="button" class="tenvo-feed-button" onClick={() => void store.refresh()}>
              {feedText(lang, 'retry')}
            </button>
          </div>
        ) : screen.body === 'skeleton' ? (
          <div class="tenvo-feed__skeletons" aria-busy="true" aria-label={feedText(lang, 'loading')}>
            <SkeletonCard />
            <SkeletonCard />
            <SkeletonCard />
          </div>
        ) : screen.body === 'empty' ? (
          <div class="tenvo-feed__empty">
            <p>{feedText(lang, 'noResults')}</p>
            {filterActive && (
              <button type="button" class="tenvo-feed-button" onClick={reset}>
                {feedText(lang, 'reset')}
              </button>
            )}
          </div>
        ) : (
          <>
            {shown.map((job) => (
              <FeedCard key={job.id} job={job} lang={lang} role={role} user={user} applications={props.applications ?? []} handlers={handlers} />
            ))}
            {sentinelShown && (
              <>
                <div ref={sentinelRef} class="tenvo-feed__sentinel" />
                <button type="button" class="tenvo-feed__more" onClick={showMore} disabled={feed.status === 'loading' && filtered.length <= visibleCount}>
                  {feed.status === 'loading' && filtered.length <= visibleCount ? feedText(lang, 'loading') : feedText(lang, 'loadMore')}
                </button>
              </>
            )}
          </>
        )}
      </div>

      {drawerOpen && (
        <FilterDrawer
          sectionsKey={resetCount}
          lang={lang}
          role={role}
          filters={filters}
          count={count}
          locationState={locationState}
          onChange={update}
          onRadius={chooseRadius}
          onReset={reset}
          onClose={closeDrawer}
        />
      )}
      {mapJob !== null && (
        <Suspense fallback={<div class="tenvo-feed-map tenvo-feed-map--loading">{feedText(lang, 'loading')}</div>}>
          <JobMap
            lang={lang}
            jobs={filtered}
            focus={mapJob === 'all' ? null : mapJob}
            tileUrl={props.tileUrl}
            onOpenJob={(job) => {
              setMapJob(null);
              props.onOpenJob(job);
            }}
            onClose={() => setMapJob(null)}
          />
        </Suspense>
      )}
    </section>
  );
}
