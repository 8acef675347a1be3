// The jobs tab, for the application shell to mount in place of its placeholder.
export { DriverFeed, BLOCKED_TARGETS_EVENT, type DriverFeedProps, type ShellFilterFields } from './DriverFeed';
export type { FeedApplication, FeedUser } from './cardRules';
export { DEFAULT_FILTERS, type FeedFilterState, type UserRoleName } from './feedFilter';
export { DRIVER_FEED_FILTERS_KEY } from './savedFilters';
export { paleTileTemplate } from './mapGeometry';
