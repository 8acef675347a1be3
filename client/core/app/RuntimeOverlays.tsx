import { useEffect, useState } from 'preact/hooks';
import { getInterfaceLanguage, subscribeInterfaceLanguage } from '../i18n/interfaceLanguage';
import { isOn } from '../remote/featureSwitches';
import { dismissAnnouncement, readDismissed } from '../remote/dismissedAnnouncements';
import type { RemoteContentService } from '../remote/remoteContentService';
import { openOutside } from '../shell/openExternal';
import { sessionStore } from '../storage/safeStorage';
import { lazyScreen } from './lazyScreen';
import { useRemoteContent } from './useRemoteContent';

const MaintenanceScreen = lazyScreen('MaintenanceScreen', () => import('../maintenance/MaintenanceScreen'));
const AnnouncementBanner = lazyScreen('AnnouncementBanner', () => import('../remote/AnnouncementBanner'));

export interface RuntimeOverlaysProps {
  readonly content: RemoteContentService;
  readonly isAdminViewActive: () => boolean;
}

/** The announcement and the maintenance screen, following every remote content poll. */
export function RuntimeOverlays({ content, isAdminViewActive }: RuntimeOverlaysProps) {
  const remote = useRemoteContent(content);
  const [lang, setLang] = useState(getInterfaceLanguage());
  const [dismissed, setDismissed] = useState(() => readDismissed(sessionStore));
  useEffect(() => subscribeInterfaceLanguage(setLang), []);

  const announcement = remote.announcement && !dismissed.includes(remote.announcement.id) ? remote.announcement : null;
  const maintenance = isOn(remote.flags, 'maintenance') && !isAdminViewActive();
  return (
    <>
      {announcement && (
        <AnnouncementBanner
          announcement={announcement}
          lang={lang}
          onClose={() => setDismissed(dismissAnnouncement(sessionStore, announcement.id))}
          onOpenLink={(url) => void openOutside(url)}
        />
      )}
      {maintenance && <MaintenanceScreen lang={lang} onReload={() => window.location.reload()} />}
    </>
  );
}
