// Stroke paths of the characters drawn most (the N5 kanji, driving words, then N4), for when the
// stroke files cannot be fetched.
import paths from './kanjivgCorePaths.json';

export const KANJIVG_CORE_PATHS: Readonly<Record<string, readonly string[]>> = paths;

export function getAuthenticKanjiPaths(char: string): readonly string[] | null {
  return Object.hasOwn(KANJIVG_CORE_PATHS, char) ? KANJIVG_CORE_PATHS[char]! : null;
}
