// Which language the study screen translates into, and the language of its own texts.
import { INTERFACE_STUDY_LANGUAGES, resolveStudyLanguage, type StudyLanguage } from './languages';

export const TRANSLATION_LANGUAGE_KEY = 'tenvo_studio_tr_lang_v1';

export interface LanguageFacts {
  /** What is stored under `tenvo_studio_tr_lang_v1`, if anything. */
  readonly stored: string | null;
  /** The client's language (`tenvo_lang`), e.g. "ja" or "en-GB". */
  readonly clientLanguage: string;
  /** Whether the learner picked the client language on this device (`tenvo_lang_selected`). */
  readonly languageChosen: boolean;
}

/** The study screen's own texts: the client language when it is one of the seven, else English. */
export function studyInterfaceLanguage(clientLanguage: string): (typeof INTERFACE_STUDY_LANGUAGES)[number] {
  const two = clientLanguage.trim().toLowerCase().slice(0, 2);
  return (INTERFACE_STUDY_LANGUAGES as readonly string[]).includes(two) ? (two as (typeof INTERFACE_STUDY_LANGUAGES)[number]) : 'en';
}

/**
 * The translation language: the one picked in the study screen; else the interface language
 * unless it is Japanese; else Japanese when the learner chose Japanese explicitly; else Uzbek.
 */
export function translationLanguage(facts: LanguageFacts): StudyLanguage {
  const picked = resolveStudyLanguage(facts.stored, null);
  if (picked) return picked;
  const ui = studyInterfaceLanguage(facts.clientLanguage);
  if (ui !== 'ja') return ui;
  return facts.languageChosen ? 'ja' : 'uz';
}
