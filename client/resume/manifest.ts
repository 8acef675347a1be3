// The resume subsystem as the frame sees it.
import type { FeatureManifest } from '../core/features/manifest';
import { resumeMessages } from './messages';

const editor = () => import('./editor/ResumeEditorPage');

export const resumeManifest: FeatureManifest = {
  name: 'resume',
  subPages: [
    { name: 'resume', needsAccount: true, forbiddenFor: ['company', 'agency'], screen: editor },
    { name: 'resume_builder', aliases: ['resume-builder'], needsAccount: true, forbiddenFor: ['company', 'agency'], screen: editor },
  ],
  messages: [resumeMessages],
  pageContracts: () => import('./pageContracts'),
};
