// Hepburn as it is written on Japanese signs, without macrons: long vowels are shortened
// (Ōsaka → Osaka, Chūō → Chuo) and words start with a capital.
import wanakana from 'wanakana';

export function hepburn(kana) {
  return wanakana
    .toRomaji(kana.normalize('NFKC'))
    .replace(/'/g, '')
    .replace(/ou/g, 'o')
    .replace(/oo/g, 'o')
    .replace(/uu/g, 'u')
    .replace(/-/g, '');
}

export function capitalise(word) {
  return word ? word[0].toUpperCase() + word.slice(1) : word;
}

// Leading elements written apart from the rest of a station name (Nishi-Nippori, Rikuzen-Takasago).
const ELEMENTS = [
  ['東', 'ひがし'], ['西', 'にし'], ['南', 'みなみ'], ['北', 'きた'], ['新', 'しん'],
  ['陸前', 'りくぜん'], ['肥前', 'ひぜん'], ['肥後', 'ひご'], ['伊予', 'いよ'], ['讃岐', 'さぬき'], ['土佐', 'とさ'],
  ['羽前', 'うぜん'], ['羽後', 'うご'], ['越中', 'えっちゅう'], ['越後', 'えちご'], ['日向', 'ひゅうが'], ['紀伊', 'きい'],
  ['大和', 'やまと'], ['近鉄', 'きんてつ'], ['京王', 'けいおう'], ['京都', 'きょうと'], ['名鉄', 'めいてつ'],
];

// Names that begin like an element but are one word (Shinjuku-gyoemmae, Higashiyama-koen).
const WHOLE = ['新宿', '東山', '北上', '西条', '東京', '南部'];

/** Romaji of a place name from its kanji and kana reading, with hyphens between elements. */
export function placeRomaji(kanji, kana) {
  if (kanji.length >= 3 && !WHOLE.some((w) => kanji.startsWith(w))) {
    for (const [head, reading] of ELEMENTS) {
      if (kanji.startsWith(head) && kana.startsWith(reading) && kana.length > reading.length) {
        return `${capitalise(hepburn(reading))}-${placeRomaji(kanji.slice(head.length), kana.slice(reading.length))}`;
      }
    }
  }
  return capitalise(hepburn(kana));
}
