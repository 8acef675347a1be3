import { coreMessage } from '../i18n/coreMessages';
import { pickText, type InterfaceLanguage } from '../i18n/languages';
import type { Announcement } from './remoteContent';
import './announcement.css';

export interface AnnouncementBannerProps {
  readonly announcement: Announcement;
  readonly lang: InterfaceLanguage;
  readonly onClose: () => void;
  readonly onOpenLink: (url: string) => void;
}

/** The platform's notice above every screen; its text is shown as text only. */
export default function AnnouncementBanner({ announcement, lang, onClose, onOpenLink }: AnnouncementBannerProps) {
  const { linkUrl } = announcement;
  return (
    <div class={`tenvo-announcement tenvo-announcement--${announcement.level}`} role="status" data-testid="announcement">
      <span class="tenvo-announcement__icon" aria-hidden="true">
        {announcement.level === 'warning' ? '⚠️' : '📢'}
      </span>
      <p class="tenvo-announcement__text">{pickText(announcement.message, lang)}</p>
      {linkUrl && (
        <button type="button" class="tenvo-announcement__more" onClick={() => onOpenLink(linkUrl)}>
          {coreMessage(lang, 'announcementMore')}
        </button>
      )}
      <button type="button" class="tenvo-announcement__close" aria-label={coreMessage(lang, 'announcementClose')} onClick={onClose}>
        ×
      </button>
    </div>
  );
}
