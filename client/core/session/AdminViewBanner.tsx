import { useEffect, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../i18n/languages';
import type { AdminViewApi, SessionUser } from './contracts';
import { sessionMessage } from './sessionMessages';
import './adminViewBanner.css';

/** Minutes and two-digit seconds, counting a started second as whole: 247,000 ms is "4:07". */
export function formatViewTimeLeft(ms: number): string {
  const seconds = Math.max(0, Math.ceil(ms / 1000));
  return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, '0')}`;
}

function displayName(user: SessionUser | null): string {
  const profile = user?.profileData ?? {};
  const pick = (...values: unknown[]) => values.find((value): value is string => typeof value === 'string' && value.trim() !== '');
  return pick(user?.fullName, profile.fullName, user?.companyName, profile.companyName, user?.email) ?? '';
}

export interface AdminViewBannerProps {
  readonly view: AdminViewApi;
  readonly lang: InterfaceLanguage;
}

/** Says on every screen whose account an administrator is looking at, and for how long. */
export default function AdminViewBanner({ view, lang }: AdminViewBannerProps) {
  const [remainingMs, setRemainingMs] = useState(() => view.adminViewRemainingMs());

  useEffect(() => {
    const root = document.documentElement;
    root.classList.add('is-view-as');
    let timer: ReturnType<typeof setTimeout> | undefined;
    // Wakes exactly when the shown second changes, so the view ends the moment time runs out.
    const tick = () => {
      const ms = view.adminViewRemainingMs();
      setRemainingMs(ms);
      if (ms <= 0) {
        view.endAdminView();
        return;
      }
      timer = setTimeout(tick, ms % 1000 || 1000);
    };
    tick();
    return () => {
      clearTimeout(timer);
      root.classList.remove('is-view-as');
    };
  }, [view]);

  const name = displayName(view.getAdminViewUser());
  const timeLeft = formatViewTimeLeft(remainingMs);
  return (
    <div class="tenvo-view-as" role="region" aria-label={sessionMessage(lang, 'adminPreview')} data-testid="admin-view-banner">
      <strong class="tenvo-view-as__title">{sessionMessage(lang, 'adminPreview')}</strong>
      {name && (
        <>
          <span aria-hidden="true">·</span>
          <span class="tenvo-view-as__user">{name}</span>
        </>
      )}
      <span aria-hidden="true">·</span>
      <span>{sessionMessage(lang, 'readOnly')}</span>
      <span aria-hidden="true">·</span>
      <span class="tenvo-view-as__time" role="timer" aria-label={`${sessionMessage(lang, 'timeLeft')} ${timeLeft}`}>
        {timeLeft}
      </span>
      <button type="button" class="tenvo-view-as__exit" aria-label={sessionMessage(lang, 'exitAdminPreview')} onClick={() => view.endAdminView()}>
        {sessionMessage(lang, 'exit')}
      </button>
    </div>
  );
}
