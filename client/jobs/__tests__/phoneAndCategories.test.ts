import { describe, expect, it } from 'vitest';
import { JOB_CATEGORY_ICON, JOB_SUBCATEGORIES, jobCategoryLabel, TOP_JOB_CATEGORY } from '../jobCategories';
import { normalizePhone, phoneHref } from '../phone';
import { PLACE_LANGUAGES } from '../placeLanguage';

describe('phone numbers', () => {
  it.each([
    ['03-1234-5678', '0312345678', 'tel:0312345678'],
    ['＋８１ ９０－１２３４－５６７８', '+819012345678', 'tel:+819012345678'],
    [' +81 (90) 1234 5678 ', '+819012345678', 'tel:+819012345678'],
    ['123-456', '', null],
    ['', '', null],
    [null, '', null],
    [{ phone: '0312345678' }, '', null],
    [9012345678, '9012345678', 'tel:9012345678'],
  ])('%j → %j', (input, digits, href) => {
    expect(normalizePhone(input)).toBe(digits);
    expect(phoneHref(input)).toBe(href);
  });
});

describe('job categories', () => {
  it('has the top category and 21 sub-categories, each named in all seven languages', () => {
    expect(JOB_CATEGORY_ICON).toBe('🚚');
    expect(JOB_SUBCATEGORIES).toHaveLength(21);
    expect(new Set(JOB_SUBCATEGORIES.map((c) => c.id)).size).toBe(21);
    for (const c of [TOP_JOB_CATEGORY, ...JOB_SUBCATEGORIES]) for (const lang of PLACE_LANGUAGES) expect(c[lang].trim()).not.toBe('');
  });

  it.each([
    ['driver_bus', 'en', 'Bus Driver'],
    ['driver_bus', 'ru-RU', 'Водитель автобуса'],
    ['moving', 'uz_UZ', "Ko'chirish Xizmati (Moving)"],
    ['delivery_driver', 'ne', 'डेलिभरी र चालक'],
    ['tech_forklift', 'fr', 'フォークリフト'],
    ['unknown_kind', 'en', 'unknown_kind'],
  ])('%s in %s is %s', (id, lang, label) => {
    expect(jobCategoryLabel(id, lang)).toBe(label);
  });
});
