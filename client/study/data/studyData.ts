// The study data service: loads kanji, stroke paths and vocabulary for a level and study language
// from the shipped files, falls back to the built-in modules when a file is missing or damaged,
// and keeps what it loaded for the run. No operation throws: a failed load answers an empty list
// or null, and the `issues` store says what is missing so the screen can tell the learner.
import { createStore, type Readable } from '../../core/store/createStore';
import { kanjiFromCatalogue, kanjiFromCoreRows, type TranslationTable } from './kanjiRows';
import { resolveStudyLanguage, type StudyLanguage } from './languages';
import { LEVEL_KEYS, isLevelKey, type KanjiRecord, type LevelKey, type VocabItem, type VocabUnit } from './records';
import { searchKanjiList, searchVocabList, variantOf, type KanjiFilters } from './search';
import { fetchStudyFile, type FetchLike, type FileOutcome } from './studyFiles';
import { itemsFromPack, mergeTranslations, parseCoreUnits, uniqueByWord, unitsFromItems, type PackDefinition, type ParsedUnits } from './vocabRows';
import { defaultBuiltIns, type BuiltInSource } from './builtInSource';
import { gradeIndex, groupOfChar, isGroupKey, minimalNameKanji, withGrades, type GradeIndex, type GroupTables } from './kanjiGroups';

export interface StudyIssues {
  /** Files that could not be used, by name (`core_index.json`, `i18n_ru.json`). */
  readonly missingFiles: readonly string[];
  /** Rows skipped because they were damaged. */
  readonly skippedRows: number;
  /** Whether anything shown comes from the built-in set. */
  readonly usingBuiltIn: boolean;
}

export interface StrokeEntry {
  readonly char: string;
  readonly isKana: boolean;
  readonly isDrawable: boolean;
  readonly isAutoComplete: boolean;
  readonly strokes: number;
  readonly paths: readonly string[] | null;
}

export interface StudyDataOptions {
  /** Fetch for the study files; null where files cannot be fetched (no usable origin, tests). */
  readonly fetch: FetchLike | null;
  /** Prefix of `/data/...` (the client's own origin: empty). */
  readonly base?: string;
  readonly builtIns?: BuiltInSource;
}

export const PATH_CACHE_SIZE = 96;
const KANA = /^[\u3041-\u3096\u30a1-\u30fa\u30fc]$/u;
const HAN = /^\p{Script=Han}$/u;

export function createStudyData(options: StudyDataOptions) {
  const fetchImpl = options.fetch;
  const base = options.base ?? '';
  const builtIns = options.builtIns ?? defaultBuiltIns;
  const issues = createStore<StudyIssues>({ missingFiles: [], skippedRows: 0, usingBuiltIn: false }, { name: 'study' });

  const noteMissing = (file: string) => issues.update((s) => (s.missingFiles.includes(file) ? s : { ...s, missingFiles: [...s.missingFiles, file] }));
  const noteSkipped = (count: number) => count > 0 && issues.update((s) => ({ ...s, skippedRows: s.skippedRows + count }));
  const noteBuiltIn = () => issues.update((s) => (s.usingBuiltIn ? s : { ...s, usingBuiltIn: true }));

  // Kanji files: each fetched once per run; the outcome, success or failure, is kept.
  const kanjiFiles = new Map<string, Promise<FileOutcome>>();
  function kanjiFile(name: string): Promise<FileOutcome> {
    let pending = kanjiFiles.get(name);
    if (!pending) {
      pending = fetchImpl
        ? fetchStudyFile(fetchImpl, `${base}/data/kanji/${name}`).then((outcome) => {
          if (!outcome.ok) noteMissing(name);
          return outcome;
        })
        : Promise.resolve<FileOutcome>({ ok: false, reason: 'unreachable' });
      kanjiFiles.set(name, pending);
    }
    return pending;
  }

  // ---- stroke paths ------------------------------------------------------------------------
  const pathCache = new Map<string, readonly string[]>();
  const cachedPaths = (char: string): readonly string[] | null => pathCache.get(char) ?? null;
  function rememberPaths(char: string, paths: readonly string[]): void {
    pathCache.delete(char);
    pathCache.set(char, paths);
    if (pathCache.size > PATH_CACHE_SIZE) pathCache.delete(pathCache.keys().next().value!);
  }
  const withPaths = (records: readonly KanjiRecord[]) => records.map((r) => ({ ...r, paths: cachedPaths(r.char) ?? r.paths }));

  // ---- kanji -------------------------------------------------------------------------------
  const levelMemo = new Map<string, Promise<KanjiRecord[]>>();

  // The grade sets arrive with the kanji, not with the studio: the vocabulary never needs them.
  let grades: Promise<GradeIndex | null> | null = null;
  const gradeSets = () => (grades ??= import('./kanjiGroups.json').then((m) => gradeIndex(m.default as GroupTables), () => null));
  const finished = async (records: KanjiRecord[]) => {
    const index = await gradeSets();
    return index ? records.map((r) => withGrades(r, index)) : records;
  };

  async function builtInKanji(level: LevelKey): Promise<KanjiRecord[]> {
    noteBuiltIn();
    try {
      const records = level === 'N5' ? kanjiFromCatalogue(await builtIns.kanjiN5(), 'N5') : [...(await builtIns.kanjiLevel(level))];
      const corePaths = await builtIns.corePaths();
      return records.map((r) => ({ ...r, paths: cachedPaths(r.char) ?? corePaths(r.char) ?? r.paths }));
    } catch {
      return [];
    }
  }

  async function kanjiFromFiles(level: LevelKey, lang: StudyLanguage): Promise<KanjiRecord[] | null> {
    const [index, own, english] = await Promise.all([
      kanjiFile('core_index.json'), kanjiFile(`i18n_${lang}.json`), lang === 'en' ? null : kanjiFile('i18n_en.json'),
    ]);
    if (!index.ok || !own.ok || !Array.isArray(index.data[level])) {
      if (index.ok && !Array.isArray(index.data[level])) noteMissing(`core_index.json (${level})`);
      return null;
    }
    const englishTable = english ? (english.ok ? (english.data as TranslationTable) : null) : (own.data as TranslationTable);
    const built = kanjiFromCoreRows(index.data[level], level, lang, own.data as TranslationTable, englishTable);
    noteSkipped(built.skipped);
    return built.records.length ? built.records : null;
  }

  /** The kanji of one level ("ALL": every level) in teaching order, in the study language. */
  function loadKanjiLevel(level: string, lang?: string): Promise<KanjiRecord[]> {
    const key = (level || 'ALL').toUpperCase();
    if (key === 'ALL') return loadAllKanji(lang);
    if (!isLevelKey(key)) return Promise.resolve([]);
    const d = resolveStudyLanguage(lang, null);
    const memoKey = `${key}|${d ?? ''}`;
    let pending = levelMemo.get(memoKey);
    if (!pending) {
      pending = (async () => {
        const fromFiles = d && fetchImpl ? await kanjiFromFiles(key, d) : null;
        return finished(fromFiles ? withPaths(fromFiles) : await builtInKanji(key));
      })();
      levelMemo.set(memoKey, pending);
    }
    return pending;
  }

  async function loadAllKanji(lang?: string): Promise<KanjiRecord[]> {
    const levels = await Promise.all(LEVEL_KEYS.map((l) => loadKanjiLevel(l, lang)));
    return levels.flat();
  }

  /** The kanji of a school group (G1–G6, JH) from every level, in level order. */
  async function loadKanjiGroup(key: string, lang?: string): Promise<KanjiRecord[]> {
    const group = key.toUpperCase();
    if (!isGroupKey(group) || group === 'JINMEIYO') return [];
    return (await loadAllKanji(lang)).filter((r) => r.gradeKey === group);
  }

  const charMaps = new Map<string, Promise<Map<string, KanjiRecord>>>();
  /** The record of the text's first character (its old or standard form tried too), or null. */
  async function findKanji(text: string, lang?: string): Promise<KanjiRecord | null> {
    const first = [...text.trim()][0];
    if (!first) return null;
    const d = resolveStudyLanguage(lang, null) ?? '';
    let map = charMaps.get(d);
    if (!map) {
      map = loadAllKanji(lang).then((records) => {
        const m = new Map<string, KanjiRecord>();
        for (const r of records) {
          m.set(r.char, r);
          const v = variantOf(r.char);
          if (v && !m.has(v)) m.set(v, r);
        }
        return m;
      });
      charMaps.set(d, map);
    }
    const found = await map;
    const v = variantOf(first);
    const record = found.get(first) ?? (v ? found.get(v) ?? null : null);
    if (record) return record;
    const index = await gradeSets();
    const isNameKanji = index !== null && groupOfChar(index, first) === 'JINMEIYO';
    return isNameKanji ? minimalNameKanji(first, cachedPaths(first)) : null;
  }

  async function searchKanji(query: string, filters: KanjiFilters & { level?: string; gradeKey?: string; lang?: string } = {}): Promise<KanjiRecord[]> {
    const lang = resolveStudyLanguage(filters.lang, 'uz');
    const level = (filters.level ?? 'ALL').toUpperCase();
    const records = filters.gradeKey ? await loadKanjiGroup(filters.gradeKey, lang) : level === 'ALL' ? await loadAllKanji(lang) : await loadKanjiLevel(level, lang);
    return searchKanjiList(records, query, lang, filters);
  }

  // ---- stroke paths ------------------------------------------------------------------------
  let levelOfChar: Promise<Map<string, string>> | null = null;
  function charLevels(): Promise<Map<string, string>> {
    levelOfChar ??= kanjiFile('core_index.json').then(async (index) => {
      const map = new Map<string, string>();
      if (index.ok) {
        for (const level of LEVEL_KEYS) {
          const rows = index.data[level];
          if (Array.isArray(rows)) for (const row of rows) if (Array.isArray(row) && typeof row[1] === 'string') map.set(row[1], level.toLowerCase());
        }
      } else {
        for (const r of await loadAllKanji()) map.set(r.char, r.level.toLowerCase());
      }
      return map;
    });
    return levelOfChar;
  }

  /** One entry per character of the text: whether it can be drawn, and its strokes when known. */
  async function loadStrokePaths(text: string | readonly string[]): Promise<StrokeEntry[]> {
    const chars = (typeof text === 'string' ? [...text] : text).filter((c) => c.trim() !== '').map((c) => variantOf(c) ?? c);
    const drawable = (c: string) => KANA.test(c) || HAN.test(c) || c === '々';
    const needed = chars.filter((c) => drawable(c) && !pathCache.has(c));
    const groupOf = needed.length ? await charLevels() : new Map<string, string>();
    const groups = new Set<string>();
    for (const c of needed) {
      groups.add(KANA.test(c) ? 'kana' : c === '々' ? 'extra' : groupOf.get(c) ?? 'extra');
      if (!KANA.test(c) && c !== '々') groups.add('extra');
    }
    const files = new Map<string, Record<string, unknown>>();
    await Promise.all([...groups].map(async (g) => {
      const outcome = await kanjiFile(`kanjivg_${g}.json`);
      if (outcome.ok) files.set(g, outcome.data);
    }));
    const corePaths = needed.some((c) => HAN.test(c)) ? await builtIns.corePaths().catch(() => () => null) : () => null;
    const fromFile = (group: string, c: string): readonly string[] | null => {
      const paths = files.get(group)?.[c];
      return Array.isArray(paths) && paths.length && paths.every((p) => typeof p === 'string') ? (paths as string[]) : null;
    };
    return chars.map((c) => {
      const isKana = KANA.test(c);
      const isDrawable = drawable(c);
      let paths = isDrawable ? cachedPaths(c) : null;
      if (isDrawable && !paths) {
        paths = isKana ? fromFile('kana', c) ?? fromFile('extra', c)
          : c === '々' ? fromFile('extra', c)
            : fromFile(groupOf.get(c) ?? 'extra', c) ?? fromFile('extra', c) ?? corePaths(c);
      }
      if (paths) rememberPaths(c, paths);
      return { char: c, isKana, isDrawable, isAutoComplete: !isDrawable, strokes: paths?.length ?? 0, paths };
    });
  }

  // ---- vocabulary --------------------------------------------------------------------------
  const tables = new Map<string, Readonly<Record<string, unknown>>>();
  const tablesInFlight = new Map<string, Promise<Readonly<Record<string, unknown>> | null>>();
  let core: Promise<ParsedUnits | null> | null = null;
  let coreModel: ParsedUnits | null = null;

  /** A language's vocabulary translations, merged into the loaded units; null when unavailable. */
  function loadKotobaTranslations(lang?: string): Promise<Readonly<Record<string, unknown>> | null> {
    const d = resolveStudyLanguage(lang, 'en');
    const have = tables.get(d);
    if (have) {
      if (coreModel) mergeTranslations(allItems(coreModel), d, have);
      return Promise.resolve(have);
    }
    if (!fetchImpl) return Promise.resolve(null);
    let pending = tablesInFlight.get(d);
    if (!pending) {
      const name = `i18n_${d}.json`;
      pending = fetchStudyFile(fetchImpl, `${base}/data/kotoba/${name}`).then((outcome) => {
        tablesInFlight.delete(d);
        if (!outcome.ok) {
          noteMissing(name);
          return null;
        }
        tables.set(d, outcome.data);
        if (coreModel) mergeTranslations(allItems(coreModel), d, outcome.data);
        return outcome.data;
      });
      tablesInFlight.set(d, pending);
    }
    return pending;
  }

  function allItems(parsed: ParsedUnits): VocabItem[] {
    return LEVEL_KEYS.flatMap((l) => parsed.model.unitsByLevel[l].flatMap((u) => u.items));
  }

  function loadCoreUnits(): Promise<ParsedUnits | null> {
    if (!fetchImpl) return Promise.resolve(null);
    core ??= fetchStudyFile(fetchImpl, `${base}/data/kotoba/core_units.json`).then((outcome) => {
      const parsed = outcome.ok ? parseCoreUnits(outcome.data) : null;
      if (!parsed || !parsed.model.idLookup.size) {
        noteMissing('core_units.json');
        core = null;
        return null;
      }
      noteSkipped(parsed.skipped);
      const items = allItems(parsed);
      for (const [lang, table] of tables) mergeTranslations(items, lang, table);
      coreModel = parsed;
      return parsed;
    });
    return core;
  }

  const packItems = new Map<string, Promise<VocabItem[]>>();
  function itemsOfPack(id: string): Promise<VocabItem[]> {
    let pending = packItems.get(id);
    if (!pending) {
      pending = builtIns.pack(id).then((pack: PackDefinition | undefined) => {
        if (!pack) return [];
        const built = itemsFromPack(id, pack);
        noteSkipped(built.skipped);
        return built.items;
      }).catch(() => []);
      packItems.set(id, pending);
    }
    return pending;
  }

  let builtInUnits: Promise<Record<LevelKey, VocabUnit[]>> | null = null;
  function unitsFromBuiltIns(): Promise<Record<LevelKey, VocabUnit[]>> {
    builtInUnits ??= (async () => {
      noteBuiltIn();
      const packIds = [...LEVEL_KEYS, ...(await builtIns.careerPackIds())];
      const items = uniqueByWord((await Promise.all(packIds.map(itemsOfPack))).flat());
      const out = {} as Record<LevelKey, VocabUnit[]>;
      for (const level of LEVEL_KEYS) out[level] = unitsFromItems(level, items.filter((i) => i.jlpt === level));
      return out;
    })();
    return builtInUnits;
  }

  /** The units of a level, with the study language's translations (and English beside them). */
  async function loadKotobaUnits(level: string, { lang }: { lang?: string } = {}): Promise<readonly VocabUnit[]> {
    const key = level.toUpperCase();
    if (!isLevelKey(key)) return [];
    const d = resolveStudyLanguage(lang, 'uz');
    if (fetchImpl) {
      const [parsed] = await Promise.all([loadCoreUnits(), loadKotobaTranslations(d)]);
      if (parsed) {
        const units = parsed.model.unitsByLevel[key];
        // English stands in where the language's table lacks a word: fetched only then, and
        // merged in when it arrives without holding up the unit.
        if (d !== 'en' && units.some((u) => u.items.some((i) => !i.meaning[d] || !i.exampleMeaning[d]))) void loadKotobaTranslations('en');
        return units;
      }
    }
    return (await unitsFromBuiltIns())[key];
  }

  const listMemo = new Map<string, Promise<VocabItem[]>>();
  /** Every item of a pack ("ALL": every level, then the career packs) in unit order. */
  function loadVocabList(packId: string, { lang }: { lang?: string } = {}): Promise<VocabItem[]> {
    const pack = !packId || packId.toUpperCase() === 'ALL' ? 'ALL' : isLevelKey(packId.toUpperCase()) ? packId.toUpperCase() : packId;
    const d = resolveStudyLanguage(lang, 'uz');
    const memoKey = `${pack}|${d}`;
    let pending = listMemo.get(memoKey);
    if (!pending) {
      pending = (async () => {
        if (fetchImpl && (pack === 'ALL' || isLevelKey(pack))) {
          const levels = pack === 'ALL' ? LEVEL_KEYS : [pack as LevelKey];
          const units = await Promise.all(levels.map((l) => loadKotobaUnits(l, { lang: d })));
          const items = uniqueByWord(units.flat().flatMap((u) => u.items));
          if (items.length && coreModel) return items;
        }
        if (pack === 'ALL') {
          noteBuiltIn();
          const ids = [...LEVEL_KEYS, ...(await builtIns.careerPackIds())];
          return uniqueByWord((await Promise.all(ids.map(itemsOfPack))).flat());
        }
        if (isLevelKey(pack)) noteBuiltIn();
        return itemsOfPack(pack);
      })();
      listMemo.set(memoKey, pending);
    }
    return pending;
  }

  async function searchVocab(query: string, { packId = 'ALL', lang }: { packId?: string; lang?: string } = {}): Promise<VocabItem[]> {
    const d = resolveStudyLanguage(lang, 'uz');
    return searchVocabList(await loadVocabList(packId, { lang: d }), query, d);
  }

  return {
    issues: issues as Readable<StudyIssues>,
    loadKanjiLevel, loadAllKanji, loadKanjiGroup, findKanji, searchKanji, loadStrokePaths,
    loadKotobaTranslations, loadKotobaUnits, loadVocabList, searchVocab,
    /** The characters whose stroke paths are kept, least recently drawn first. */
    cachedStrokeChars: (): string[] => [...pathCache.keys()],
    /** The unit model of the loaded core file, or null. */
    coreUnitModel: () => coreModel?.model ?? null,
  };
}

export type StudyData = ReturnType<typeof createStudyData>;
