// The rules for a change of session on this device: who counts as another user, which refresh
// data a sign-in keeps, and what is shown while a saved account is being switched to.
import type { SavedAccount, SessionUser } from './contracts';
import type { StoredTokenFields } from './tokenStore';
import { text } from './userRecord';

/** What the device held before a sign-in or a switch. */
export interface PreviousSession {
  readonly user: SessionUser | null;
  readonly userId: string | null;
  readonly accessToken: string | null;
  readonly refreshToken: string | null;
  readonly sessionId: string | null;
  readonly refreshExpiresAt: string | null;
}

/** Someone was signed in here, and the new user is someone else (or has no id to tell). */
export const isUserSwitch = (previousUserId: string | null, userId: string | null): boolean => previousUserId !== null && (userId === null || userId !== previousUserId);

/**
 * The token fields a sign-in stores. A new session's refresh data replaces the old; without any,
 * the same user's refresh data stays, and another user's never carries over.
 */
export function signInTokenFields(
  answer: { readonly accessToken: string; readonly refreshToken?: string; readonly sessionId?: string; readonly refreshExpiresAt?: string | number },
  userId: string | null,
  switched: boolean,
): StoredTokenFields {
  const hasRefreshData = answer.refreshToken !== undefined || answer.sessionId !== undefined;
  return {
    accessToken: answer.accessToken,
    userId,
    ...(hasRefreshData || switched ? { refreshToken: answer.refreshToken ?? null, sessionId: answer.sessionId ?? null, refreshExpiresAt: answer.refreshExpiresAt ?? null } : {}),
  };
}

/** Whether a saved account (by its key: id or e-mail, lower case) is the one signed in now. */
export function isSignedInAccount(previous: Pick<PreviousSession, 'user' | 'userId'>, entryKey: string): boolean {
  if (previous.userId === null) return false;
  return previous.userId.toLowerCase() === entryKey || (text(previous.user?.email)?.toLowerCase() ?? '') === entryKey;
}

/** The user shown until the server answers a switch: the saved entry and its locally kept profile draft. */
export function provisionalUser(entry: SavedAccount, draft: Record<string, unknown>): SessionUser {
  const user: SessionUser = { id: entry.userId, email: entry.email, fullName: entry.fullName, role: entry.role, profileData: { ...draft } };
  if (entry.companyName) user.companyName = entry.companyName;
  if (entry.avatar) user.avatar = entry.avatar;
  if (entry.companyType && user.profileData) user.profileData.companyType = entry.companyType;
  return user;
}
