import type { AdminViewApi } from './contracts';

/** What the storage rules need to know about the administrator's view of this tab. */
export type ViewState = Pick<AdminViewApi, 'isAdminViewActive' | 'isSessionTabLocked'>;

/**
 * True while this tab shows another user (an administrator's view) or is locked after one:
 * local data then belongs to nobody in the tab, so it is neither read nor changed.
 */
export const isForeignView = (view: ViewState): boolean => view.isAdminViewActive() || view.isSessionTabLocked();
