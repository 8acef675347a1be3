// The listing a detail overlay shows: its id, and the record when the opener already has it.
import type { Navigation } from '../core/navigation/navigation';

export interface ListingRef {
  readonly id: string;
  readonly item?: unknown;
}

export const JOB_DETAIL = 'jobDetail';
export const SCHOOL_DETAIL = 'schoolDetail';

export const openJob = (navigation: Navigation, job: ListingRef): void => navigation.openOverlay(JOB_DETAIL, job);
export const openSchool = (navigation: Navigation, school: ListingRef): void => navigation.openOverlay(SCHOOL_DETAIL, school);
