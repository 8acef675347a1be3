// The resume subsystem as the frame sees it.
import type { FeatureManifest } from '../core/features/manifest';

export const resumeManifest: FeatureManifest = {
  name: 'resume',
  subPages: [
    { name: 'resume', needsAccount: true, forbiddenFor: ['company', 'agency'] },
    { name: 'resume_builder', aliases: ['resume-builder'], needsAccount: true, forbiddenFor: ['company', 'agency'] },
  ],
  pageContracts: () => import('./pageContracts'),
};
