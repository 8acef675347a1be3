import type { en } from './en';

export type MessageKey = keyof typeof en;
/** One language's texts: exactly the English keys, each a plain text (never markup). */
export type MessageTable = Readonly<Record<MessageKey, string>>;
