// The service marketplace as the frame sees it.
import type { FeatureManifest } from '../core/features/manifest';
import { serviceMessages } from './messages';

export const servicesManifest: FeatureManifest = {
  name: 'services',
  tabs: { service: () => import('./ServiceTab') },
  messages: [serviceMessages],
};
