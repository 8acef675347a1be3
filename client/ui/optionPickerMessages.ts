import type { InterfaceLanguage } from '../core/i18n/languages';
import { uiMessages, type UiMessageKey } from './messages';

// The location option picker's texts, the `picker_` keys of the shared UI texts (messages/);
// always rendered as text.
export type OptionPickerKey = { [K in UiMessageKey]: K extends `picker_${infer Key}` ? Key : never }[UiMessageKey];

export const optionPickerText = (lang: InterfaceLanguage, key: OptionPickerKey): string => uiMessages.text(lang, `picker_${key}`);
