// The hiring-compliance subsystem as the frame sees it.
import type { FeatureManifest } from '../core/features/manifest';
import { complianceMessages } from './messages';
import { DOCUMENT_PASSPORT, passportRoute } from './passportAddress';

export const complianceManifest: FeatureManifest = {
  name: 'compliance',
  // The company's skilled-worker page is shown as the tips and guides page for now.
  subPages: [{ name: 'company_ssw', aliases: ['company-ssw'], forbiddenFor: ['driver', 'agency'], showAs: 'tips_guide' }],
  overlays: [{ id: DOCUMENT_PASSPORT, load: () => import('./DocumentPassport') }],
  routes: [passportRoute],
  messages: [complianceMessages],
};
