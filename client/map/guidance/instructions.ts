// Japanese and Uzbek instruction texts of a step, and the Uzbek reading of a Japanese router text.
import { MODIFIER_TABLE } from './maneuverTables';
import type { ForkSide, ManeuverType, Modifier } from './stepTypes';

export interface InstructionInput {
  readonly maneuverType: ManeuverType;
  readonly modifier: Modifier;
  readonly roadName?: string;
  readonly roundaboutExit?: number | null;
  readonly side?: ForkSide | null;
}

const ORDINALS_JA = ['第1', '第2', '第3', '第4', '第5'];

function sideOf(input: InstructionInput): ForkSide {
  if (input.side) return input.side;
  return input.modifier.includes('left') ? 'left' : 'right';
}

function exitNumber(k: number | null | undefined): number {
  return Math.min(5, Math.max(1, Math.floor(typeof k === 'number' && Number.isFinite(k) ? k : 1)));
}

export function japaneseInstruction(input: InstructionInput): string {
  const n = (input.roadName ?? '').trim();
  const turn = MODIFIER_TABLE[input.modifier].ja;
  const right = sideOf(input) === 'right';
  switch (input.maneuverType) {
    case 'depart':
      return n ? `${n}を出発` : '出発します';
    case 'arrive':
      return '目的地に到着しました';
    case 'roundabout':
    case 'rotary':
    case 'roundabout turn':
    case 'exit roundabout':
    case 'exit rotary': {
      const ordinal = ORDINALS_JA[exitNumber(input.roundaboutExit) - 1];
      return n ? `ロータリー${ordinal}出口、${n}方面へ` : `ロータリー${ordinal}出口を出る`;
    }
    case 'merge':
      return n ? `${n}に合流` : '合流します';
    case 'on ramp': {
      const lead = right ? '斜め右方向（右分岐）へ進み、' : '斜め左方向（左分岐）へ進み、';
      return n ? `${lead}${n}のランプに入る` : `${lead}ランプに入ります`;
    }
    case 'off ramp': {
      const lead = right ? '斜め右方向（右出口）へ進み、' : '斜め左方向（左出口）へ進み、';
      return n ? `${lead}${n}のランプを降りる` : `${lead}ランプを降ります`;
    }
    case 'fork': {
      const sideText = right ? '斜め右方向（右分岐）' : '斜め左方向（左分岐）';
      return n ? `${sideText}、${n}方面へ` : `分岐を${sideText}`;
    }
    case 'end of road':
      return n ? `突き当たりを${turn}、${n}へ` : `突き当たりを${turn}`;
    case 'continue':
    case 'new name':
    case 'notification':
      if (input.modifier === 'straight') return n ? `${n}を道なりに直進` : '道なりに直進';
      if (input.maneuverType === 'continue') return n ? `${turn}して${n}へ` : `${turn}して道なりに進む`;
      return n ? `${n}を${turn}` : turn;
    default:
      return n ? `${n}を${turn}` : turn;
  }
}

function capitalize(s: string): string {
  return s.charAt(0).toUpperCase() + s.slice(1);
}

export function uzbekInstruction(input: InstructionInput): string {
  const n = (input.roadName ?? '').trim();
  const turn = MODIFIER_TABLE[input.modifier].uz;
  const right = sideOf(input) === 'right';
  const sideWord = right ? "o'ng" : 'chap';
  switch (input.maneuverType) {
    case 'depart':
      return n ? `${n} bo'ylab yo'lga chiqing` : "Yo'lga chiqing";
    case 'arrive':
      return 'Manzilga yetib keldingiz';
    case 'roundabout':
    case 'rotary':
    case 'roundabout turn':
    case 'exit roundabout':
    case 'exit rotary': {
      const k = exitNumber(input.roundaboutExit);
      return n ? `Aylanma yo'ldan ${k}-chiqish orqali ${n} tomon chiqing` : `Aylanma yo'ldan ${k}-chiqish orqali chiqing`;
    }
    case 'merge':
      return n ? `${n} yo'liga qo'shiling` : "Yo'lga qo'shiling";
    case 'on ramp':
      return n ? `${capitalize(sideWord)} tarmoqdan ${n} rampasiga kiring` : `${capitalize(sideWord)} tarmoqdan rampaga kiring`;
    case 'off ramp':
      return n ? `${capitalize(sideWord)} chiqishdan ${n} rampasidan tushing` : `${capitalize(sideWord)} chiqishdan rampadan tushing`;
    case 'fork':
      return n ? `Ayrilishda ${sideWord} tomonga, ${n} yo'nalishiga yuring` : `Ayrilishda ${sideWord} tomonga yuring`;
    case 'end of road':
      return n ? `Yo'l oxirida ${turn}, ${n} tomon` : `Yo'l oxirida ${turn}`;
    case 'continue':
    case 'new name':
    case 'notification':
      if (input.modifier === 'straight') return n ? `${n} bo'ylab to'g'riga davom eting` : "To'g'riga davom eting";
      return n ? `${capitalize(turn)}, ${n} tomon` : capitalize(turn);
    default:
      return n ? `${capitalize(turn)}, ${n} tomon` : capitalize(turn);
  }
}

/** Texts of a toll entry or exit taken as a fork to one side. */
export function tollForkTexts(direction: 'entry' | 'exit', side: ForkSide, ic: string): { ja: string; uz: string } {
  const right = side === 'right';
  const way = right ? "O'ngroqqa" : 'Chaproqqa';
  const word = right ? "o'ng" : 'chap';
  if (direction === 'entry') {
    return {
      ja: `${right ? '斜め右方向（右分岐）' : '斜め左方向（左分岐）'}へ進み、${ic}（有料道路）へ入る`,
      uz: `${way} qayrilib (${word} tarmoqdan) ${ic} pulli yo'liga kiring`,
    };
  }
  return {
    ja: `${right ? '斜め右方向（右出口）' : '斜め左方向（左出口）'}へ進み、${ic}を降りる`,
    uz: `${way} qayrilib (${word} chiqishdan) ${ic} orqali pulli yo'ldan chiqing`,
  };
}

const UZ_PATTERNS: readonly [RegExp, (m: RegExpExecArray) => string][] = [
  [/目的地|到着/, () => 'Manzilga yetib keldingiz'],
  [/^(.+?)を?出発/, (m) => `${m[1]} bo'ylab yo'lga chiqing`],
  [/出発/, () => "Yo'lga chiqing"],
  [/(.+?)（有料道路）へ入/, (m) => `${m[1]!.replace(/^.*、/, '')} pulli yo'liga kiring`],
  [/(.+?)を降り/, (m) => `${m[1]!.replace(/^.*、/, '')} orqali chiqing`],
  [/(.+?)に合流/, (m) => `${m[1]} yo'liga qo'shiling`],
  [/合流/, () => "Yo'lga qo'shiling"],
  [/ランプに入/, () => 'Rampaga kiring'],
  [/ランプを降り/, () => 'Rampadan tushing'],
  [/右分岐|右方向.*分岐/, () => "Ayrilishda o'ng tomonga yuring"],
  [/左分岐|左方向.*分岐/, () => 'Ayrilishda chap tomonga yuring'],
  [/ロータリー.*第?([1-5１-５])/, (m) => `Aylanma yo'ldan ${m[1]}-chiqish orqali chiqing`],
  [/Uターン/, () => 'Orqaga qayriling (U-turn)'],
  [/大きく右/, () => "Keskin o'ngga buriling"],
  [/大きく左/, () => 'Keskin chapga buriling'],
  [/斜め右|やや右/, () => "Sal o'ngga buriling"],
  [/斜め左|やや左/, () => 'Sal chapga buriling'],
  [/右折|右に曲が|右へ/, () => "O'ngga buriling"],
  [/左折|左に曲が|左へ/, () => 'Chapga buriling'],
  [/直進|道なり/, () => "To'g'riga davom eting"],
];

const UZ_WORDS: readonly [string, string][] = [
  ['に入ります。', 'ga kiring.'],
  ['に入ります', 'ga kiring'],
  ['を進みます', "bo'ylab yuring"],
  ['方面', "yo'nalishi"],
  ['交差点', 'chorraha'],
];

/** The Uzbek reading of a Japanese router instruction: by pattern, else by word substitution. */
export function translateJapaneseToUzbek(ja: unknown): string {
  const text = typeof ja === 'string' ? ja.trim() : '';
  if (!text) return '';
  for (const [re, make] of UZ_PATTERNS) {
    const m = re.exec(text);
    if (m) return make(m);
  }
  return UZ_WORDS.reduce((s, [from, to]) => s.split(from).join(to), text);
}

/** Distance label of a step: empty below 10 m, 10 m steps below 100 m, 50 m steps below 1 km, else km. */
export function distanceLabel(meters: unknown): string {
  const m = typeof meters === 'number' && Number.isFinite(meters) ? meters : 0;
  if (m < 10) return '';
  if (m < 100) return `${Math.round(m / 10) * 10}m`;
  if (m < 1000) {
    const r = Math.round(m / 50) * 50;
    return r >= 1000 ? '1.0km' : `${r}m`;
  }
  return `${(m / 1000).toFixed(1)}km`;
}
