// The facts a lane and a track are read from, resolved from a candidate's profile or resume,
// which may spell them in several ways.
import { FactReader, isRecord, type FactRecord, type InputWarning } from './factReading';
import { normalizeLicenseList } from './licenseIds';
import { LICENSE_CLASSES, type LicenseClass } from './sswLanes';

export type LicenseCategory = string;

export interface ResolvedCandidateFacts {
  readonly resolvedJlptLevel: string;
  readonly resolvedResidesInJapan: boolean;
  readonly resolvedHasJapaneseLicense: boolean;
  readonly inferredLicenseClass: LicenseClass;
  readonly inferredLicenseCategory: LicenseCategory;
  readonly inputWarnings: readonly InputWarning[];
}

const JAPAN_NAMES = ['jp', 'japan', '日本', 'yaponiya'];
const CLASS2_IDS = ['dainishu', 'futsu_nishu', 'chugata_nishu', 'oogata_nishu'];
const SMALL_VEHICLE_IDS = ['motorcycle', 'gentsuki', 'kogata_tokushu'];

function inferLicenseClass(reader: FactReader): LicenseClass {
  const given = reader.text('japaneseLicenseClass');
  if (given !== '' && given !== 'none') {
    if ((LICENSE_CLASSES as readonly string[]).includes(given)) return given as LicenseClass;
    reader.warn('japaneseLicenseClass', 'UNKNOWN_LICENSE_CLASS');
  }
  const held = normalizeLicenseList(reader.record.driverLicenses);
  const type = reader.text('licenseType').toLowerCase();
  if (held.some((id) => CLASS2_IDS.includes(id)) || type.includes('nishu') || type.includes('二種')) return 'class2';
  if (held.includes('oogata') || type === 'oogata' || type.includes('大型')) return 'class1_large';
  if (held.includes('chugata') || type === 'chugata' || type.includes('中型')) return 'class1_medium';
  if (held.includes('futsu') || held.includes('junchugata') || type === 'futsu' || type.includes('普通')) return 'class1_ordinary';
  return 'none';
}

export function resolveCandidateFacts(profile: unknown): ResolvedCandidateFacts {
  const record: FactRecord = isRecord(profile) ? profile : {};
  const reader = new FactReader(record);
  const jlptStatus = isRecord(record.jlptStatus) ? record.jlptStatus : {};
  const resolvedJlptLevel = reader.text('jlptLevel') || reader.text('jlptStatus.level', jlptStatus.level) || 'NONE';
  const resolvedResidesInJapan = reader.flag('residesInJapan') ?? JAPAN_NAMES.includes(reader.text('residenceCountry').toLowerCase());
  const resolvedHasJapaneseLicense = reader.flag('hasJapaneseLicense') ?? reader.text('licenseOrigin') === 'jp_license';
  const inferredLicenseClass = inferLicenseClass(reader);
  const held = normalizeLicenseList(record.driverLicenses);
  const inferredLicenseCategory =
    reader.text('licenseCategory') || (held.length > 0 && held.every((id) => SMALL_VEHICLE_IDS.includes(id)) ? 'motorcycle_or_moped_only' : 'ordinary_or_higher');
  return { resolvedJlptLevel, resolvedResidesInJapan, resolvedHasJapaneseLicense, inferredLicenseClass, inferredLicenseCategory, inputWarnings: reader.warnings };
}
