// The one-line address of a listing and the prefecture it names.
import { detectPrefectureFromAddress } from '../detectPrefecture';
import { firstText, trimmed, type LooseRecord } from './fieldText';

export const joinParts = (parts: readonly string[], separator: string): string => parts.filter(Boolean).join(separator);

/**
 * With a location record: its full address, else prefecture, city and street joined with ", ".
 * Without one: the record's full address, else the location text.
 */
export function composedAddress(source: LooseRecord, location: LooseRecord | null, prefecture: string, city: string): string {
  if (location) return firstText(source.fullAddress, location.fullAddress) || joinParts([prefecture, city, trimmed(location.addressLine)], ', ');
  return firstText(source.fullAddress, source.location);
}

/** The given prefecture, else the one the address names, else "". */
export const prefectureOf = (given: string, address: string): string => given || detectPrefectureFromAddress(address);
