// Where the voice agent finds the open resume editor: the editor registers itself while it is
// shown, and the agent writes only through `apply`, which checks every effect.
import type { InterfaceLanguage } from '../core/i18n/languages';
import type { ResumeRecord } from './record/resumeRecord';
import type { EffectRefusal } from './voiceEffects';

export interface ResumeVoiceTarget {
  readonly record: () => ResumeRecord;
  readonly userId: string;
  readonly lang: InterfaceLanguage;
  /** Applies an effect; answers the undo operation, or why the effect was refused. */
  readonly apply: (effect: unknown) => { readonly ok: true; readonly undo: () => void } | { readonly ok: false; readonly reason: EffectRefusal };
}

let active: ResumeVoiceTarget | null = null;

/** Registers the open editor; answers the function that removes it again. */
export function setActiveResumeEditor(target: ResumeVoiceTarget): () => void {
  active = target;
  return () => {
    if (active === target) active = null;
  };
}

export const activeResumeEditor = (): ResumeVoiceTarget | null => active;
