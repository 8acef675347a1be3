// Every `tenvo_` key written anywhere in the client must be accounted for: purged at sign-out,
// registered by its feature, or listed as deliberately surviving with its owner. A new key in
// none of these fails here, before it can leak one account's data into the next.
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import {
  accountStateRegistry,
  ANSWER_CACHE_PREFIX,
  CHAT_HISTORY_KEY,
  DRAFT_PREFIX,
  FEED_FILTER_SESSION_KEYS,
  PURGED_LOCAL_KEYS,
  PURGED_SESSION_KEYS,
  PURGED_USER_KEY_PREFIXES,
  SCOPED_LOCAL_KEYS,
  SESSION_TOKEN_KEYS,
  SURVIVING_KEYS,
  USER_DRAFT_PREFIXES,
  VISITOR_LOCAL_KEYS,
} from '../accountState';

const clientRoot = join(dirname(fileURLToPath(import.meta.url)), '../../..');
const SKIPPED_DIRS = new Set(['node_modules', 'dist', '__tests__', 'tests']);

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    if (entry.isDirectory()) return SKIPPED_DIRS.has(entry.name) ? [] : sourceFiles(join(dir, entry.name));
    return /\.(ts|tsx|mjs|js)$/.test(entry.name) && !entry.name.endsWith('.d.ts') ? [join(dir, entry.name)] : [];
  });
}

/** Key literals: quoted or template text beginning with `tenvo_`. */
export function keyLiterals(source: string): string[] {
  return [...source.matchAll(/['"`](tenvo_[A-Za-z0-9_:.-]*)/g)].map((match) => match[1]!);
}

const isPrefix = (key: string) => key.endsWith(':') || key.endsWith('_');

function known(): string[] {
  const registered = accountStateRegistry.entries().flatMap((entry) => [...(entry.localKeys ?? []), ...(entry.sessionKeys ?? []), ...(entry.userPrefixes ?? [])]);
  return [
    ...PURGED_LOCAL_KEYS,
    ...PURGED_USER_KEY_PREFIXES,
    ...SCOPED_LOCAL_KEYS,
    ...USER_DRAFT_PREFIXES,
    ...FEED_FILTER_SESSION_KEYS,
    ...PURGED_SESSION_KEYS,
    ...VISITOR_LOCAL_KEYS,
    ...SESSION_TOKEN_KEYS,
    ...Object.keys(SURVIVING_KEYS),
    CHAT_HISTORY_KEY,
    ANSWER_CACHE_PREFIX,
    DRAFT_PREFIX,
    ...registered,
  ];
}

/** A literal is covered by a key it equals, a prefix it extends, or a key it is the prefix of. */
export function isCovered(literal: string, keys: readonly string[]): boolean {
  return keys.some((key) => literal === key || (isPrefix(key) && literal.startsWith(key)) || (isPrefix(literal) && key.startsWith(literal)));
}

describe('storage key inventory', () => {
  it('finds keys the way the scan reads them', () => {
    const sample = "write('tenvo_a_v1'); read(`tenvo_b:${id}`); const c = \"tenvo_c_\" + id; emit('tenvo:session-expired');";
    expect(keyLiterals(sample)).toEqual(['tenvo_a_v1', 'tenvo_b:', 'tenvo_c_']);
    expect(isCovered('tenvo_b:', ['tenvo_b:'])).toBe(true);
    expect(isCovered('tenvo_c_7', ['tenvo_c_'])).toBe(true);
    expect(isCovered('tenvo_a_v1', ['tenvo_a'])).toBe(false);
  });

  it('accounts for every tenvo_ key in the client source', async () => {
    const files = sourceFiles(clientRoot);
    // Features register their state at module load: load every module that does.
    for (const file of files) {
      if (file.endsWith('accountState.ts')) continue;
      if (/registerAccountState\(/.test(readFileSync(file, 'utf8'))) await import(/* @vite-ignore */ file);
    }
    const keys = known();
    const unaccounted = files.flatMap((file) =>
      keyLiterals(readFileSync(file, 'utf8'))
        .filter((literal) => !isCovered(literal, keys))
        .map((literal) => `${relative(clientRoot, file)}: ${literal}`),
    );
    expect(unaccounted).toEqual([]);
  });

  it('names an owner for every surviving key', () => {
    for (const [key, owner] of Object.entries(SURVIVING_KEYS)) expect(owner, key).toMatch(/^[a-z -]+: \S/);
  });
});
