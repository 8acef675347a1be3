import { describe, expect, it } from 'vitest';
import { DEFAULT_FILTERS, type FeedFilterState } from '../feedFilter';
import { PAGE_STEP } from '../feedPaging';
import { feedScreen, type FeedScreenInput } from '../feedScreen';
import { feedViewReducer, radiusNeedsPosition, startNeedsPosition, startView, type FeedViewAction, type FeedViewState } from '../feedViewState';

const run = (state: FeedViewState, ...actions: FeedViewAction[]) => actions.reduce(feedViewReducer, state);

describe('the jobs tab’s state', () => {
  it('shows the first ten cards again after any filter change or reset, and collapses the drawer’s sections on reset', () => {
    const scrolled = run(startView(DEFAULT_FILTERS), { type: 'showMore' }, { type: 'showMore' });
    expect(scrolled.visibleCount).toBe(PAGE_STEP * 3);
    const filtered = run(scrolled, { type: 'filter', change: { searchQuery: '大型' } });
    expect(filtered).toMatchObject({ visibleCount: PAGE_STEP, filters: { ...DEFAULT_FILTERS, searchQuery: '大型' }, resetCount: 0 });
    const reset = run(filtered, { type: 'showMore' }, { type: 'reset' });
    expect(reset).toMatchObject({ visibleCount: PAGE_STEP, filters: DEFAULT_FILTERS, resetCount: 1 });
    expect(reset.filters).not.toBe(DEFAULT_FILTERS);
  });

  it('closes drawer and map when the tab is tapped, and changes nothing when both are closed', () => {
    const open = run(startView(DEFAULT_FILTERS), { type: 'drawer', open: true }, { type: 'map', job: 'all' });
    expect(run(open, { type: 'tabTapped' })).toMatchObject({ drawerOpen: false, mapJob: null });
    const closed = startView(DEFAULT_FILTERS);
    expect(run(closed, { type: 'tabTapped' }, { type: 'drawer', open: false }, { type: 'map', job: null })).toBe(closed);
  });

  it('keeps a position found earlier when a later request is refused', () => {
    const granted = run(startView(DEFAULT_FILTERS), { type: 'locating' }, { type: 'located', answer: { state: 'granted', position: { lat: 35.68, lng: 139.76 } } });
    const refused = run(granted, { type: 'locating' }, { type: 'located', answer: { state: 'denied', position: null } });
    expect(refused).toMatchObject({ locationState: 'denied', position: { lat: 35.68, lng: 139.76 } });
  });

  it.each([
    ['a radius without a position', 'idle', null, 5, true],
    ['no radius', 'idle', null, 0, false],
    ['a request under way', 'locating', null, 5, false],
    ['after a refusal (the user may have allowed it since)', 'denied', null, 5, true],
    ['a known position', 'granted', { lat: 35, lng: 139 }, 5, false],
  ] as const)('choosing a radius asks for the position: %s → %s', (_name, locationState, position, km, asks) => {
    expect(radiusNeedsPosition({ ...startView(DEFAULT_FILTERS), locationState, position }, km)).toBe(asks);
  });

  it('asks at start for a restored radius only once', () => {
    const restored = startView({ ...DEFAULT_FILTERS, selectedRadius: 10 });
    expect(startNeedsPosition(restored)).toBe(true);
    expect(startNeedsPosition(run(restored, { type: 'locating' }))).toBe(false);
    expect(startNeedsPosition(startView(DEFAULT_FILTERS))).toBe(false);
  });
});

const input = (over: Partial<Omit<FeedScreenInput, 'filters'>> & { filters?: Partial<FeedFilterState> } = {}): FeedScreenInput => ({
  feed: { status: 'idle', hasMore: false },
  listed: 30,
  filtered: 30,
  visibleCount: PAGE_STEP,
  position: null,
  locationState: 'idle',
  drawerOpen: false,
  loading: false,
  ...over,
  filters: { ...DEFAULT_FILTERS, ...over.filters },
});

describe('what the jobs tab shows', () => {
  it.each([
    ['cards', input(), 'cards'],
    ['the failure card when nothing was ever loaded', input({ feed: { status: 'error', hasMore: true }, listed: 0, filtered: 0 }), 'failed'],
    ['cards when a later page failed', input({ feed: { status: 'error', hasMore: true } }), 'cards'],
    ['placeholders while the first page loads', input({ feed: { status: 'loading', hasMore: false }, listed: 0, filtered: 0 }), 'skeleton'],
    ['placeholders while the shell loads', input({ loading: true, filtered: 0 }), 'skeleton'],
    ['placeholders while a filter waits for pages not read yet', input({ feed: { status: 'idle', hasMore: true }, filtered: 0 }), 'skeleton'],
    ['"no results" when a failure stops the wait for more pages', input({ feed: { status: 'error', hasMore: true }, filtered: 0 }), 'empty'],
    ['"no results" once every page is read', input({ filtered: 0 }), 'empty'],
  ] as const)('%s', (_name, given, body) => {
    expect(feedScreen(given).body).toBe(body);
  });

  it.each([
    ['a failed page behind a shown list', input({ feed: { status: 'error', hasMore: true } }), true],
    ['a failure with nothing more to read', input({ feed: { status: 'error', hasMore: false } }), false],
    ['a failure with nothing listed (the failure card says it)', input({ feed: { status: 'error', hasMore: true }, listed: 0, filtered: 0 }), false],
  ] as const)('the note about pages that failed: %s → %s', (_name, given, note) => {
    expect(feedScreen(given).partialFailure).toBe(note);
  });

  it.each([
    ['every page here: what passed', input({ filtered: 37 }), { kind: 'number', value: 37 }],
    ['pages remain, nothing filtered: the server total', input({ filtered: 80, feed: { status: 'idle', hasMore: true, total: 2000 } }), { kind: 'number', value: 2000 }],
    ['pages remain, a filter set: loading, not a climbing number', input({ filtered: 12, feed: { status: 'loading', hasMore: true, total: 2000 }, filters: { activeSegment: 'hourly' } }), { kind: 'loading' }],
    ['pages remain, the server gives no total: loading', input({ filtered: 80, feed: { status: 'idle', hasMore: true } }), { kind: 'loading' }],
    ['a page failed: what is here', input({ filtered: 80, feed: { status: 'error', hasMore: true, total: 2000 } }), { kind: 'number', value: 80 }],
  ] as const)('the header count: %s', (_name, given, count) => {
    expect(feedScreen(given).count).toEqual(count);
  });

  it.each([
    ['more cards loaded than shown', input({ filtered: 11 }), true],
    ['every card shown, more pages on the server', input({ filtered: 10, feed: { status: 'idle', hasMore: true } }), true],
    ['every card shown, nothing more', input({ filtered: 10 }), false],
    ['nothing to show', input({ filtered: 0, feed: { status: 'idle', hasMore: true } }), false],
  ] as const)('the sentinel below the list: %s → %s', (_name, given, shown) => {
    expect(feedScreen(given).sentinelShown).toBe(shown);
  });

  it.each([
    ['nothing set', input(), false],
    ['a salary sort', input({ filters: { sortBy: 'salary_high' } }), true],
    ['a search text', input({ filters: { searchQuery: 'トレーラー' } }), true],
    ['the drawer open', input({ drawerOpen: true }), true],
  ] as const)('the whole catalogue is wanted with %s: %s', (_name, given, wanted) => {
    expect(feedScreen(given).wantsCompleteList).toBe(wanted);
  });

  it.each([
    ['refused', 'denied', true],
    ['unavailable', 'unavailable', true],
    ['being asked for', 'locating', false],
  ] as const)('a radius whose position is %s is paused: %s', (_name, locationState, paused) => {
    expect(feedScreen(input({ locationState, filters: { selectedRadius: 5 } })).distancePaused).toBe(paused);
  });
});
