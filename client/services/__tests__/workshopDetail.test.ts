import { describe, expect, it } from 'vitest';
import { placeText } from '../format';
import { CERTIFICATION_TYPES, LISTING_TEMPLATES, PRICE_BANDS, SERVICE_CATEGORIES, SERVICE_FEATURES, SERVICE_GROUPS, STANDARD_FEE_NOTE, TIME_WINDOWS, VEHICLE_CLASSES, catalogText, workshopLanguageCode, workshopLanguageName } from '../autoServiceCatalog';
import { feeNotes } from '../feeNotes';
import { readQuote } from '../inquiry';
import { draftFromTemplate, draftToRecord } from '../workshopDraft';
import { normalizeWorkshop } from '../workshopRecord';
import { isBlockedTarget } from '../blockedTargets';
import { INTERFACE_LANGUAGES } from '../../core/i18n/languages';

describe('catalogues', () => {
  it('label every entry in the seven languages', () => {
    for (const entry of [...CERTIFICATION_TYPES, ...SERVICE_CATEGORIES, ...SERVICE_GROUPS, ...VEHICLE_CLASSES, ...SERVICE_FEATURES, ...PRICE_BANDS, ...TIME_WINDOWS, ...LISTING_TEMPLATES]) {
      for (const lang of INTERFACE_LANGUAGES) expect(entry.label[lang]?.trim(), `${entry.id}.${lang}`).toBeTruthy();
    }
  });

  it('pick a label by the first two letters, else Japanese', () => {
    expect(catalogText(SERVICE_CATEGORIES[0].label, 'vi-VN')).toBe('Đăng kiểm shaken');
    expect(catalogText(SERVICE_CATEGORIES[0].label, 'fr')).toBe('車検');
  });

  it.each([
    ['ja', 'JP'],
    ['Japanese', 'JP'],
    ['日本語', 'JP'],
    ['vn', 'VI'],
    ['CHINESE', 'ZH'],
    ['uzbek', 'UZ'],
    ['tl', 'TL'],
  ])('reads the workshop language %s as %s', (input, code) => {
    expect(workshopLanguageCode(input)).toBe(code);
  });

  it('names workshop languages in the interface language, unknown ones as given', () => {
    expect(workshopLanguageName('JP', 'en')).toBe('Japanese');
    expect(workshopLanguageName('vn', 'ja')).toBe('ベトナム語');
    expect(workshopLanguageName('Klingon!', 'en')).toBe('Klingon!');
  });
});

describe('statutory-fee notes', () => {
  const OWN_FEE = '※自賠責保険料は別途です。';
  it.each([
    ['no own note', '', 'en', [STANDARD_FEE_NOTE.en]],
    ['own fee note in Japanese UI replaces the standard one', OWN_FEE, 'ja', [OWN_FEE]],
    ['own fee note in another UI gives way to the translated standard note', OWN_FEE, 'ru', [STANDARD_FEE_NOTE.ru]],
    ['the standard Japanese note counts as a fee note', STANDARD_FEE_NOTE.ja, 'zh', [STANDARD_FEE_NOTE.zh]],
    ['another note stands beside the standard one', 'Parking for 10 trucks', 'vi', ['Parking for 10 trucks', STANDARD_FEE_NOTE.vi]],
  ])('%s', (_name, own, lang, notes) => {
    expect(feeNotes(own, lang)).toEqual(notes);
  });
});

describe('owner drafts', () => {
  it('fill a record from a template in the owner\'s language, ready to save', () => {
    const draft = draftFromTemplate('tpl_reefer_gate', 'ja', '浜松オート');
    const record = normalizeWorkshop(draftToRecord(draft));
    expect(record).toMatchObject({
      title: '冷凍機・油圧パワーゲート修理',
      shopName: '浜松オート',
      serviceCategory: 'reefer_gate',
      certificationType: 'certified_workshop',
      vehicleClasses: ['medium_truck_2t_4t', 'heavy_truck_10t', 'trailer_special'],
      basePriceYen: 15_400,
      serviceFeatures: ['heavy_lift_bay', 'fleet_invoice_ok', 'mobile_dispatch'],
    });
    expect(record.serviceMenu.map((m) => m.priceYen)).toEqual([15_400, 22_000, 27_500]);
    expect(draftFromTemplate('tpl_tire_roadside', 'uz', '').serviceMenu[0]?.name).toBe('Tire change (per tire)');
  });

  it.each([
    ['', null],
    ['41,000', 41_000],
    ['¥ 5000', 5_000],
    ['-3', undefined],
    ['1.5', undefined],
    ['lots', undefined],
  ])('reads the quote %j as %j', (text, yen) => {
    expect(readQuote(text)).toBe(yen);
  });
});

describe('blocked targets', () => {
  const blocked = new Set(['service:w1', 'company:c1', 'bare', 'job:w2']);
  it.each([
    ['service', 'w1', true],
    ['company', 'c1', true],
    ['service', 'c1', true],
    ['service', 'bare', true],
    ['service', 'w2', false],
    ['service', '', false],
  ])('%s %s blocked: %s', (type, id, expected) => {
    expect(isBlockedTarget(blocked, type, id)).toBe(expected);
  });
});

describe('workshop place', () => {
  it.each([
    ['ja', '静岡県浜松市中央区'],
    ['en', 'Chuo Ward, Hamamatsu, Shizuoka'],
  ])('in %s', (lang, text) => {
    expect(placeText({ prefecture: '静岡県', city: '浜松市中央区' }, lang)).toBe(text);
  });
});
