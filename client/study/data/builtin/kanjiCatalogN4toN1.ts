// Built-in N4–N1 kanji from compact rows, with the names of their first components, used when the
// shipped kanji files cannot be fetched.
import { kanjiFromCompactRows, type ComponentNames } from '../kanjiRows';
import type { KanjiRecord } from '../records';
import data from './kanjiCatalogN4toN1.json';

export const COMPONENT_NAMES: ComponentNames = data.componentNames;
const build = (level: 'N4' | 'N3' | 'N2' | 'N1'): readonly KanjiRecord[] => kanjiFromCompactRows(data.levels[level], level, COMPONENT_NAMES).records;

export const N4_KANJI_LIST = build('N4');
export const N3_KANJI_LIST = build('N3');
export const N2_KANJI_LIST = build('N2');
export const N1_KANJI_LIST = build('N1');
