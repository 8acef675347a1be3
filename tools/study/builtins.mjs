// The study subsystem's built-in fallback data (client/study/data/builtin/*.json): what the study screen
// shows when the files under /data/kanji and /data/kotoba cannot be fetched. Seven interface
// languages only. The level packs hold the same words, in the same order, as the core units, so a
// built-in item's id (`v_n4_017`) names the same word as the core file's: a review card can never
// grade another word than the one it was made from.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { hanOf, readingsOf } from './sources.mjs';
import { componentLabel } from './kanji.mjs';
import { partOfSpeech, pickExamples, exampleTranslations } from './vocab.mjs';
import { CORE_LANGS, NAMED_COMPONENTS } from './written.mjs';

// Career packs: [id, prefix, level, size, English-gloss pattern]. Words are EDICT's common words
// whose first gloss matches the pattern, shortest first: the project's choice of work vocabulary.
export const CAREER_PACKS = [
  ['driver_logistics', 'v_drv', 'N3', 100, /\b(truck|lorry|cargo|freight|deliver\w*|transport\w*|driv(e|er|ing)|road|highway|traffic|parking|vehicle|car|load(ing)?|shipping|warehouse|fuel|gasoline|intersection|signal|lane|brake|tire|tyre|speed|route|package|parcel|license)\b/i],
  ['auto_service', 'v_aut', 'N3', 90, /\b(engine|repair\w*|inspection|tire|tyre|oil|battery|brake|motor|mechanic|machine|tool|maintenance|part|wheel|gear|exhaust|bolt|screw|paint|wash(ing)?)\b/i],
  ['life_visa', 'v_vis', 'N3', 100, /\b(visa|passport|residence|registration|city hall|office|tax|insurance|pension|bank|account|contract|rent|apartment|address|post|document|application|certificate|tenant|garbage|rubbish|procedure|form|seal)\b/i],
  ['medical_emergency', 'v_med', 'N3', 80, /\b(hospital|doctor|nurse|medicine|injury|illness|disease|fever|pain|ambulance|emergency|fire|earthquake|evacuat\w*|symptom|clinic|wound|blood|headache|cold|cough|accident|allergy|prescription)\b/i],
  ['construction_genba', 'v_con', 'N3', 90, /\b(construction|build(ing)?|site|concrete|steel|crane|scaffold\w*|helmet|safety|danger\w*|work|worker|labor|labour|carpenter|wood|iron|material|ladder|dig(ging)?|wall|floor|pillar|roof)\b/i],
  ['factory_food', 'v_fac', 'N3', 90, /\b(factory|plant|production|product|manufactur\w*|food|hygiene|sanit\w*|clean\w*|process\w*|packag\w*|quality|inspect\w*|line|meat|fish|vegetable|rice|cook\w*|freez\w*|temperature|machine)\b/i],
  ['nursing_kaigo', 'v_kgo', 'N3', 90, /\b(nursing|care|caregiver|elderly|aged|patient|bath\w*|meal|toilet|wheelchair|bed|assist\w*|help|health|body|walk\w*|sleep|welfare|family|dementia|medicine|temperature)\b/i],
  ['retail_konbini', 'v_ret', 'N4', 90, /\b(shop|store|customer|price|money|change|receipt|register|cashier|sale|sell|buy|bag|discount|yen|counter|shelf|goods|stock|service|welcome|thank|payment|card|point)\b/i],
];

const seven = (values) => Object.fromEntries(CORE_LANGS.map((l) => [l, values[l]]));

export function writeBuiltIns({ root, records, words, kanjidic, allPaths, coreIndex, edict, corpora, jpnRus, russian }) {
  const dir = join(root, 'client', 'study', 'data', 'builtin');
  mkdirSync(dir, { recursive: true });
  const write = (name, value) => writeFileSync(join(dir, name), `${JSON.stringify(value)}\n`);

  // Kanji: N5 as full records, N4–N1 as compact rows of 21 fields.
  const n5 = records.filter((r) => r.level === 'N5').map(({ row, rows }) => {
    const [id, char, strokes, components, on, kun, compounds] = row;
    return {
      id, char, strokes, radicals: components.split(','), onyomi: on ? on.split(',') : [], kunyomi: kun ? kun.split(',') : [],
      meaning: seven(Object.fromEntries(CORE_LANGS.map((l) => [l, rows[l][0]]))),
      mnemonic: seven(Object.fromEntries(CORE_LANGS.map((l) => [l, rows[l][1]]))),
      examples: compounds.map(([word, reading], k) => ({ word, reading, meaning: seven(Object.fromEntries(CORE_LANGS.map((l) => [l, rows[l][2 + k]]))) })),
    };
  });
  write('kanjiCatalogN5.json', n5);
  const compact = {};
  const usedComponents = new Set();
  for (const { level, row, rows } of records) {
    if (level === 'N5') continue;
    const [, char, strokes, components, on, kun, compounds] = row;
    const [word, reading] = compounds[0];
    compact[level] ??= [];
    compact[level].push([char, strokes, components, on, kun, ...CORE_LANGS.map((l) => rows[l][0]), word, reading, ...CORE_LANGS.map((l) => rows[l][2])]);
    usedComponents.add(components.split(',')[0]);
  }
  const componentNames = {};
  for (const c of [...usedComponents].sort()) {
    if (!NAMED_COMPONENTS.includes(c) && !kanjidic.has(c)) continue;
    componentNames[c] = Object.fromEntries(CORE_LANGS.map((l) => [l, componentLabel(c, l, kanjidic, russian)]));
  }
  write('kanjiCatalogN4toN1.json', { levels: compact, componentNames });

  // Vocabulary packs: pack rows of 20 fields.
  const packRow = (w) => [
    w.word, w.reading, w.pos, w.verbClass, w.pitch,
    w.word, ...CORE_LANGS.slice(1).map((l) => (w.own ?? { ru: w.ru })[l] ?? w.en),
    w.example, w.exampleReading, ...CORE_LANGS.slice(1).map((l) => w.exampleMeaning[l] ?? w.exampleMeaning.en),
  ];
  const levelPack = (level) => ({ prefix: `v_${level.toLowerCase()}`, jlpt: level, rows: words.filter((w) => w.level === level).map(packRow) });
  write('vocabPackN5.json', levelPack('N5'));
  write('vocabPackN4.json', levelPack('N4'));
  write('vocabPacksN3toN1.json', { N3: levelPack('N3'), N2: levelPack('N2'), N1: levelPack('N1') });

  const career = {};
  const taken = new Set(words.map((w) => w.word));
  const common = [...new Set([...edict.values()].flat())].filter((e) => e.common && hanOf(e.word).length && e.word.length <= 4 && e.glosses[0])
    .sort((a, b) => a.word.length - b.word.length || a.word.localeCompare(b.word));
  for (const [id, prefix, level, size, pattern] of CAREER_PACKS) {
    const chosen = [];
    for (const e of common) {
      if (chosen.length === size) break;
      if (taken.has(e.word) || !pattern.test(e.glosses[0])) continue;
      taken.add(e.word);
      const [pos, verbClass] = partOfSpeech(e.tags, e.word);
      chosen.push({ word: e.word, reading: e.reading, pos, verbClass, pitch: 0, en: e.glosses[0].slice(0, 60), ru: jpnRus(e.word, [e.reading]) });
    }
    const sentences = pickExamples(chosen, corpora);
    const readings = readingsOf(sentences.map((s) => s?.ja ?? ''));
    chosen.forEach((w, i) => {
      const s = readings[i] && !hanOf(readings[i]).length ? sentences[i] : null;
      w.example = s ? s.ja : `「${w.word}」ということばを覚えましょう。`;
      w.exampleReading = s ? readings[i] || s.ja : `「${w.reading}」ということばをおぼえましょう。`;
      w.exampleMeaning = exampleTranslations(w.word, s);
    });
    career[id] = { prefix, jlpt: level, rows: chosen.map(packRow) };
  }
  write('vocabPacksCareer.json', career);

  // Stroke paths for the characters shown most: the N5 kanji, driving words, then N4 in order.
  const DRIVING = [...'駐検整備荷配送運転険車道路線速止左右注意'];
  const core = [];
  for (const c of [...coreIndex.N5.map((r) => r[1]), ...DRIVING, ...coreIndex.N4.map((r) => r[1])]) {
    if (core.length === 153) break;
    if (!core.includes(c) && allPaths[c]) core.push(c);
  }
  write('kanjivgCorePaths.json', Object.fromEntries(core.map((c) => [c, allPaths[c]])));
  return { careerCounts: Object.fromEntries(Object.entries(career).map(([id, p]) => [id, p.rows.length])) };
}
