// The frame's way into the map: every listing the session has loaded becomes a pin, and a pin's
// card opens that listing's detail over the map.
import type { Navigation } from '../core/navigation/navigation';
import { loadedListings, openJob, openSchool, type LoadedListings } from '../jobs';
import { openMap } from '../map';

const idOf = (record: Record<string, unknown>) => String(record.id ?? '');

export function openMapWithListings(navigation: Navigation, listings: LoadedListings = loadedListings()): void {
  openMap(navigation, {
    jobs: listings.jobs,
    schools: listings.schools,
    onOpenJob: (job) => openJob(navigation, { id: idOf(job), item: job }),
    onOpenSchool: (school) => openSchool(navigation, { id: idOf(school), item: school }),
  });
}
