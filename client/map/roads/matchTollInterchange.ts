// Which interchange a toll entry or exit belongs to, from the router's texts and the point.
import { isLatLng } from './geo';
import { prefectureAtPoint, tollTable, type TollTable } from './tollTable';
import type { TollDirection, TollInterchange, TollTransition } from './tollTypes';

export interface MatchOptions {
  readonly direction?: TollDirection;
  readonly roadName?: string;
  readonly destinations?: string;
  readonly exitText?: string;
  readonly maxDistKm?: number;
  readonly excludeIc?: string;
  readonly useIcCoord?: boolean;
  readonly table?: TollTable;
}

const NAMED_GATE = /([\p{sc=Han}\p{sc=Katakana}ー]{2,12}?)(スマートIC|出入口|入口|出口|インターチェンジ|インター|IC|JCT|料金所)/u;
const STEM_SUFFIX = /(スマートIC|出入口|入口|出口|IC|JCT|TB)$/;

function str(value: unknown): string {
  return typeof value === 'string' ? value.trim() : '';
}

function fromInterchange(ic: TollInterchange, direction: TollDirection, point: { lat: number; lng: number } | null, useIcCoord: boolean): TollTransition {
  const side = ic[direction];
  const at = useIcCoord || !point ? { lat: side.lat, lng: side.lng } : point;
  return {
    prefectureKanji: ic.prefectureKanji,
    ic: ic.ic,
    roadCode: ic.roadCode,
    roadName: ic.roadName,
    direction,
    label: side.label,
    fullLabel: side.fullLabel,
    lat: at.lat,
    lng: at.lng,
  };
}

function prefixed(prefecture: string, label: string): string {
  return prefecture ? `${prefecture}・${label}` : label;
}

/**
 * The toll transition for a point and the router's texts. Always answers: without a usable match
 * it names a generic transition after the road, so a tolled step is always labelled.
 */
export function matchTollInterchange(lat: unknown, lng: unknown, options: MatchOptions = {}): TollTransition {
  const table = options.table ?? tollTable();
  const direction: TollDirection = options.direction === 'exit' ? 'exit' : 'entry';
  const maxDistKm = typeof options.maxDistKm === 'number' && options.maxDistKm > 0 ? options.maxDistKm : 7.5;
  const point = isLatLng(lat, lng) ? { lat: lat as number, lng: lng as number } : null;
  const roadName = str(options.roadName);
  const signText = [str(options.destinations), str(options.exitText)].filter(Boolean).join(' ');
  const text = [roadName, signText].filter(Boolean).join(' ');
  const excluded = str(options.excludeIc);
  const candidates = point ? table.near(point.lat, point.lng, maxDistKm).map((n) => n.ic) : table.interchanges;
  const usable = (ic: TollInterchange): boolean => !excluded || ic.ic !== excluded;
  const useIcCoord = options.useIcCoord === true;
  const prefecture = point ? (prefectureAtPoint(point.lat, point.lng, table)?.kanji ?? '') : '';

  if (text) {
    const named = candidates.find((ic) => usable(ic) && text.includes(ic.ic));
    if (named) return fromInterchange(named, direction, point, useIcCoord);
    const gate = NAMED_GATE.exec(text);
    if (gate) {
      const full = gate[1]! + gate[2]!;
      const whole = full.endsWith('出入口');
      const name = whole ? full : full.replace(/(入口|出口)$/, '');
      const suffix = direction === 'entry' ? '入口' : '出口';
      const label = whole ? name.slice(0, -3) + suffix : `${name} ${suffix}`;
      return {
        prefectureKanji: prefecture,
        ic: name,
        roadCode: '有料',
        roadName: roadName || '有料道路',
        direction,
        label,
        fullLabel: prefixed(prefecture, label),
        lat: point?.lat ?? 0,
        lng: point?.lng ?? 0,
      };
    }
  }
  if (signText) {
    const bySign = candidates.find((ic) => {
      if (!usable(ic) || ic.type === 'JCT') return false;
      const stem = ic.ic.replace(STEM_SUFFIX, '');
      return stem.length >= 2 && signText.includes(stem);
    });
    if (bySign) return fromInterchange(bySign, direction, point, useIcCoord);
  }
  if (point) {
    let best: TollInterchange | null = null;
    let bestKm = Infinity;
    for (const n of table.near(point.lat, point.lng, maxDistKm)) {
      if (!usable(n.ic)) continue;
      const km = n.km + (n.ic.type === 'JCT' ? 0.8 : 0);
      if (km <= maxDistKm && km < bestKm) {
        best = n.ic;
        bestKm = km;
      }
    }
    if (best) return fromInterchange(best, direction, point, useIcCoord);
  }
  const road = roadName || '有料道路';
  const label = `${road} ${direction === 'entry' ? '入口' : '出口'}`;
  return {
    prefectureKanji: prefecture,
    ic: road,
    roadCode: '有料',
    roadName: road,
    direction,
    label,
    fullLabel: prefixed(prefecture, label),
    lat: point?.lat ?? 0,
    lng: point?.lng ?? 0,
  };
}
