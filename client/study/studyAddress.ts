// Study addresses: `/kanji`, `/kanji/<character>` and `/vocab`, with an optional `q` search.
import { isStudyAddress } from '../core/i18n/languageStore';
import { decodePart, MAX_SEARCH_TEXT, queryParam, type Address, type RouteRule } from '../core/navigation/address';

export interface StudioParams {
  readonly tab: 'kanji' | 'vocab';
  readonly char: string | null;
  readonly query: string | null;
}

export const STUDY_STUDIO = 'studyStudio';

/** The study studio an address opens, or null. A character that does not decode is left out. */
export function studyOf(address: Address): StudioParams | null {
  if (!isStudyAddress(address.pathname)) return null;
  const query = queryParam(new URLSearchParams(address.search), 'q');
  const clipped = query === null ? null : query.slice(0, MAX_SEARCH_TEXT);
  if (address.pathname.startsWith('/vocab')) return { tab: 'vocab', char: null, query: clipped };
  const rest = address.pathname.replace(/\/+$/, '').slice('/kanji/'.length);
  const char = rest ? decodePart(rest) : null;
  // One written character (a few code points at most: variation selectors and the like).
  const usable = char !== null && char.trim() !== '' && [...char].length <= 4 ? char : null;
  return { tab: 'kanji', char: usable, query: clipped };
}

/** A study address lets a visitor in and opens the studio once. */
export const studyRoute: RouteRule = {
  name: 'study',
  rank: 40,
  match(address) {
    const study = studyOf(address);
    return study && { key: `${address.pathname}${address.search}`, enterAsVisitor: 'always', overlay: { id: STUDY_STUDIO, params: study } };
  },
  skipsSplash: (address) => isStudyAddress(address.pathname),
  entersDirectly: (address) => isStudyAddress(address.pathname),
};
