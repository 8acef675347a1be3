// Where along a route the toll section begins and ends.
import { isLatLng } from './geo';
import { matchTollInterchange } from './matchTollInterchange';
import { prefectureAtPoint, tollTable, type TollTable } from './tollTable';
import type { TollTransition } from './tollTypes';

/** What the detection reads of a guidance step. */
export interface TollStepInput {
  readonly lat: number;
  readonly lng: number;
  readonly maneuverType: string;
  readonly isToll?: boolean;
  readonly isExpressway?: boolean;
  readonly roadName?: string;
  readonly rawRoadName?: string;
  readonly destinations?: string;
  readonly exit?: string;
}

export type WithTollTransition<S> = S & {
  readonly prefectureKanji: string;
  readonly tollTransition: TollTransition | null;
  readonly tollTransitionInfo: string | null;
};

export interface TollTransitions<S> {
  readonly steps: WithTollTransition<S>[];
  readonly entries: TollTransition[];
  readonly exits: TollTransition[];
  readonly prefectures: string[];
}

const TRANSITION_MAX_KM = 4.2;
const START_ON_TOLL_KM = 1.5;

function isTolled(step: TollStepInput | undefined): boolean {
  return !!step && (step.isToll === true || step.isExpressway === true);
}

function name(step: TollStepInput | undefined): string {
  return (step?.rawRoadName || step?.roadName || '').trim();
}

function texts(...steps: (TollStepInput | undefined)[]): { destinations: string; exitText: string } {
  const pick = (key: 'destinations' | 'exit'): string =>
    steps.map((s) => (typeof s?.[key] === 'string' ? s[key]!.trim() : '')).filter(Boolean).join(' ');
  return { destinations: pick('destinations'), exitText: pick('exit') };
}

function describe(t: TollTransition): string {
  return `${t.direction === 'entry' ? '入口' : '出口'}: ${t.fullLabel}`;
}

/**
 * Walks the steps with an on-toll flag and marks the entries to and exits from tolled roads.
 * Steps without a usable point are carried through unmarked.
 */
export function detectTollTransitions<S extends TollStepInput>(steps: readonly S[], table: TollTable = tollTable()): TollTransitions<S> {
  const entries: TollTransition[] = [];
  const exits: TollTransition[] = [];
  const prefectures = new Set<string>();
  const out: WithTollTransition<S>[] = [];
  let onToll = false;
  for (let i = 0; i < steps.length; i++) {
    const step = steps[i]!;
    const prev = steps[i - 1];
    const next = steps[i + 1];
    const tolled = isTolled(step);
    const hasPoint = isLatLng(step.lat, step.lng);
    const pointPrefecture = hasPoint ? (prefectureAtPoint(step.lat, step.lng, table)?.kanji ?? '') : '';
    if (tolled && pointPrefecture) prefectures.add(pointPrefecture);
    let transition: TollTransition | null = null;

    if (i === 0 && tolled && step.maneuverType === 'depart' && !step.exit?.trim()) {
      const nearGate = hasPoint && table.near(step.lat, step.lng, START_ON_TOLL_KM).some((n) => n.ic.type !== "JCT" && n.ic.type !== "TB");
      if (!nearGate) onToll = true;
    }
    const at = (direction: 'entry' | 'exit', other: TollStepInput | undefined, roadName: string, excludeIc?: string): TollTransition => {
      const t = texts(step, other);
      const match = matchTollInterchange(step.lat, step.lng, {
        direction, roadName, destinations: t.destinations, exitText: t.exitText, maxDistKm: TRANSITION_MAX_KM, excludeIc, table,
      });
      return { ...match, stepIndex: i };
    };
    if (!onToll && (tolled || (step.maneuverType === 'on ramp' && isTolled(next)))) {
      transition = at('entry', next, name(step) || name(next));
      entries.push(transition);
      onToll = true;
    } else if (
      onToll &&
      ((step.maneuverType !== 'arrive' && (!tolled || step.maneuverType === 'off ramp')) || (i === steps.length - 1 && entries.length > exits.length))
    ) {
      transition = at('exit', prev, name(prev) || name(step), entries[entries.length - 1]?.ic);
      exits.push(transition);
      onToll = false;
    }
    out.push({
      ...step,
      prefectureKanji: transition?.prefectureKanji || pointPrefecture,
      tollTransition: transition,
      tollTransitionInfo: transition ? describe(transition) : null,
    });
  }
  return { steps: out, entries, exits, prefectures: [...prefectures] };
}
