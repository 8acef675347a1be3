import { describe, expect, it } from 'vitest';
import { INTERFACE_LANGUAGES } from '../../core/i18n/languages';
import { CERTIFICATES } from '../catalogues/certificates';
import { RESIDENCE_COUNTRIES } from '../catalogues/countries';
import { LICENCES, normalizeLicenceId } from '../catalogues/licences';
import { DEGREE_LEVELS, DRIVEN_TONNAGES, LICENCE_ORIGINS, TRANSMISSIONS, VISA_STATUSES, WORK_ROLES } from '../catalogues/options';
import { TEXT_TEMPLATES } from '../catalogues/templates';
import { licenceBadgeText } from '../licenceBadge';

describe('licence ids', () => {
  it.each([
    ['lic_futsu', 'futsu'], [' FUTSU ', 'futsu'], ['lic_jun_chugata', 'junchugata'], ['jun_chugata', 'junchugata'], ['ogata', 'oogata'],
    ['kenbiki', 'kenin'], ['lic_kenbiki', 'kenin'], ['ogata_tokushu', 'oogata_tokushu'], ['futsunishu', 'futsu_nishu'], ['futsu2', 'futsu_nishu'],
    ['chugata2', 'chugata_nishu'], ['oogatanishu', 'oogata_nishu'], ['ogata2', 'oogata_nishu'], ['futsu_nirin', 'motorcycle'], ['nirin', 'motorcycle'],
    ['lic_oogata_motorcycle', 'oogata_nirin'], ['oogata_motorcycle', 'oogata_nirin'], ['lic_gentsuki', 'gentsuki'], ['lic_something', 'something'], [5, ''],
  ])('%j is %s', (value, id) => {
    expect(normalizeLicenceId(value)).toBe(id);
  });
});

describe('catalogues', () => {
  const labelled = [
    ...LICENCES.map((e) => [`licence ${e.id}`, e.label] as const),
    ...CERTIFICATES.map((e) => [`certificate ${e.id}`, e.label] as const),
    ...RESIDENCE_COUNTRIES.map((e) => [`country ${e.code}`, e.name] as const),
    ...[...LICENCE_ORIGINS, ...TRANSMISSIONS, ...DRIVEN_TONNAGES, ...VISA_STATUSES, ...DEGREE_LEVELS, ...WORK_ROLES].map((e) => [`option ${e.id}`, e.label] as const),
    ...TEXT_TEMPLATES.flatMap((e) => [[`template ${e.id} label`, e.label], [`template ${e.id} text`, e.nativeTexts]] as const),
  ];

  it.each(labelled)('%s has a text in every interface language', (_name, texts) => {
    for (const lang of INTERFACE_LANGUAGES) expect(texts[lang]?.trim(), lang).toBeTruthy();
  });

  it('every template carries its Japanese text as the Japanese native text', () => {
    for (const template of TEXT_TEMPLATES) expect(template.nativeTexts.ja).toBe(template.jaText);
  });
});

describe('licence badges', () => {
  const futsu = LICENCES[0]!;
  it.each<[string, Parameters<typeof licenceBadgeText>, ReturnType<typeof licenceBadgeText>]>([
    ['Japanese, Japanese licence', [futsu, 'ja', 'jp_license', 'JP'], { main: futsu.ja }],
    ['Japanese, converting from Uzbekistan', [futsu, 'ja', 'foreign_gaimen', 'UZ'], { main: '普通一種相当（ウズベキスタン免許・外免切替対象）' }],
    ['Russian, Japanese licence', [futsu, 'ru', 'jp_license', 'JP'], { main: futsu.label.ru }],
    ['Vietnamese living in Japan, converting', [futsu, 'vi', 'foreign_gaimen', 'JP'], { main: futsu.label.vi, equivalent: 'Hạng B' }],
    ['English living in China, converting', [futsu, 'en', 'foreign_gaimen', 'CN'], { main: futsu.label.en, equivalent: 'C1 驾驶证' }],
    ['Russian living in Japan, converting: the Uzbek system', [futsu, 'ru', 'foreign_gaimen', 'JP'], { main: futsu.label.ru, equivalent: 'B toifasi' }],
  ])('%s', (_name, args, expected) => {
    expect(licenceBadgeText(...args)).toEqual(expected);
  });
});
