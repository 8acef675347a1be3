import { describe, expect, it } from 'vitest';
import { toChineseForms } from '../chineseForms';
import { toCyrillic } from '../toCyrillic';
import { toDevanagari } from '../toDevanagari';

describe('toCyrillic', () => {
  it.each([
    ['Chuo', 'Тюо'],
    ['Sapporo', 'Саппоро'],
    ['TOKYO', 'Токио'],
    ['Shinjuku', 'Синдзюку'],
    ['Hachioji', 'Хатиодзи'],
    ['Nishi-Nippori', 'Ниси-Ниппори'],
    ['Shimbashi', 'Симбаси'],
    ['Kanda', 'Канда'],
    ['Yotsuya', 'Ёцуя'],
    ['Kyobashi', 'Кёбаси'],
    ['JR Yamanote', 'JR Яманотэ'],
    ['Kita 18', 'Кита 18'],
    ['Meguro  Ward', 'Мэгуро  Вард'],
    ['', ''],
  ])('%j → %j', (romaji, cyrillic) => {
    expect(toCyrillic(romaji)).toBe(cyrillic);
  });

  it('takes the first entry in table order, not the longest: "shchi" before "shi"', () => {
    expect(toCyrillic('shchi')).toBe('Щи');
    expect(toCyrillic(undefined)).toBe('');
  });
});

describe('toDevanagari', () => {
  it.each([
    ['Tokyo', 'टोकियो'],
    ['Chuo', 'चुओ'],
    ['Sapporo', 'साप्पोरो'],
    ['Kanda', 'कान्दा'],
    ['Shin', 'शिन'],
    ['Hachioji', 'हाचिओजि'],
    ['Kita 18', 'किता १८'],
    ['Ueno-Okachimachi', 'उएनो-ओकाचिमाचि'],
    ['', ''],
  ])('%j → %j', (romaji, devanagari) => {
    expect(toDevanagari(romaji)).toBe(devanagari);
  });
});

describe('toChineseForms', () => {
  it.each([
    ['東京23区', '东京23区'],
    ['さいたま市', '埼玉市'],
    ['さいたま新都心駅', '埼玉新都心站'],
    ['沖縄都市モノレール (ゆいレール)', '冲绳都市单轨电车 (Yui-Rail)'],
    ['鹿児島県', '鹿儿岛县'],
    ['東京メトロ丸ノ内線', '东京地铁丸之内线'],
    ['仙台市営地下鉄東西線', '仙台市营地铁东西线'],
    ['六丁の目駅', '六丁目站'],
    ['高輪ゲートウェイ駅', '高輪Gateway站'],
    ['自由が丘', '自由之丘'],
    ['', ''],
    [null, ''],
  ])('%j → %j', (name, chinese) => {
    expect(toChineseForms(name)).toBe(chinese);
  });
});
