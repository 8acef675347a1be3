// While the keyring holds refresh tokens, the saved-account list in local storage carries none:
// the tokens live in one record, saved-account key → token, beside the list. These functions
// move tokens between the two shapes; nothing here reads or writes storage.
import type { SavedAccount } from './contracts';
import { isRecord } from './userRecord';
import { savedAccountKey } from './savedAccounts';

export type TokenRecord = Readonly<Record<string, string>>;

/** The token record from its JSON text; anything but non-empty text values is left out. */
export function parseTokenRecord(raw: string | null): Record<string, string> {
  if (!raw) return {};
  try {
    const value = JSON.parse(raw) as unknown;
    if (!isRecord(value)) return {};
    return Object.fromEntries(Object.entries(value).filter((pair): pair is [string, string] => typeof pair[1] === 'string' && pair[1] !== ''));
  } catch {
    return {};
  }
}

/** JSON text of the record, or null for an empty one (the keyring entry is then removed). */
export const tokenRecordText = (tokens: TokenRecord): string | null => (Object.keys(tokens).length ? JSON.stringify(tokens) : null);

/**
 * The list without tokens, and the record of the listed accounts' tokens: an entry's own token
 * wins over the one kept for it; an account no longer listed loses its token.
 */
export function splitSavedTokens(list: readonly SavedAccount[], kept: TokenRecord): { list: SavedAccount[]; tokens: Record<string, string> } {
  const tokens: Record<string, string> = {};
  const stripped = list.map((entry) => {
    const { refreshToken, ...rest } = entry;
    const key = savedAccountKey(entry);
    const token = refreshToken ?? kept[key];
    if (token) tokens[key] = token;
    return rest;
  });
  return { list: stripped, tokens };
}

/** The list with each account's kept token; a token written into the list itself is not trusted. */
export function joinSavedTokens(list: readonly SavedAccount[], tokens: TokenRecord): SavedAccount[] {
  return list.map((entry) => {
    const { refreshToken: _ignored, ...rest } = entry;
    const token = tokens[savedAccountKey(entry)];
    return token ? { ...rest, refreshToken: token } : rest;
  });
}

/**
 * What memory holds once the keyring was read. Whatever local storage holds was written after the
 * keyring was last right (an older build, a failed keyring write, a write before the keyring was
 * read), so it wins: its refresh token over the keyring's, and the list's tokens over the record's.
 */
export function hydratedSecrets(input: {
  readonly localRefresh: string | null;
  readonly keyringRefresh: string | null;
  readonly keyringTokens: TokenRecord;
  readonly list: readonly SavedAccount[];
}): { refresh: string | null; tokens: Record<string, string> } {
  const tokens: Record<string, string> = { ...input.keyringTokens };
  for (const entry of input.list) if (entry.refreshToken) tokens[savedAccountKey(entry)] = entry.refreshToken;
  return { refresh: input.localRefresh || input.keyringRefresh || null, tokens };
}
