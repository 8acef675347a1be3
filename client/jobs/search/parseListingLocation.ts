// Where a listing (or one of its branches) is: prefecture, city and ward keys, station, line,
// walk, and a point that says whether it is only a stand-in. Parsed once per listing object.
import { firstNumber, firstText, isRecord, recordOf, type LooseRecord } from '../listings/fieldText';
import { PREFECTURES } from '../japanRegions';
import { prefectureCentre, TOKYO_STATION } from '../prefectureCentre';
import {
  cityFromAddress,
  designatedParentsOf,
  isDesignatedParent,
  isRegisteredCity,
  knownCityKey,
  LEADING_PREFECTURE,
  parentOfWard,
  prefecturesOfCity,
  resolveCityKey,
} from './citySearchRegistry';
import { objectCache } from './objectCache';
import { resolvePrefectureKey } from './prefectureKey';

export interface ParsedLocation {
  readonly prefectureId: string;
  readonly city: string;
  readonly ward: string;
  readonly nearestStation: string;
  readonly trainLine: string;
  readonly walkMinutes: number | null;
  readonly lat: number | null;
  readonly lng: number | null;
  readonly isApproximateCoords: boolean;
}

const PLACEHOLDERS = [TOKYO_STATION, { lat: 35.6686, lng: 139.4776 }];
const NEAR = 0.0002;

const PREFECTURE_OF_KANJI = new Map(PREFECTURES.map((p) => [p.ja, p.id.toLowerCase()]));

/** The prefecture a text starts with (after an optional postal code), or "". */
function leadingPrefecture(text: string): { id: string; rest: string } | null {
  const match = LEADING_PREFECTURE.exec(text.normalize('NFKC').trim());
  return match ? { id: PREFECTURE_OF_KANJI.get(match[1] ?? '') ?? '', rest: text.normalize('NFKC').trim().slice(match[0].length) } : null;
}

const near = (lat: number, lng: number, point: { lat: number; lng: number }) => Math.abs(lat - point.lat) <= NEAR && Math.abs(lng - point.lng) <= NEAR;

/** Whether a designated parent is named in the texts (after a start, suffix, space, separator, bracket or digit). */
function namedIn(texts: readonly string[], name: string): boolean {
  const escaped = name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const pattern = new RegExp(`(?:^|[都道府県\\s,、・/／(（)）\\[\\]「」\\d])${escaped}`);
  return texts.some((text) => pattern.test(text.normalize('NFKC')));
}

function cityAndWard(source: LooseRecord, loc: LooseRecord, prefecture: string, address: string) {
  let prefectureId = prefecture;
  let city = '';
  const cityField = firstText(source.city, loc.city, source.detailAddress);
  if (cityField) {
    const at = cityField.indexOf('::');
    const prefix = at > 0 ? resolvePrefectureKey(cityField.slice(0, at)) : '';
    if (prefix) {
      prefectureId ||= prefix;
      city = resolveCityKey(cityField.slice(at + 2));
    } else {
      const lead = leadingPrefecture(cityField);
      if (lead && !prefectureId) prefectureId = lead.id;
      city = knownCityKey(cityField) ?? (cityFromAddress(lead ? lead.rest : cityField, prefectureId) || resolveCityKey(cityField));
    }
  }
  if (!city && address) {
    const lead = leadingPrefecture(address);
    city = cityFromAddress(lead ? lead.rest : address, prefectureId || lead?.id || '');
  }

  let ward = resolveCityKey(firstText(source.ward, loc.ward));
  if (city && isDesignatedParent(city) && ward) {
    const compound = ward.startsWith(city) ? ward : `${city}${ward}`;
    ward = compound.slice(city.length);
    city = compound;
  } else if (city && !ward) {
    const parent = parentOfWard(city);
    if (parent) ward = city.slice(parent.length);
    else if (prefectureId && prefectureId !== 'tokyo' && city.endsWith('区')) {
      const compounds = designatedParentsOf(prefectureId).filter((p) => isRegisteredCity(`${p}${city}`));
      let chosen: string | null = compounds.length === 1 ? (compounds[0] ?? null) : null;
      if (compounds.length > 1) {
        // Several parents have a ward of this name (大阪市北区, 堺市北区): the address must name one.
        const texts = [address, firstText(source.fullAddress), firstText(source.city, loc.city), firstText(loc.addressLine)].filter(Boolean);
        const named = compounds.filter((p) => namedIn(texts, p));
        if (named.length === 1) chosen = named[0] ?? null;
      }
      if (chosen) {
        ward = city;
        city = `${chosen}${city}`;
      }
    }
  }
  if (!prefectureId && city) {
    const prefectures = prefecturesOfCity(city);
    if (prefectures.size === 1) prefectureId = [...prefectures][0] ?? '';
  }
  return { prefectureId, city, ward };
}

function approximate(source: LooseRecord, loc: LooseRecord, lat: number | null, lng: number | null, prefectureId: string, city: string): boolean {
  if (lat === null || lng === null) return true;
  if (source.coordsApproximate === true || loc.coordsApproximate === true) return true;
  if (source.coordsExact === true || loc.coordsExact === true || source.coordsApproximate === false || loc.coordsApproximate === false) return false;
  if (PLACEHOLDERS.some((point) => near(lat, lng, point))) return true;
  if (!prefectureId) return false;
  return near(lat, lng, prefectureCentre(prefectureId)) || near(lat, lng, prefectureCentre(prefectureId, city));
}

function parse(source: LooseRecord): ParsedLocation {
  const loc = recordOf(source.location);
  let prefectureId = resolvePrefectureKey(firstText(source.prefecture, loc.prefecture));
  const address = firstText(source.fullAddress, typeof source.location === 'string' ? source.location : '', source.address, source.addressLine, source.townAddress, loc.addressLine);
  if (!prefectureId) {
    for (const text of [firstText(source.prefecture, loc.prefecture), firstText(source.city, loc.city, source.detailAddress), address]) {
      const lead = text ? leadingPrefecture(text) : null;
      if (lead) {
        prefectureId = lead.id;
        break;
      }
    }
  }
  const place = cityAndWard(source, loc, prefectureId, address);
  const walk = firstNumber(source.walkMinutes, source.walk_minutes, source.walkTime, loc.walkMinutes);
  let lat = firstNumber(source.lat, loc.lat);
  let lng = firstNumber(source.lng, source.lon, loc.lng, loc.lon);
  if (lat === null || lng === null || lat === 0 || lng === 0) lat = lng = null;
  return {
    prefectureId: place.prefectureId,
    city: place.city,
    ward: place.ward,
    nearestStation: firstText(source.nearestStation, source.nearest_station, source.station, loc.nearestStation),
    trainLine: firstText(source.trainLine, source.train_line, loc.trainLine),
    walkMinutes: walk !== null && walk >= 0 ? walk : null,
    lat,
    lng,
    isApproximateCoords: approximate(source, loc, lat, lng, place.prefectureId, place.city),
  };
}

const cache = objectCache<ParsedLocation>('tenvo.parsedLocation');

/** The parsed location of a listing or branch; the same object always gives the same answer. */
export function parseListingLocation(source: unknown): ParsedLocation {
  if (!isRecord(source)) return parse({});
  const hit = cache.get(source);
  if (hit) return hit;
  const parsed = parse(source);
  cache.set(source, parsed);
  return parsed;
}
