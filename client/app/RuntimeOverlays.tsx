import { useEffect, useState } from 'preact/hooks';
import { getInterfaceLanguage, subscribeInterfaceLanguage } from '../core/i18n/interfaceLanguage';
import { isOn } from '../core/remote/featureSwitches';
import { dismissAnnouncement, readDismissed } from '../core/remote/dismissedAnnouncements';
import type { RemoteContentService } from '../core/remote/remoteContentService';
import { openOutside } from '../core/shell/openExternal';
import { sessionStore } from '../core/storage/safeStorage';
import { lazyScreen } from '../core/screens/lazyScreen';
import { useRemoteContent } from '../core/remote/useRemoteContent';

const MaintenanceScreen = lazyScreen('MaintenanceScreen', () => import('../core/maintenance/MaintenanceScreen'));
const AnnouncementBanner = lazyScreen('AnnouncementBanner', () => import('../core/remote/AnnouncementBanner'));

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
