// The inspector card of a sign pin: code, title, rule, the text to speak and its severity.
import type { InterfaceLanguage } from '../../../core/i18n/languages';
import { roadSignMessages } from '../messages';
import type { RoadSignKind } from './roadIntelTypes';

export type SignSeverity = 'danger' | 'caution' | 'info';

export interface SignCard {
  readonly code: string;
  readonly title: string;
  readonly rule: string;
  readonly voice: string;
  readonly severity: SignSeverity;
}

/** What the inspector reads of a pin: a sign, or a traffic signal with its road name. */
export interface InspectedSign {
  readonly kind: RoadSignKind | 'traffic_signal';
  readonly value?: number | null;
  readonly roadName?: string;
  readonly name?: string;
}

type Key = Parameters<typeof roadSignMessages.text>[1];

const SEVERITY: Partial<Record<InspectedSign['kind'], SignSeverity>> = {
  stop: 'danger', no_entry: 'danger', level_crossing: 'danger',
  give_way: 'caution', school_zone: 'caution', crosswalk: 'caution', speed_camera: 'caution',
  maxheight: 'danger', maxweight: 'danger', maxwidth: 'danger', hgv_ban: 'danger',
};

const SIMPLE: Partial<Record<InspectedSign['kind'], { code: string; title: Key; rule: Key }>> = {
  stop: { code: '規制標識 330 · 一時停止', title: 'stopTitle', rule: 'stopRule' },
  give_way: { code: '規制標識 329 · 徐行', title: 'giveWayTitle', rule: 'giveWayRule' },
  level_crossing: { code: '警戒標識 207 · 踏切あり', title: 'levelCrossingTitle', rule: 'levelCrossingRule' },
  school_zone: { code: '警戒標識 208 · 学校・幼稚園・保育所等あり', title: 'schoolZoneTitle', rule: 'schoolZoneRule' },
  crosswalk: { code: '指示標識 407-A · 横断歩道', title: 'crosswalkTitle', rule: 'crosswalkRule' },
  no_entry: { code: '規制標識 303 · 車両進入禁止', title: 'noEntryTitle', rule: 'noEntryRule' },
  speed_camera: { code: '自動速度違反取締装置 · オービス', title: 'speedCameraTitle', rule: 'speedCameraRule' },
  hgv_ban: { code: '規制標識 306 · 大型貨物自動車等通行止め', title: 'hgvBanTitle', rule: 'restrictionRule' },
};

const RESTRICTION: Partial<Record<InspectedSign['kind'], { code: string; title: Key }>> = {
  maxheight: { code: '規制標識 318 · 高さ制限', title: 'maxheightTitle' },
  maxweight: { code: '規制標識 315 · 重量制限', title: 'maxweightTitle' },
  maxwidth: { code: '規制標識 317 · 最大幅', title: 'maxwidthTitle' },
};

export function describeRoadSign(sign: InspectedSign, lang: InterfaceLanguage): SignCard {
  const t = (key: Key, values?: Record<string, string | number>): string => roadSignMessages.text(lang, key, values);
  const severity = SEVERITY[sign.kind] ?? 'info';
  const card = (code: string, title: string, rule: string): SignCard => ({ code, title, rule, voice: `${title}. ${rule}`, severity });
  if (sign.kind === 'maxspeed') {
    const n = typeof sign.value === 'number' && sign.value > 0 ? sign.value : 40;
    return card(`規制標識 323 · 最高速度 ${n}km/h`, t('maxspeedTitle', { n }), t('maxspeedRule', { n }));
  }
  if (sign.kind === 'traffic_signal') {
    const road = (sign.roadName || sign.name || '').trim();
    return card(road ? `交通信号機 · ${road}` : '交通信号機 · 交差点', road ? t('signalTitleNamed', { road }) : t('signalTitle'), t('signalRule'));
  }
  const restriction = RESTRICTION[sign.kind];
  if (restriction) return card(restriction.code, t(restriction.title, { v: sign.value ?? '' }), t('restrictionRule'));
  const simple = SIMPLE[sign.kind]!;
  return card(simple.code, t(simple.title), t(simple.rule));
}
