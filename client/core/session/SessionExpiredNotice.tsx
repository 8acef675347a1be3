import { useEffect, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../i18n/languages';
import { sessionExpiredNotice, type SessionExpiredNotice as Notice } from './sessionExpiredNotice';
import { sessionMessage } from './sessionMessages';
import './sessionExpiredNotice.css';

export interface SessionExpiredNoticeProps {
  readonly lang: InterfaceLanguage;
  readonly notice?: Notice;
}

/** On the sign-in screen after the session ran out, until closed or the next sign-in. */
export function SessionExpiredNotice({ lang, notice = sessionExpiredNotice }: SessionExpiredNoticeProps) {
  const [due, setDue] = useState(notice.isDue);
  useEffect(() => {
    setDue(notice.isDue());
    return notice.subscribe(setDue);
  }, [notice]);
  if (!due) return null;
  return (
    <div class="tenvo-session-expired" role="status" data-testid="session-expired-notice">
      <p class="tenvo-session-expired__text">{sessionMessage(lang, 'sessionExpired')}</p>
      <button type="button" class="tenvo-session-expired__close" aria-label={sessionMessage(lang, 'dismissNotice')} onClick={() => notice.clear()}>
        ×
      </button>
    </div>
  );
}
