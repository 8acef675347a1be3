// The jobs and driving-schools subsystem as the frame sees it.
import type { FeatureManifest } from '../core/features/manifest';
import { listingAccountState } from './listings/listingAccountState';
import { JOB_DETAIL, SCHOOL_DETAIL } from './listingRef';
import { listingShareRoute } from './listingShareRoute';
import { jobScreenMessages } from './screens/messages';

export const jobsManifest: FeatureManifest = {
  name: 'jobs',
  tabs: {
    jobs: () => import('./screens/JobsTab'),
    academy: () => import('./screens/DrivingAcademy'),
  },
  overlays: [
    { id: JOB_DETAIL, load: () => import('./screens/JobDetail') },
    { id: SCHOOL_DETAIL, load: () => import('./screens/SchoolDetail') },
  ],
  subPages: [
    { name: 'applications', aliases: [], needsAccount: true },
    { name: 'my_shoukai', aliases: ['shoukai', 'my-shoukai'], needsAccount: true },
  ],
  routes: [listingShareRoute],
  accountState: [listingAccountState],
  messages: [jobScreenMessages],
  pageContracts: () => import('./pageContracts'),
};
