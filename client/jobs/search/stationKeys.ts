// Station and line keys: a station is its kanji name without 駅, a line its kanji name, whatever
// language or decoration the text arrives in ("JR山手線・新宿駅", "Shinjuku Stn.", "ст. Синдзюку").
import { localizeLine, localizeStation } from '../localizeJapanLocation';
import { cityKey, PLACE_LANGUAGES } from '../placeLanguage';
import { OPERATOR_ROMAJI, PLACE_DATA } from '../placeRegistry';
import { putBoth } from './normalizeSearchText';

const STATION_PREFIX = /^(?:ст\.|станция|ga|station)\s+/i;
const STATION_SUFFIX = /(?:\s+(?:station|stn\.?|bekati|vokzali|स्टेशन)|[駅站])$/i;
/** A query that says it means a station, not a line. */
export const EXPLICIT_STATION = /(?:\s(?:station|stn\.?|bekati|vokzali|स्टेशन)|[駅站])$/i;
const BRACKETED = /\s*[(（][^()（）]*[)）]\s*/g;
const OPERATOR_SUFFIX = /^(.*?)\s*[(（]([^()（）]+)[)）]\s*$/;
const LINE_ENDING = /(?:線|ライン|エクスプレス|モノレール|ゆいレール|ハピライン)$/;

const bare = (text: string) => text.normalize('NFKC').trim().replace(STATION_PREFIX, '').replace(STATION_SUFFIX, '').trim();

interface Tables {
  readonly stations: Map<string, string>;
  readonly lines: Map<string, string>;
}

let tables: Tables | null = null;

// The localised forms are many; they are made the first time a key is asked for.
function tablesOf(): Tables {
  if (tables) return tables;
  const stations = new Map<string, string>();
  const lines = new Map<string, string>();
  for (const list of Object.values(PLACE_DATA.lines)) {
    for (const line of list) {
      const lineName = line.name.normalize('NFKC').trim();
      putBoth(lines, lineName, lineName);
      for (const lang of PLACE_LANGUAGES) putBoth(lines, localizeLine(line.name, lang).normalize('NFKC').trim(), lineName);
      for (const station of line.stations) {
        const key = cityKey(station.name).replace(/駅$/, '');
        putBoth(stations, key, key);
        putBoth(stations, station.name.normalize('NFKC').trim(), key);
        for (const lang of PLACE_LANGUAGES) putBoth(stations, bare(localizeStation(station.name, lang)), key);
      }
    }
  }
  tables = { stations, lines };
  return tables;
}

function splitOperator(text: string): string {
  const match = OPERATOR_SUFFIX.exec(text);
  return match && match[2] && OPERATOR_ROMAJI[match[2].trim()] !== undefined ? (match[1] ?? '').trim() : text;
}

const knownLine = (text: string): string | undefined => {
  const { lines } = tablesOf();
  return lines.get(text) ?? lines.get(text.toLowerCase());
};

/** Whether a text names a train line. */
export function isLineText(value: string): boolean {
  const text = splitOperator(value.normalize('NFKC').trim());
  return text !== '' && (knownLine(text) !== undefined || LINE_ENDING.test(text));
}

/** The line key: its kanji name when known, else the text without its operator. */
export function lineKeyOf(value: unknown): string {
  if (typeof value !== 'string') return '';
  const text = splitOperator(value.normalize('NFKC').trim());
  return text ? (knownLine(text) ?? text) : '';
}

/** The station key of one station text, or "" when it names no station. */
export function stationKeyOf(value: unknown): string {
  if (typeof value !== 'string') return '';
  let text = value.normalize('NFKC').trim();
  const dot = text.lastIndexOf('・');
  if (dot > 0 && isLineText(text.slice(0, dot))) text = text.slice(dot + 1).trim();
  const space = /^(\S+)\s+(.+)$/.exec(text);
  if (space && isLineText(space[1] ?? '')) text = space[2] ?? '';
  text = text.replace(BRACKETED, ' ').trim();
  if (!text || (isLineText(text) && !text.endsWith('駅'))) return '';
  const stripped = bare(text);
  if (!stripped) return '';
  const { stations } = tablesOf();
  return stations.get(stripped) ?? stations.get(stripped.toLowerCase()) ?? stations.get(cityKey(stripped)) ?? cityKey(stripped);
}

/** The station keys of a field that may list several stations. */
export function stationKeysOf(value: unknown): string[] {
  if (typeof value !== 'string') return [];
  const keys: string[] = [];
  for (const part of value.split(/[,、/／]/)) {
    const key = stationKeyOf(part);
    if (key && !keys.includes(key)) keys.push(key);
  }
  return keys;
}
