// The study subsystem as the frame sees it.
import type { FeatureManifest } from '../core/features/manifest';
import { studyMessages } from './messages';
import { studyAccountState } from './studyAccountState';
import { STUDY_STUDIO, studyRoute } from './studyAddress';

export const studyManifest: FeatureManifest = {
  name: 'study',
  overlays: [{ id: STUDY_STUDIO, load: () => import('./KanjiVocabStudio'), closesOnTabChange: false, aboveBar: true, ownsAddress: /^\/(kanji|vocab)(\/|$)/ }],
  routes: [studyRoute],
  messages: [studyMessages],
  accountState: [studyAccountState],
};
