import type { InterfaceLanguage } from '../i18n/languages';
import { storeLanguageChoice } from '../i18n/languageStore';
import { LanguageSettingsRow } from '../i18n/LanguageSettingsRow';
import { localStore } from '../storage/safeStorage';
import { SoftwareUpdatesRow, type SoftwareUpdatesRowProps } from './SoftwareUpdatesRow';
import { updateText } from './updateMessages';
import './updates.css';

/** A small settings page over the main frame: the interface language and software updates. */
export default function SettingsOverlay(props: SoftwareUpdatesRowProps & { lang: InterfaceLanguage; onClose: () => void }) {
  return (
    <div class="tenvo-settings-overlay" role="dialog" aria-modal="true" aria-labelledby="tenvo-settings-title">
      <div class="tenvo-settings-overlay__card">
        <header class="tenvo-settings-overlay__header">
          <h2 id="tenvo-settings-title">{updateText(props.lang, 'settingsTitle')}</h2>
          <button type="button" class="tenvo-update__close" aria-label={updateText(props.lang, 'settingsClose')} onClick={props.onClose}>
            ×
          </button>
        </header>
        <LanguageSettingsRow onStore={(lang) => storeLanguageChoice(localStore, lang)} />
        <SoftwareUpdatesRow lang={props.lang} service={props.service} host={props.host} prefsStorage={props.prefsStorage} />
      </div>
    </div>
  );
}
