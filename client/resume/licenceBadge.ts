// The text of a licence badge: what a driver recognises depends on the interface language and
// on where the licence comes from.
import { pickLocalized, type InterfaceLanguage } from '../core/i18n/languages';
import { countryByCode } from './catalogues/countries';
import type { Licence, LicenceSystem } from './catalogues/licences';
import type { LicenceOrigin } from './record/resumeRecord';

const SYSTEM_BY_LANGUAGE: Readonly<Partial<Record<InterfaceLanguage, LicenceSystem>>> = { vi: 'VN', ne: 'NP', zh: 'CN', en: 'PH' };

/** The foreign licence system of a driver: the residence country's, else guessed from the language. */
export function licenceSystemOf(residenceCountry: string, lang: InterfaceLanguage): LicenceSystem {
  const country = countryByCode(residenceCountry);
  if (country && country.code !== 'JP') return country.licenceSystem ?? 'INTL';
  return SYSTEM_BY_LANGUAGE[lang] ?? 'UZ';
}

export interface BadgeText {
  readonly main: string;
  /** The nearest foreign licence, for drivers converting a foreign licence. */
  readonly equivalent?: string;
}

export function licenceBadgeText(licence: Licence, lang: InterfaceLanguage, origin: LicenceOrigin, residenceCountry: string): BadgeText {
  const gaimen = origin === 'foreign_gaimen';
  if (lang === 'ja') {
    const country = countryByCode(residenceCountry);
    if (gaimen && country && country.code !== 'JP') return { main: `${licence.shortJa}相当（${country.ja}免許・外免切替対象）` };
    return { main: licence.ja };
  }
  const main = pickLocalized(lang, licence.label);
  return gaimen ? { main, equivalent: licence.foreign[licenceSystemOf(residenceCountry, lang)] } : { main };
}
