// The agency and employer workspace as the frame sees it.
import type { FeatureManifest } from '../core/features/manifest';

const AGENCY_PAGES = ['agency_workspace', 'agency_pool', 'agency_jobs', 'agency_pitches', 'agency_rso'];

export const workspaceManifest: FeatureManifest = {
  name: 'workspace',
  subPages: [
    { name: 'my_ads', aliases: ['my-ads'], needsAccount: true, forbiddenFor: ['driver'] },
    { name: 'verified_agencies', aliases: ['verified-agencies'], forbiddenFor: ['company', 'agency'] },
    ...AGENCY_PAGES.map((name) => ({ name, aliases: [name.replace('_', '-')], needsAccount: true, forbiddenFor: ['driver', 'company'] as const })),
  ],
  pageContracts: () => import('./pageContracts'),
};
