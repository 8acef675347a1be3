import type { InterfaceLanguage } from '../languages';
import { en } from './en';
import { ja } from './ja';
import { ne } from './ne';
import { ru } from './ru';
import type { MessageTable } from './types';
import { uz } from './uz';
import { vi } from './vi';
import { zh } from './zh';

export type { MessageKey, MessageTable } from './types';

/** The interface texts, one flat table per language. */
export const MESSAGES: Readonly<Record<InterfaceLanguage, MessageTable>> = { ja, uz, en, ru, zh, vi, ne };

/** The placeholders a text may use, as `{{name}}`. */
export const PLACEHOLDERS = ['count', 'date', 'note', 'name', 'days', 'title', 'seconds', 'min', 'subject', 'until', 'reason', 's'] as const;
