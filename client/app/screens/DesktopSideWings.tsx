// The side panels of wide windows (at least 1,200 pixels, by media query): the Japan-time
// calendar and clock on the left, per-day schedule notes on the right. Narrower windows show
// them as a sheet the header's panels button opens (`open`); Escape or the button closes it. The
// panels are drawn without pictures: the seasonal and sky photographs are not part of the client.
import { useEffect, useState } from 'preact/hooks';
import { localeTag } from '../../core/i18n/languages';
import { useShell } from '../../core/navigation/shellContext';
import { shellText } from '../shellMessages';
import { CalendarNotesPanel } from '../../compliance';
import { WorldClockPanel } from '../../map';

export const CLOCK_REFRESH_MS = 20_000;

function useJapanTime(): Date {
  const [now, setNow] = useState(() => new Date());
  useEffect(() => {
    let timer: number | undefined;
    const schedule = () => {
      const current = new Date();
      setNow(current);
      // Every 20 seconds, and exactly on the minute; nothing while the page is hidden.
      const toMinute = 60_000 - (current.getTime() % 60_000);
      if (!document.hidden) timer = window.setTimeout(schedule, Math.min(CLOCK_REFRESH_MS, toMinute + 50));
    };
    const onVisibility = () => {
      window.clearTimeout(timer);
      if (!document.hidden) schedule();
    };
    schedule();
    document.addEventListener('visibilitychange', onVisibility);
    return () => {
      window.clearTimeout(timer);
      document.removeEventListener('visibilitychange', onVisibility);
    };
  }, []);
  return now;
}

function season(month: number): 'spring' | 'summer' | 'autumn' | 'winter' {
  if (month >= 3 && month <= 5) return 'spring';
  if (month >= 6 && month <= 8) return 'summer';
  if (month >= 9 && month <= 11) return 'autumn';
  return 'winter';
}

function skyOf(hour: number): 'day' | 'dusk' | 'night' {
  if (hour >= 6 && hour < 17) return 'day';
  if (hour >= 17 && hour < 19) return 'dusk';
  return 'night';
}

export default function DesktopSideWings({ scope, open = false, onClose }: { scope: string; open?: boolean; onClose?: () => void }) {
  const { lang, role } = useShell();
  const now = useJapanTime();
  const tag = localeTag(lang);
  const part = (options: Intl.DateTimeFormatOptions) => new Intl.DateTimeFormat(tag, { timeZone: 'Asia/Tokyo', ...options }).format(now);
  const tokyoHour = Number(new Intl.DateTimeFormat('en-US', { timeZone: 'Asia/Tokyo', hour: 'numeric', hourCycle: 'h23' }).format(now));
  const tokyoMonth = Number(new Intl.DateTimeFormat('en-US', { timeZone: 'Asia/Tokyo', month: 'numeric' }).format(now));
  useEffect(() => {
    if (!open) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') onClose?.();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [open, onClose]);

  return (
    <div id="tenvo-side-panels" class={`tenvo-wings${open ? ' is-open' : ''}`} data-testid="side-wings" aria-label={shellText(lang, 'sidePanels')} role={open ? 'region' : undefined}>
      <aside class={`tenvo-wing tenvo-wing--left tenvo-wing--${season(tokyoMonth)} tenvo-wing--sky-${skyOf(tokyoHour)}`} aria-label={shellText(lang, 'japanTime')}>
        <h2 class="tenvo-wing__title">{shellText(lang, 'japanTime')}</h2>
        <p class="tenvo-wing__date">{part({ year: 'numeric', month: 'long', day: 'numeric', weekday: 'long' })}</p>
        <p class="tenvo-wing__clock" data-testid="japan-clock">
          {part({ hour: '2-digit', minute: '2-digit', hourCycle: 'h23' })}
        </p>
        <WorldClockPanel lang={lang} />
      </aside>
      <aside class="tenvo-wing tenvo-wing--right" aria-label={shellText(lang, role === 'guest' ? 'quickMemo' : 'subScheduleNotes')}>
        <h2 class="tenvo-wing__title">{shellText(lang, role === 'guest' ? 'quickMemo' : 'subScheduleNotes')}</h2>
        <CalendarNotesPanel lang={lang} scope={role === 'guest' || role === null ? 'guest' : scope} />
      </aside>
    </div>
  );
}
