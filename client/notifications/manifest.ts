// The notifications subsystem as the frame sees it.
import type { FeatureManifest } from '../core/features/manifest';
import { notificationMessages } from './messages';

export const notificationsManifest: FeatureManifest = {
  name: 'notifications',
  subPages: [{ name: 'notifications', load: () => import('./screens/NotificationsScreen') }],
  messages: [notificationMessages],
};
