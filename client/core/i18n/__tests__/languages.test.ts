import { describe, expect, it } from 'vitest';
import { localeTag, localizedField, normalizeLanguage, pickLocalized } from '../languages';

describe('normalizeLanguage', () => {
  it.each([
    ['ru', 'ru'],
    ['RU', 'ru'],
    ['zh-Hant-TW', 'zh'],
    ['vi_VN', 'vi'],
    ['uz-Latn-UZ', 'uz'],
    ['pt-BR', 'ja'],
    ['fr', 'ja'],
    ['', 'ja'],
    ['-en', 'ja'],
    ['english', 'ja'],
    [null, 'ja'],
    [undefined, 'ja'],
    [42, 'ja'],
  ])('%s is %s', (code, lang) => {
    expect(normalizeLanguage(code)).toBe(lang);
  });
});

describe('localeTag', () => {
  it.each([
    ['ja', 'ja-JP'],
    ['en', 'en-US'],
    ['ru', 'ru-RU'],
    ['vi', 'vi-VN'],
    ['zh-TW', 'zh-CN'],
    ['ne', 'ne-NP'],
    ['uz', 'uz-UZ'],
    ['fr', 'en-US'],
    ['', 'en-US'],
    [undefined, 'en-US'],
  ])('%s is %s', (code, tag) => {
    expect(localeTag(code)).toBe(tag);
  });
});

describe('pickLocalized', () => {
  const full = { ja: '閉じる', en: 'Close', ru: 'Закрыть' };
  it.each([
    ['ru', full, 'Закрыть'],
    ['ru-RU', full, 'Закрыть'],
    ['vi', full, 'Close'],
    ['vi', { ja: '閉じる', vi: '' }, '閉じる'],
    ['fr', full, '閉じる'],
    ['en', {}, ''],
    ['en', null, ''],
  ] as const)('%s of %j is %s', (lang, text, picked) => {
    expect(pickLocalized(lang, text)).toBe(picked);
  });
});

describe('localizedField', () => {
  const titleOnly = { title: '大型ドライバー', titleEn: 'Heavy truck driver' };
  const full = { ...titleOnly, titleUz: 'Katta yuk mashinasi haydovchisi', titleRu: '' };
  it.each([
    [titleOnly, 'uz', 'Heavy truck driver'],
    [titleOnly, 'ja', '大型ドライバー'],
    [full, 'uz', 'Katta yuk mashinasi haydovchisi'],
    [full, 'ru', 'Heavy truck driver'],
    [{ title: '大型ドライバー' }, 'vi', '大型ドライバー'],
    [{ titleEn: 'Heavy truck driver' }, 'ja', 'Heavy truck driver'],
    [{ title: 5, titleEn: null }, 'en', ''],
    [{}, 'ne', ''],
    [null, 'en', ''],
  ] as const)('%j in %s is %s', (record, lang, text) => {
    expect(localizedField(record, 'title', lang)).toBe(text);
  });
});
