import { describe, expect, it } from 'vitest';
import { respellUzbekForSpeech } from '../uzbekPhonetics';

describe('respellUzbekForSpeech', () => {
  it.each([
    ['Тошкент ш. Чилонзор тум.', 'Toshkent shahri Chilonzor tumani'],
    ['Ўзбекистон ва Ғарб', 'Oʻzbekiston va Gʻarb'],
    ['Еркин', 'Yerkin'],
    ['ЕРКИН', 'YERKIN'],
    ['(ерга', '(yerga'],
    ['Сергей', 'Sergey'],
    ['Маъмур', 'Maʼmur'],
    ['Съезд', 'Syezd'],
    ['Оила ва уйи', 'Oila va uyi'],
    ['Пьеса', 'Pyesa'],
    ['Тезлик 60 км/соат', 'Tezlik 60 kilometr soatiga'],
    ['narx 15 % ga oshdi', 'narx 15 foiz ga oshdi'],
    ['narx 2,5% ga', 'narx 2,5 foiz ga'],
    ["O'zbekiston g'alaba", 'Oʻzbekiston gʻalaba'],
    ['O‘zbekiston', 'Oʻzbekiston'],
    ["3 mln so'm", '3 million soʻm'],
    ['5 mlrd. soʻm', '5 milliard soʻm'],
    ['mlnx', 'mlnx'],
    ["bog 'lar", 'bogʻ lar'],
    ["tog' .", 'togʻ .'],
    ["u 'yaxshi' dedi", 'u «yaxshi» dedi'],
    ["ma'no", 'maʼno'],
    ['ma`no', 'maʼno'],
    ['olma, nok va h. k.lar', 'olma, nok va hokazolar'],
    ['olma, nok va h.k.', 'olma, nok va hokazo'],
    ['olma va b.', 'olma va boshqalar'],
    ['Samarqand vil., Urgut tum.', 'Samarqand viloyati, Urgut tumani'],
    ["Navoiy ko'ch. 5", 'Navoiy koʻchasi 5'],
    ['20 km qoldi', '20 kilometr qoldi'],
    ['  ikki   bo‘sh  joy  ', 'ikki boʻsh joy'],
    ['`salom´', 'salom'],
  ])('%s → %s', (input, spoken) => {
    expect(respellUzbekForSpeech(input)).toBe(spoken);
  });

  it('leaves what it cannot read, and gives "" for empty input', () => {
    expect(respellUzbekForSpeech('')).toBe('');
    expect(respellUzbekForSpeech('   ')).toBe('');
    expect(respellUzbekForSpeech(undefined)).toBe('');
    expect(respellUzbekForSpeech('東京 😀 Салом')).toBe('東京 😀 Salom');
  });

  it('stays fast on long text', () => {
    const long = "Oʻzbekiston va h. k. 5 % 'salom' ".repeat(300);
    const started = performance.now();
    expect(respellUzbekForSpeech(long).length).toBeGreaterThan(0);
    expect(performance.now() - started).toBeLessThan(2000);
  });
});
