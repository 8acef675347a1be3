// Built-in N5 kanji: complete records in the seven interface languages, used when the shipped
// kanji files cannot be fetched.
import type { CatalogueRecord } from '../kanjiRows';
import list from './kanjiCatalogN5.json';

export const N5_KANJI_LIST: readonly CatalogueRecord[] = list;
