// What a message from another window of the client means for this one's session marks: the epoch
// (any step that started before it changes drops its result) and the last known user id.
import type { AuthSyncMessage } from './contracts';

export interface SessionMarks {
  readonly epoch: number;
  readonly lastUserId: string | null;
}

export interface SyncOutcome {
  readonly marks: SessionMarks;
  /** The refresh token the other window holds now: null after a sign-out, undefined when unknown. */
  readonly refreshToken: string | null | undefined;
}

/** Null for a message that is not about the session. */
export function afterSyncMessage(marks: SessionMarks, message: AuthSyncMessage): SyncOutcome | null {
  if (message.type === 'SIGNED_OUT' || message.type === 'LOGOUT') {
    return { marks: { epoch: marks.epoch + 1, lastUserId: null }, refreshToken: null };
  }
  if (message.type !== 'TOKENS_UPDATED') return null;
  const userId = typeof message.userId === 'string' && message.userId ? message.userId : null;
  const switched = message.isUserSwitch === true || (userId !== null && marks.lastUserId !== null && userId !== marks.lastUserId);
  return {
    marks: { epoch: switched ? marks.epoch + 1 : marks.epoch, lastUserId: userId ?? marks.lastUserId },
    refreshToken: typeof message.refreshToken === 'string' && message.refreshToken ? message.refreshToken : undefined,
  };
}
