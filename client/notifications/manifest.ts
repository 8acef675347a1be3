// The notifications subsystem as the frame sees it.
import type { FeatureManifest } from '../core/features/manifest';

export const notificationsManifest: FeatureManifest = {
  name: 'notifications',
  subPages: [{ name: 'notifications' }],
};
