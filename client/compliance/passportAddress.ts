// The document passport overlay and its address (`/passport`).
import type { RouteRule } from '../core/navigation/address';
import type { Navigation } from '../core/navigation/navigation';

export const DOCUMENT_PASSPORT = 'documentPassport';

export const openDocumentPassport = (navigation: Navigation, params?: unknown): void => navigation.openOverlay(DOCUMENT_PASSPORT, params);

export const passportRoute: RouteRule = {
  name: 'documentPassport',
  rank: 40,
  match(address) {
    const path = address.pathname.replace(/\/+$/, '');
    return path === '/passport' ? { key: path, tab: 'profile', overlay: { id: DOCUMENT_PASSPORT } } : null;
  },
};
