// School grades, groups and kanji-test (kanken) levels of kanji, from the grade sets of
// kanjiGroups.json (G1–G6, JH: junior high, JINMEIYO: the name kanji).
import type { KanjiRecord, LevelKey } from './records';
import { variantOf } from './search';

export const GROUP_KEYS = ['G1', 'G2', 'G3', 'G4', 'G5', 'G6', 'JH', 'JINMEIYO'] as const;
export type GroupKey = (typeof GROUP_KEYS)[number];
export const isGroupKey = (value: unknown): value is GroupKey => (GROUP_KEYS as readonly unknown[]).includes(value);

const GRADE_OF_GROUP: Readonly<Record<GroupKey, number>> = { G1: 1, G2: 2, G3: 3, G4: 4, G5: 5, G6: 6, JH: 8, JINMEIYO: 9 };
const KANKEN_OF_GRADE: Readonly<Record<number, string>> = { 1: '10級', 2: '9級', 3: '8級', 4: '7級', 5: '6級', 6: '5級', 9: '準1級' };
/** Kanji that count as kanken level 2 when no JLPT level is known. */
const UPPER_KANKEN = new Set([...'丼傲刹哺喩嗅嘲毀彙恣惧慄憬拉摯曖楷鬱璧瘍箋籠緻羞訃諧貪踪辣錮塡頰𠮟剝']);

export type GroupTables = Readonly<Record<GroupKey, string>>;

export interface GradeIndex {
  readonly groupOf: ReadonlyMap<string, GroupKey>;
  readonly members: Readonly<Record<GroupKey, ReadonlySet<string>>>;
}

/** A character's group: the first group that lists it (a graded kanji before the name set). */
export function gradeIndex(tables: GroupTables): GradeIndex {
  const groupOf = new Map<string, GroupKey>();
  const members = {} as Record<GroupKey, Set<string>>;
  for (const key of GROUP_KEYS) {
    members[key] = new Set(tables[key] ?? '');
    for (const c of members[key]) if (!groupOf.has(c)) groupOf.set(c, key);
  }
  return { groupOf, members };
}

/** The group of a character, or of its old or standard form. */
export function groupOfChar(index: GradeIndex, char: string): GroupKey | null {
  const v = variantOf(char);
  return index.groupOf.get(char) ?? (v ? index.groupOf.get(v) ?? null : null);
}

/** The kanken level of a character with its grade and, for junior-high kanji, its JLPT level. */
export function kankenOf(grade: number | null, char: string, level: LevelKey | null): string | null {
  if (grade === null) return null;
  if (grade !== 8) return KANKEN_OF_GRADE[grade] ?? null;
  if (level === 'N5' || level === 'N4') return '4級';
  if (level === 'N3') return '3級';
  if (level === 'N2') return '準2級';
  if (level === 'N1') return '2級';
  const standard = variantOf(char) && !UPPER_KANKEN.has(char) ? variantOf(char)! : char;
  return UPPER_KANKEN.has(standard) ? '2級' : '3級';
}

/** Grade, group and kanken filled in where the record does not carry them. */
export function withGrades(record: KanjiRecord, index: GradeIndex): KanjiRecord {
  const gradeKey = record.gradeKey ?? groupOfChar(index, record.char);
  const grade = record.grade ?? (isGroupKey(gradeKey) ? GRADE_OF_GROUP[gradeKey] : null);
  const level = record.level === 'JINMEIYO' ? null : record.level;
  return { ...record, grade, gradeKey, kanken: record.kanken ?? kankenOf(grade, record.char, level) };
}

/** The record of a name kanji the study set does not teach. */
export function minimalNameKanji(char: string, paths: readonly string[] | null): KanjiRecord {
  return {
    id: `jin_${char}`, char, jlpt: 'JINMEIYO', level: 'JINMEIYO', gradeKey: 'JINMEIYO', grade: 9, kanken: '準1級', strokes: 10,
    radicals: [char], onyomi: [], kunyomi: [], meaning: { ja: '人名用漢字', en: 'Jinmeiyō Kanji', uz: 'Yapon ism/joy kanjisi' },
    mnemonic: {}, examples: [], paths,
  };
}
