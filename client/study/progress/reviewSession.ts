// The review tab's session: a queue of up to 20 due cards worked through in order. "Again" sends
// a card to the back of the queue; any other grade takes it out and counts it done.
export const SESSION_SIZE = 20;

export interface ReviewSession {
  readonly queue: readonly string[];
  readonly total: number;
  readonly done: number;
  readonly revealed: boolean;
}

export type SessionAction =
  | { type: 'start'; dueKeys: readonly string[] }
  | { type: 'reveal' }
  | { type: 'graded'; key: string; again: boolean };

export const idleSession: ReviewSession = { queue: [], total: 0, done: 0, revealed: false };

export function reviewSession(state: ReviewSession, action: SessionAction): ReviewSession {
  switch (action.type) {
    case 'start': {
      const queue = action.dueKeys.slice(0, SESSION_SIZE);
      return { queue, total: queue.length, done: 0, revealed: false };
    }
    case 'reveal':
      return state.revealed || state.queue.length === 0 ? state : { ...state, revealed: true };
    case 'graded': {
      if (state.queue[0] !== action.key) return state;
      const rest = state.queue.slice(1);
      return action.again
        ? { ...state, queue: [...rest, action.key], revealed: false }
        : { ...state, queue: rest, done: state.done + 1, revealed: false };
    }
  }
}

/** The key 1–4 of a rating button, or null. */
export function ratingOfKey(key: string): 'again' | 'hard' | 'good' | 'easy' | null {
  return ({ '1': 'again', '2': 'hard', '3': 'good', '4': 'easy' } as const)[key as '1'] ?? null;
}
