import { useEffect, useState } from 'preact/hooks';
import { lazyScreen } from './app/lazyScreen';
import { RuntimeOverlays } from './app/RuntimeOverlays';
import { getInterfaceLanguage, subscribeInterfaceLanguage } from './i18n/interfaceLanguage';
import type { RemoteContentService } from './remote/remoteContentService';
import type { AdminViewApi } from './session/contracts';
import { SettingsEntry, UpdateSlot } from './updates/UpdateSlot';

const AdminViewBanner = lazyScreen('AdminViewBanner', () => import('./session/AdminViewBanner'));

export interface MainFrameProps {
  readonly content: RemoteContentService;
  readonly isAdminViewActive: () => boolean;
  /** The administrator's read-only view of this tab, whose banner tops every screen. */
  readonly adminView?: AdminViewApi;
}

function AdminViewBar({ view }: { view: AdminViewApi }) {
  const [lang, setLang] = useState(getInterfaceLanguage());
  useEffect(() => subscribeInterfaceLanguage(setLang), []);
  return view.isAdminViewActive() ? <AdminViewBanner view={view} lang={lang} /> : null;
}

export function MainFrame({ content, isAdminViewActive, adminView }: MainFrameProps) {
  return (
    <div class="tenvo-frame" data-testid="main-frame">
      {adminView && <AdminViewBar view={adminView} />}
      <header class="tenvo-frame__header">
        Tenvo
        <SettingsEntry />
      </header>
      <RuntimeOverlays content={content} isAdminViewActive={isAdminViewActive} />
      <UpdateSlot content={content} />
      <main class="tenvo-frame__content" />
    </div>
  );
}
