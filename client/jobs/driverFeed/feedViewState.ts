// The jobs tab's own state (filters, how many cards show, drawer, map, position) and the pure
// transitions that change it. The screen dispatches actions; effects live in DriverFeed.
import type { JobListing } from '../listings/jobListing';
import type { GeoPosition } from '../search/locationFilter';
import { DEFAULT_FILTERS, type FeedFilterState } from './feedFilter';
import { nextVisibleCount, PAGE_STEP } from './feedPaging';
import type { LocationState, PositionAnswer } from './geolocation';

export interface FeedViewState {
  readonly filters: FeedFilterState;
  /** Cards shown: ten more at a time, and the first ten again after any filter change. */
  readonly visibleCount: number;
  readonly drawerOpen: boolean;
  /** The map, on one job or on every filtered one; null while closed. */
  readonly mapJob: JobListing | 'all' | null;
  readonly position: GeoPosition | null;
  readonly locationState: LocationState;
  /** Grows on every reset: the drawer's sections start collapsed again. */
  readonly resetCount: number;
}

export type FeedViewAction =
  | { readonly type: 'filter'; readonly change: Partial<FeedFilterState> }
  | { readonly type: 'reset' }
  | { readonly type: 'showMore' }
  | { readonly type: 'drawer'; readonly open: boolean }
  | { readonly type: 'map'; readonly job: JobListing | 'all' | null }
  /** The shell's tab was tapped again: drawer and map close. */
  | { readonly type: 'tabTapped' }
  | { readonly type: 'locating' }
  | { readonly type: 'located'; readonly answer: PositionAnswer };

export const startView = (filters: FeedFilterState): FeedViewState => ({
  filters,
  visibleCount: PAGE_STEP,
  drawerOpen: false,
  mapJob: null,
  position: null,
  locationState: 'idle',
  resetCount: 0,
});

export function feedViewReducer(state: FeedViewState, action: FeedViewAction): FeedViewState {
  switch (action.type) {
    case 'filter':
      return { ...state, filters: { ...state.filters, ...action.change }, visibleCount: PAGE_STEP };
    case 'reset':
      return { ...state, filters: { ...DEFAULT_FILTERS }, visibleCount: PAGE_STEP, resetCount: state.resetCount + 1 };
    case 'showMore':
      return { ...state, visibleCount: nextVisibleCount(state.visibleCount) };
    case 'drawer':
      return state.drawerOpen === action.open ? state : { ...state, drawerOpen: action.open };
    case 'map':
      return state.mapJob === action.job ? state : { ...state, mapJob: action.job };
    case 'tabTapped':
      return state.drawerOpen || state.mapJob !== null ? { ...state, drawerOpen: false, mapJob: null } : state;
    case 'locating':
      return { ...state, locationState: 'locating' };
    case 'located':
      // A refusal keeps a position found earlier.
      return { ...state, locationState: action.answer.state, position: action.answer.position ?? state.position };
  }
}

/** Whether choosing a radius of `km` asks for the position: one is needed, none is known, none is being asked for. */
export const radiusNeedsPosition = (state: FeedViewState, km: number): boolean => km > 0 && !state.position && state.locationState !== 'locating';

/** A radius restored at start needs a position too, asked once. */
export const startNeedsPosition = (state: FeedViewState): boolean => state.filters.selectedRadius > 0 && !state.position && state.locationState === 'idle';
