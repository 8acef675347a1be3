import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { here } from './sources.mjs';

// Texts written by the project where no source holds them: sentence templates in the fifteen
// study languages and the names of the components that are not kanji of their own.

export const STUDY_LANGS = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne', 'tl', 'id', 'my', 'si', 'hi', 'bn', 'ur', 'pt'];
export const CORE_LANGS = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'];

/**
 * Mnemonic of a kanji from its first component C (named N), an example word W, meaning M, S
 * strokes. The templates live with the client, which fills them in the same way for its
 * built-in rows.
 */
const TEMPLATES = JSON.parse(readFileSync(join(here, '..', '..', 'client', 'study', 'data', 'mnemonicTemplates.json'), 'utf8'));
export const MNEMONIC = Object.fromEntries(Object.entries(TEMPLATES).map(([lang, template]) => [
  lang, (c, n, w, m, s) => template.replace(/\{([cnwms])\}/g, (_, k) => String({ c, n, w, m, s }[k])),
]));

/** The example used where no corpus sentence holds the word: "Let's learn the word W." */
export const TEMPLATE_EXAMPLE = {
  ja: (w) => `「${w}」ということばを覚えましょう。`,
  jaReading: (r) => `「${r}」ということばをおぼえましょう。`,
  en: (w) => `Let's learn the word "${w}".`,
  uz: (w) => `"${w}" so‘zini o‘rganaylik.`,
  ru: (w) => `Давайте выучим слово «${w}».`,
  zh: (w) => `我们来学习“${w}”这个词。`,
  vi: (w) => `Hãy học từ "${w}".`,
  ne: (w) => `"${w}" शब्द सिकौं।`,
  tl: (w) => `Pag-aralan natin ang salitang "${w}".`,
  id: (w) => `Mari belajar kata "${w}".`,
  my: (w) => `"${w}" ဆိုသည့် စကားလုံးကို လေ့လာကြစို့။`,
  si: (w) => `"${w}" යන වචනය ඉගෙන ගනිමු.`,
  hi: (w) => `आइए "${w}" शब्द सीखें।`,
  bn: (w) => `চলুন "${w}" শব্দটি শিখি।`,
  ur: (w) => `آئیے لفظ "${w}" سیکھیں۔`,
  pt: (w) => `Vamos aprender a palavra "${w}".`,
};

// Components that are not kanji of their own (or whose kanji meaning misleads), named in the
// seven interface languages: [ja, uz, en, ru, zh, vi, ne].
const NAMES = {
  亻: ['にんべん', 'odam', 'person', 'человек', '单人旁', 'nhân đứng', 'मानिस'],
  𠆢: ['ひとやね', 'tom', 'roof of a person', 'крыша-человек', '人字头', 'mái người', 'छानो'],
  丷: ['はち', 'shox', 'horns', 'рожки', '两点', 'sừng', 'सिङ'],
  刂: ['りっとう', 'pichoq', 'knife', 'нож', '立刀旁', 'đao đứng', 'चक्कु'],
  辶: ['しんにょう', 'yo‘l', 'road', 'дорога', '走之底', 'sước', 'बाटो'],
  '⺌': ['しょう', 'kichik', 'small', 'малый', '小字头', 'tiểu', 'सानो'],
  忄: ['りっしんべん', 'yurak', 'heart', 'сердце', '竖心旁', 'tâm đứng', 'मन'],
  扌: ['てへん', 'qo‘l', 'hand', 'рука', '提手旁', 'tài gảy', 'हात'],
  氵: ['さんずい', 'suv', 'water', 'вода', '三点水', 'ba chấm thủy', 'पानी'],
  犭: ['けものへん', 'hayvon', 'beast', 'зверь', '反犬旁', 'khuyển', 'जनावर'],
  艹: ['くさかんむり', 'o‘t', 'grass', 'трава', '草字头', 'thảo', 'घाँस'],
  阝: ['こざとへん', 'tepa', 'hill', 'холм', '耳刀旁', 'phụ', 'डाँडा'],
  耂: ['おいかんむり', 'qari', 'old', 'старый', '老字头', 'lão', 'बुढो'],
  灬: ['れっか', 'olov', 'fire', 'огонь', '四点底', 'hỏa', 'आगो'],
  礻: ['しめすへん', 'mehrob', 'altar', 'алтарь', '示字旁', 'kỳ', 'वेदी'],
  疒: ['やまいだれ', 'kasallik', 'sickness', 'болезнь', '病字旁', 'nạch', 'रोग'],
  衤: ['ころもへん', 'kiyim', 'clothes', 'одежда', '衣字旁', 'y', 'लुगा'],
  罒: ['あみがしら', 'to‘r', 'net', 'сеть', '四字头', 'võng', 'जाल'],
  宀: ['うかんむり', 'tom', 'roof', 'крыша', '宝盖头', 'miên', 'छाना'],
  冖: ['わかんむり', 'qopqoq', 'cover', 'покров', '秃宝盖', 'mịch', 'ढकनी'],
  亠: ['なべぶた', 'qalpoq', 'lid', 'крышка', '文字头', 'đầu', 'बिर्को'],
  冫: ['にすい', 'muz', 'ice', 'лёд', '两点水', 'băng', 'बरफ'],
  彳: ['ぎょうにんべん', 'qadam', 'step', 'шаг', '双人旁', 'xích', 'पाइला'],
  攵: ['のぶん', 'urish', 'strike', 'удар', '反文旁', 'phộc', 'प्रहार'],
  廴: ['えんにょう', 'cho‘zish', 'stride', 'шествие', '建之旁', 'dẫn', 'लामो पाइला'],
  广: ['まだれ', 'bino', 'building', 'навес', '广字旁', 'nghiễm', 'भवन'],
  厂: ['がんだれ', 'qoya', 'cliff', 'утёс', '厂字旁', 'hán', 'भीर'],
  尸: ['しかばね', 'tana', 'corpse', 'тело', '尸字头', 'thi', 'शरीर'],
  丨: ['たてぼう', 'chiziq', 'line', 'черта', '竖', 'sổ', 'रेखा'],
  丶: ['てん', 'nuqta', 'dot', 'точка', '点', 'chấm', 'थोप्लो'],
  ノ: ['の', 'qiyalik', 'slash', 'откидная', '撇', 'phiệt', 'तिर्छो'],
  彐: ['けいがしら', 'tumshuq', 'snout', 'рыло', '彐字头', 'ký', 'थुतुनो'],
  禸: ['ぐうのあし', 'iz', 'track', 'след', '禸', 'nhựu', 'डाम'],
  啇: ['てき', 'ildiz', 'root', 'корень', '啇', 'đích', 'जरा'],
  𠂉: ['くのじ', 'egik', 'bent', 'изгиб', '𠂉', 'cong', 'बाङ्गो'],
  乙: ['おつ', 'ilmoq', 'hook', 'крюк', '乙', 'ất', 'हुक'],
  亅: ['はねぼう', 'ilmoq', 'barb', 'крючок', '竖钩', 'quyết', 'काँटा'],
};

/** The component's name in a core language, or null when the project has not named it. */
export function componentName(component, lang) {
  const row = NAMES[component];
  return row ? row[CORE_LANGS.indexOf(lang)] ?? null : null;
}

export const NAMED_COMPONENTS = Object.keys(NAMES);

/** Attribution text the study screen shows for the data. */
export const JLPT_NOTICE = 'JLPT is a registered trademark of its owners. This study feature is not affiliated with, endorsed by or sponsored by them; its level labels are estimates.';
