// The assistant subsystem as the frame sees it.
import type { FeatureManifest } from '../core/features/manifest';
import { assistantMessages } from './messages';

export const ASSIST_SHOWCASE = 'assistShowcase';

export const assistantManifest: FeatureManifest = {
  name: 'assistant',
  overlays: [{ id: ASSIST_SHOWCASE, load: () => import('./AssistHeroShowcase') }],
  subPages: [{ name: 'assist_showcase', aliases: ['assist-showcase'] }],
  messages: [assistantMessages],
};
