// The frame's own pages: the profile and the pages of the profile, settings, support and guides.
import type { FeatureManifest } from '../core/features/manifest';

export const frameManifest: FeatureManifest = {
  name: 'frame',
  subPages: [
    { name: 'settings' },
    { name: 'support', needsAccount: true },
    { name: 'about' },
    { name: 'personalInfo', aliases: ['personal', 'personal-info', 'personal_info'], needsAccount: true },
    { name: 'saved_items', aliases: ['saved', 'saved-items'], needsAccount: true, forbiddenFor: ['company', 'agency'] },
    { name: 'employees', needsAccount: true, forbiddenFor: ['driver', 'agency'] },
    { name: 'tips_guide', aliases: ['tips-guide'] },
    { name: 'schedule_notes', aliases: ['schedule-notes'] },
  ],
  pageContracts: () => import('./pageContracts'),
};
