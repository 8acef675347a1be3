// The jobs and driving-schools subsystem: what the frame and other subsystems may use.
export { jobsManifest } from './manifest';
export { JOB_DETAIL, openJob, openSchool, SCHOOL_DETAIL, type ListingRef } from './listingRef';
export { createPostalLookup, type PostalResult } from './postalCode';
