// What a purge does with drafts: visitors' drafts always go; the purged user's own drafts go
// when the user asked for drafts to be cleared and the account is not kept for switching.
import { registerAccountState, type AccountStateEntry } from './accountState';
import { isDraftKeyOf, removeAnonymousDrafts } from '../storage/draftKeys';
import { removeKeysWhere } from '../storage/safeStorage';

export const draftAccountState: AccountStateEntry = {
  owner: 'drafts',
  purge({ userId, keepSavedAccount, clearUserDrafts, local }) {
    removeAnonymousDrafts(local);
    if (userId && clearUserDrafts && !keepSavedAccount) removeKeysWhere(local, (key) => isDraftKeyOf(key, userId));
  },
};

registerAccountState(draftAccountState);
