// What the editor's sections receive from the screen.
import type { InterfaceLanguage } from '../../core/i18n/languages';
import type { ResumeRecord } from '../record/resumeRecord';
import type { ValidationIssue } from '../record/validateResume';
import type { Say } from './fields';

export type Transition = (record: ResumeRecord) => ResumeRecord;

export interface ConfirmRequest {
  readonly title: string;
  readonly body: string;
  readonly subject?: string;
  readonly onConfirm: () => void;
}

export interface EditorApi {
  readonly lang: InterfaceLanguage;
  readonly say: Say;
  readonly record: ResumeRecord;
  /** Changes the record; it is saved 800 ms after the last change. */
  readonly change: (transition: Transition) => void;
  /** Changes the record and saves at once. */
  readonly changeNow: (transition: Transition) => void;
  readonly issuesOf: (field: string) => readonly ValidationIssue[];
  /** The field the voice agent or a look-up just wrote, shown highlighted for a moment. */
  readonly highlighted: string | null;
  readonly confirm: (request: ConfirmRequest) => void;
  /** Editing keys for new list entries. */
  readonly uid: (kind: 'edu' | 'work') => string;
}
