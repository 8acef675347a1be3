// A step's instruction in any interface language: the step's own Japanese and Uzbek texts for
// those two, the catalogue's templates for the others.
import type { InterfaceLanguage } from '../../core/i18n/languages';
import { guidanceMessages } from './messages';
import type { GuidanceStep, Modifier } from './stepTypes';

type Key = Parameters<typeof guidanceMessages.text>[1];

const MODIFIER_KEYS: Readonly<Record<Modifier, Key>> = {
  uturn: 'uturn', 'sharp right': 'sharpRight', right: 'right', 'slight right': 'slightRight',
  straight: 'straight', 'slight left': 'slightLeft', left: 'left', 'sharp left': 'sharpLeft',
};

export type InstructionStep = Pick<GuidanceStep, 'maneuverType' | 'modifier' | 'rawRoadName' | 'roadName' | 'roundaboutExit' | 'forkSide' | 'tollTransition' | 'jaText' | 'uzText'>;

function capitalize(text: string): string {
  return text.charAt(0).toLocaleUpperCase() + text.slice(1);
}

export function localizedInstruction(step: InstructionStep, lang: InterfaceLanguage): string {
  if (lang === 'ja') return step.jaText;
  if (lang === 'uz') return step.uzText;
  const t = (key: Key, values?: Record<string, string | number>): string => guidanceMessages.text(lang, key, values);
  const road = step.rawRoadName ? step.roadName : '';
  const side = t(step.forkSide === 'right' || (!step.forkSide && step.modifier.includes('right')) ? 'sideRight' : 'sideLeft');
  const turn = t(MODIFIER_KEYS[step.modifier]);
  const pick = (withRoad: Key, plain: Key | null, values: Record<string, string | number> = {}): string =>
    capitalize(road ? t(withRoad, { road, turn, side, ...values }) : plain ? t(plain, { turn, side, ...values }) : turn);
  if (step.tollTransition && step.maneuverType !== 'depart' && step.maneuverType !== 'arrive') {
    const ic = step.tollTransition.fullLabel || step.tollTransition.ic || road;
    return capitalize(t(step.tollTransition.direction === 'entry' ? 'tollEntry' : 'tollExit', { side, ic }));
  }
  switch (step.maneuverType) {
    case 'depart':
      return pick('depart', 'departPlain');
    case 'arrive':
      return t('arrive');
    case 'roundabout':
    case 'rotary':
    case 'roundabout turn':
    case 'exit roundabout':
    case 'exit rotary':
      return pick('roundabout', 'roundaboutPlain', { exit: Math.min(5, Math.max(1, Math.floor(step.roundaboutExit ?? 1))) });
    case 'merge':
      return pick('merge', 'mergePlain');
    case 'on ramp':
      return pick('onRamp', 'onRampPlain');
    case 'off ramp':
      return pick('offRamp', 'offRampPlain');
    case 'fork':
      return pick('fork', 'forkPlain');
    case 'end of road':
      return pick('endOfRoad', 'endOfRoadPlain');
    case 'continue':
    case 'new name':
    case 'notification':
      if (step.modifier === 'straight') return pick('continueStraight', 'continueStraightPlain');
      if (step.maneuverType === 'continue') return pick('continueTurn', 'continueTurnPlain');
      return pick('turn', null);
    default:
      return pick('turn', null);
  }
}
