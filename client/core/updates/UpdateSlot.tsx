// The update banner and the settings entry as the main frame shows them, wired to the client's
// one update service.
import { Settings } from 'lucide-preact';
import { useState } from 'preact/hooks';
import { lazyScreen } from '../screens/lazyScreen';
import { useRemoteContent } from '../remote/useRemoteContent';
import { interfaceLanguage } from '../i18n/interfaceLanguage';
import { useStore } from '../store/useStore';
import { readAppConfig } from '../remote/appConfig';
import type { RemoteContentService } from '../remote/remoteContentService';
import { appConfig } from '../runtime';
import { localStore, sessionStore } from '../storage/safeStorage';
import { callOnScreen } from '../env/idle';
import { UpdateBanner } from './UpdateBanner';
import { updateText } from './updateMessages';
import { DOWNLOAD_PAGE, UPDATE_HOST, UPDATE_PLATFORM, UPDATE_PUSH_PLATFORM, updatePrefsStorage, updateService } from './updateRuntime';

const SettingsOverlay = lazyScreen('SettingsOverlay', () => import('./SettingsOverlay'));

export function UpdateSlot({ content }: { content: RemoteContentService }) {
  const remote = useRemoteContent(content);
  const lang = useStore(interfaceLanguage);
  const config = readAppConfig(remote.appConfig) ?? appConfig.current();
  return (
    <UpdateBanner
      config={config}
      lang={lang}
      service={updateService}
      isDesktop={UPDATE_HOST === 'desktop'}
      platformName={UPDATE_PLATFORM}
      pushPlatformName={UPDATE_PUSH_PLATFORM}
      downloadPage={DOWNLOAD_PAGE}
      local={localStore}
      session={sessionStore}
      callOnScreen={() => typeof document !== 'undefined' && callOnScreen(document)}
    />
  );
}

/** The header's settings button and the small settings page it opens. */
export function SettingsEntry() {
  const lang = useStore(interfaceLanguage);
  const [open, setOpen] = useState(false);
  return (
    <>
      <button type="button" class="tenvo-frame__settings" aria-label={updateText(lang, 'settingsOpen')} title={updateText(lang, 'settingsOpen')} onClick={() => setOpen(true)}>
        <Settings aria-hidden="true" size={20} />
      </button>
      {open && <SettingsOverlay lang={lang} service={updateService} host={UPDATE_HOST} prefsStorage={updatePrefsStorage} onClose={() => setOpen(false)} />}
    </>
  );
}
