import { useStore } from '../store/useStore';
import { coreMessage } from './coreMessages';
import { interfaceLanguage, setInterfaceLanguage } from './interfaceLanguage';
import { isInterfaceLanguage, LANGUAGE_CHOICES, type InterfaceLanguage } from './languages';

export interface LanguageSettingsRowProps {
  /** Keeps the choice for the next start (storage failures must not stop the switch). */
  readonly onStore: (lang: InterfaceLanguage) => void;
}

/** The settings row that changes the interface language at any time: every screen follows at once. */
export function LanguageSettingsRow({ onStore }: LanguageSettingsRowProps) {
  const lang = useStore(interfaceLanguage);
  const choose = (value: string) => {
    if (!isInterfaceLanguage(value) || value === lang) return;
    setInterfaceLanguage(value);
    try {
      onStore(value);
    } catch (error) {
      console.warn('[i18n] the language choice was not stored', error);
    }
  };
  return (
    <label class="tenvo-settings-row tenvo-settings-language" data-testid="language-setting">
      <span class="tenvo-settings-row__title">{coreMessage(lang, 'changeLanguage')}</span>
      <select value={lang} onChange={(event) => choose((event.target as HTMLSelectElement).value)}>
        {LANGUAGE_CHOICES.map((choice) => (
          <option key={choice.code} value={choice.code} lang={choice.code}>
            {choice.label}
          </option>
        ))}
      </select>
    </label>
  );
}
