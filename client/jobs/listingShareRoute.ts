// A shared listing (`/s/job/<id>`, `/s/school/<id>`, or `adId` with `adType`) opens its tab and
// its detail, once per listing and path.
import { listingShareOf, type RouteRule } from '../core/navigation/address';
import { JOB_DETAIL, SCHOOL_DETAIL } from './listingRef';

export const listingShareRoute: RouteRule = {
  name: 'listingShare',
  rank: 60,
  match(address, context) {
    const listing = listingShareOf(address);
    if (!listing) return null;
    const school = listing.adType === 'school';
    return {
      key: `${listing.adType}:${listing.adId}:${address.pathname}`,
      ...(!context.languageChosen || context.role === null ? { enterAsVisitor: 'once' as const } : {}),
      tab: school ? 'academy' : 'jobs',
      overlay: { id: school ? SCHOOL_DETAIL : JOB_DETAIL, params: { id: listing.adId } },
    };
  },
  skipsSplash: (address) => listingShareOf(address) !== null,
  entersDirectly: (address) => listingShareOf(address) !== null,
};
