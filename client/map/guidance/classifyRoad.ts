// Road classification: whether a road is tolled, its route shield and the name shown.
import { tollTable } from '../roads/tollTable';
import { NAMED_ROADS, type NamedRoad } from './namedRoads';
import type { RouteShield } from './stepTypes';

export interface RoadClassFlags {
  /** The router marked the road as tolled (undefined when it gave no class information). */
  readonly toll?: boolean;
  readonly motorway?: boolean;
  /** Whether the router gave class information at all. */
  readonly known?: boolean;
}

export interface RoadClass {
  readonly roadName: string;
  readonly shield: RouteShield | null;
  readonly colorNorm: 'green' | 'blue';
  readonly isExpressway: boolean;
  readonly isToll: boolean;
}

const ROUTE_CODE = /(?:^|[^A-Za-z0-9])(E\d{1,2}[A-Z]?|C[1-4]|CA|KK|K[1-7]|S[125])(?![A-Za-z0-9])/;
const METRO_BY = /(?:^|[^A-Za-z0-9])([BY])(?![A-Za-z0-9])/;
const TOLL_PATTERN =
  /首都高|都市高速|阪神高速|名古屋高速|福岡高速|北九州高速|広島高速|高速道路|自動車道|有料道路|有料橋|有料トンネル|料金所|スマートIC|アクアライン|スカイライン|ターンパイク|ビーチライン|スバルライン|[0-9０-９]+号[^\s]*線.*高速|高速[0-9０-９]+号/;
const FREE_BYPASS = /保土ヶ谷バイパス|名阪国道/;
const BAY_LINE = /首都高速湾岸線|首都高湾岸線|湾岸線（首都高）/;
const PREF_ROAD = /(都道|道道|府道|県道|主要地方道)\s*([0-9０-９]+)/;
const NATIONAL_ROAD = /国道\s*([0-9０-９]+)/;
const PREF_BARE_REFS = new Set([51, 57, 59, 60, 61, 64, 67, 69, 180, 261, 280, 281, 302, 305, 311, 318]);
const PLACEHOLDER_NAMES = new Set(['', 'Continue', '現在地の道路']);

function toAscii(s: string): string {
  return s.replace(/[０-９Ａ-Ｚａ-ｚ]/g, (c) => String.fromCharCode(c.charCodeAt(0) - 0xfee0));
}

let tollKeys: string[] | null = null;
function knownTollKeys(): string[] {
  if (!tollKeys) {
    const keys = new Set<string>();
    // Only keys that name a road: bare area names of toll-road groups (九十九里, 千葉外房) would
    // also match free roads named after the same area.
    const roadLike = /(道路|道|高速|線|橋|トンネル|ライン|パイク|バイパス)$/;
    for (const p of tollTable().prefectures) for (const g of p.tollRoads) for (const k of g.keys) if (k.length >= 4 && roadLike.test(k)) keys.add(k);
    for (const r of NAMED_ROADS) if (r.kind === 'expressway') for (const k of r.keys) keys.add(k);
    tollKeys = [...keys];
  }
  return tollKeys;
}

function namedRoad(text: string, kind?: 'expressway' | 'other'): NamedRoad | null {
  for (const row of NAMED_ROADS) {
    if (kind === 'expressway' && row.kind !== 'expressway') continue;
    if (kind === 'other' && row.kind === 'expressway') continue;
    if (row.keys.some((k) => text.includes(k))) return row;
  }
  return null;
}

/** Whether a name or ref denotes a tolled road, by keys and patterns alone. */
export function looksTolled(name: string, ref: string): boolean {
  const text = toAscii(`${name} ${ref}`);
  const named = NATIONAL_ROAD.exec(text);
  if (FREE_BYPASS.test(text)) return false;
  if ((/湾岸道路/.test(text) || named?.[1] === '357' || /^357$/.test(ref.trim())) && !BAY_LINE.test(text)) return false;
  if ((named?.[1] === '298' || /^298$/.test(ref.trim())) && !text.includes('東京外環自動車道')) return false;
  if (PREF_ROAD.test(text) && !TOLL_PATTERN.test(text)) return false;
  if (named && !TOLL_PATTERN.test(text)) return false;
  if (knownTollKeys().some((k) => text.includes(k))) return true;
  if (ROUTE_CODE.test(text)) return true;
  if (METRO_BY.test(toAscii(ref)) && /首都高|高速/.test(text)) return true;
  return TOLL_PATTERN.test(text);
}

function expresswayCode(name: string, ref: string): string {
  const fromRef = ROUTE_CODE.exec(toAscii(ref)) ?? METRO_BY.exec(toAscii(ref));
  if (fromRef) return fromRef[1]!;
  const fromName = ROUTE_CODE.exec(toAscii(name));
  if (fromName) return fromName[1]!;
  const row = namedRoad(name, 'expressway');
  if (row) return row.code;
  return /有料/.test(name) ? '有料' : '高速';
}

/** Name, ref and the router's class flags → shield, colour, flags and the name to show. */
export function classifyRoad(name: unknown, ref: unknown, flags: RoadClassFlags = {}): RoadClass {
  const rawName = typeof name === 'string' ? name.trim() : '';
  const rawRef = typeof ref === 'string' ? ref.trim() : '';
  const text = toAscii(`${rawName} ${rawRef}`);
  const isToll = flags.known && typeof flags.toll === 'boolean' ? flags.toll : looksTolled(rawName, rawRef);
  const isExpressway = isToll || flags.motorway === true;
  let shield: RouteShield | null = null;
  let official = '';
  if (isExpressway) {
    const code = expresswayCode(rawName, rawRef);
    shield = { kind: 'expressway', code, label: code };
    official = namedRoad(text, 'expressway')?.official ?? '';
  } else {
    const national = NATIONAL_ROAD.exec(text);
    const pref = PREF_ROAD.exec(text);
    const named = namedRoad(text, 'other');
    const bare = /^\d{1,3}$/.exec(toAscii(rawRef))?.[0];
    if (national) shield = { kind: 'national', code: national[1]!, label: `国道${national[1]}号` };
    else if (pref) shield = { kind: 'prefectural', code: pref[2]!, label: `${pref[1] === '主要地方道' ? '県道' : pref[1]}${pref[2]}号` };
    else if (named) {
      shield = { kind: named.kind, code: named.code, label: named.label };
      official = named.official;
    } else if (bare) {
      const num = Number(bare);
      const prefectural = PREF_ROAD.test(text) || (rawName.endsWith('線') && !rawName.includes('国道')) || PREF_BARE_REFS.has(num) || num > 507;
      shield = prefectural ? { kind: 'prefectural', code: bare, label: `県道${bare}号` } : { kind: 'national', code: bare, label: `国道${bare}号` };
    }
  }
  let roadName = rawName;
  if (PLACEHOLDER_NAMES.has(rawName)) roadName = official || shield?.label || (isExpressway ? '有料道路' : '一般道');
  else {
    const firstKey = NAMED_ROADS.find((r) => r.keys[0] === rawName);
    if (firstKey) roadName = firstKey.official;
  }
  return { roadName, shield, colorNorm: isExpressway || isToll ? 'green' : 'blue', isExpressway, isToll };
}
