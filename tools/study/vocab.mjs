// The vocabulary data: choosing 6,090 words from the JLPT lists, their units, parts of speech,
// example sentences and translations.
import { hanOf } from './sources.mjs';
import { STUDY_LANGS, TEMPLATE_EXAMPLE } from './written.mjs';

export const VOCAB_LEVEL_SIZES = { N5: 800, N4: 790, N3: 1500, N2: 1500, N1: 1500 };
// Units of 25 words except these (unit number → size), as the study plan lays them out.
export const UNIT_EXCEPTIONS = { N5: {}, N4: { 32: 15 }, N3: { 39: 15, 61: 10 }, N2: { 8: 28, 60: 22 }, N1: { 7: 18, 61: 7 } };
export const TOTAL_WORDS = 6090;
export const TOTAL_UNITS = 246;

/** Unit sizes of a level: 25 each, the exceptions where they fall, until the level is full. */
export function unitSizes(level) {
  const sizes = [];
  let left = VOCAB_LEVEL_SIZES[level];
  for (let n = 1; left > 0; n++) {
    const size = Math.min(left, UNIT_EXCEPTIONS[level][n] ?? 25);
    sizes.push(size);
    left -= size;
  }
  return sizes;
}

export function edictEntryOf(row, edict) {
  const word = row.kanji || row.kana;
  const candidates = [...(edict.get(`${word}|${row.kana}`) ?? []), ...(edict.get(word) ?? [])];
  const exact = candidates.find((e) => e.reading === row.kana);
  if (exact) return exact;
  // A word written in kana alone: an entry read so (仰る for おっしゃる), a common one first.
  const byReading = row.kanji ? [] : edict.get(`|${row.kana}`) ?? [];
  return byReading.find((e) => e.common) ?? candidates[0] ?? byReading[0] ?? null;
}

/**
 * Choosing the words: the five lists without repeats (a word keeps its easiest level), each list
 * ordered common words first (EDICT's priority mark), then by length, then in list order. The
 * lists are then read one after the other and cut into the level sizes 800, 790, 1,500, 1,500,
 * 1,500: N5's 667 words and the 133 most common N4 words make N5, and so on; the rarest 1,657
 * N1 words are left out. The study level of a word is therefore never harder than its list's.
 */
export function chooseWords(rows, edict) {
  const seen = new Set();
  const unique = rows.filter((r) => !seen.has(r.seq) && seen.add(r.seq));
  const withEntry = unique.map((r, order) => ({ ...r, order, entry: edictEntryOf(r, edict) }));
  const ranked = withEntry.sort((a, b) => a.level !== b.level ? b.level - a.level
    : Number(b.entry?.common ?? false) - Number(a.entry?.common ?? false)
      || (a.kanji || a.kana).length - (b.kanji || b.kana).length
      || a.order - b.order);
  const out = {};
  let start = 0;
  for (const level of Object.keys(VOCAB_LEVEL_SIZES)) {
    out[level] = ranked.slice(start, start + VOCAB_LEVEL_SIZES[level]);
    start += VOCAB_LEVEL_SIZES[level];
  }
  return out;
}

/** Part of speech and verb class from EDICT's tags. */
export function partOfSpeech(tags, word) {
  const has = (t) => tags.has(t);
  const any = (re) => [...tags].some((t) => re.test(t));
  if (word === 'する' || word === '来る' || has('vk') || has('vs-i') && word.endsWith('する') && word.length <= 3) return ['verb', 'irregular'];
  if (any(/^v5/)) return ['verb', 'godan'];
  if (has('v1') || has('v1-s')) return ['verb', 'ichidan'];
  if (has('vs-i') || has('vs-s')) return ['verb', 'suru-verb'];
  if (has('adj-i') || has('adj-ix')) return ['i-adj', ''];
  if (has('adj-na')) return ['na-adj', ''];
  if (has('n') || has('pn') || has('n-adv') || has('n-t') || has('n-suf') || has('n-pref')) return ['noun', ''];
  if (has('on-mim')) return ['onomatopoeia', ''];
  if (has('adv') || has('adv-to')) return ['adverb', ''];
  if (has('ctr')) return ['counter', ''];
  if (has('conj')) return ['conjunction', ''];
  if (has('prt')) return ['particle', ''];
  if (has('exp') || has('int')) return ['expression', ''];
  return ['noun', ''];
}

const HIRAGANA = /[\u3041-\u3096]/;
const PARTICLES = 'をにはがでもとへのやね';

/** Where a form occurs in a sentence as a word of its own (kana words not inside longer kana). */
function occursIn(sentence, form, kanaOnly) {
  let at = sentence.indexOf(form);
  while (at >= 0) {
    const before = sentence[at - 1];
    if (!kanaOnly || before === undefined || !HIRAGANA.test(before) || PARTICLES.includes(before)) return true;
    at = sentence.indexOf(form, at + 1);
  }
  return false;
}

/** The forms to look for: the written form, and for inflecting words with kanji their stem. */
function formsOf(word, pos) {
  const forms = [word];
  if ((pos === 'verb' || pos === 'i-adj') && hanOf(word).length && word.length >= 2) {
    const stem = word.endsWith('する') ? word.slice(0, -2) : word.slice(0, -1);
    if (hanOf(stem).length) forms.push(stem);
  }
  return forms;
}

/** A short fitting corpus sentence for each word (TALPCo's first: it has more languages). */
export function pickExamples(words, corpora) {
  const byChar = new Map();
  corpora.forEach((s, i) => {
    if (s.ja.length > 32) return;
    for (const c of new Set(s.ja)) {
      if (!byChar.has(c)) byChar.set(c, []);
      byChar.get(c).push(i);
    }
  });
  const used = new Map();
  return words.map((w) => {
    const kanaOnly = hanOf(w.word).length === 0;
    for (const form of formsOf(w.word, w.pos)) {
      const rarest = [...form].map((c) => byChar.get(c) ?? []).sort((a, b) => a.length - b.length)[0] ?? [];
      const fits = rarest.filter((i) => {
        const s = corpora[i].ja;
        if (!occursIn(s, form, kanaOnly)) return false;
        if (form === w.word) return true;
        const next = s[s.indexOf(form) + form.length];
        return next !== undefined && HIRAGANA.test(next);
      });
      if (!fits.length) continue;
      // The least used sentence, the shortest of those, TALPCo's ahead unless much longer (it
      // has translations in more languages): examples stay varied and short.
      const rank = (i) => (used.get(i) ?? 0) * 1000 + corpora[i].ja.length - (corpora[i].source === 'talpco' ? 8 : 0);
      const best = fits.reduce((a, b) => (rank(a) <= rank(b) ? a : b));
      used.set(best, (used.get(best) ?? 0) + 1);
      return corpora[best];
    }
    return null;
  });
}

/** The example of a word in every study language: the corpus's where it has one, else the template's. */
export function exampleTranslations(word, sentence) {
  const out = {};
  for (const lang of STUDY_LANGS) {
    if (lang === 'ja') continue;
    const corpus = sentence?.[lang];
    out[lang] = sentence ? corpus ?? null : TEMPLATE_EXAMPLE[lang](word);
  }
  return out;
}
