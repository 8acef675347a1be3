export const PAGE_FILES: string[];
export const STYLED_PAGES: string[];
export function catalogueEntries(assetsDir?: string): Set<string>;
export function resolveEntry(path: string, entries: Set<string>): string | null;
export function checkPage(
  file: string,
  html: string,
  context: { entries: Set<string>; pages: Map<string, string>; supportEmail: string },
): string[];
export function checkPages(options?: { assetsDir?: string; supportEmail?: string }): string[];
export function fontCharacters(bytes: Uint8Array): Set<number>;
export function missingGlyphs(options?: { assetsDir?: string }): string[];
