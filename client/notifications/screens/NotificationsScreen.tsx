// The notifications page of the profile: the list by tab, newest first, with reading,
// dismissing and the user's notification settings.
import { useMemo, useState } from 'preact/hooks';
import type { SubPageProps } from '../../core/features/manifest';
import { localeTag, type InterfaceLanguage } from '../../core/i18n/languages';
import { useShell } from '../../core/navigation/shellContext';
import { useStore } from '../../core/store/useStore';
import type { NotificationItem } from '../notificationItem';
import { notificationMessages, type NotificationMessageKey } from '../messages';
import { currentPermission, followNotification, loadPrefs, notifications, requestPushPermission, saveNotificationPrefs, sendTestPush } from '../runtime';
import { accentOf, belongsTo, messageOf, newestFirst, pageFor, SCREEN_TABS, tabCounts, titleOf, type ScreenTab, type Wording } from '../view';
import { NotificationPrefsPanel } from './NotificationPrefsPanel';
import './notifications.css';

/** Items drawn at first and added by each "Show more": long lists stay quick to draw. */
export const PAGE_SIZE = 100;

const TAB_LABEL: Record<ScreenTab, NotificationMessageKey> = { all: 'tabAll', unread: 'tabUnread', interview: 'tabInterview', shoukai: 'tabShoukai' };

const say = (lang: InterfaceLanguage, wording: Wording): string => ('text' in wording ? wording.text : notificationMessages.text(lang, wording.key, wording.values));

function dateText(lang: InterfaceLanguage, ts: number): string {
  if (!ts) return '';
  try {
    return new Date(ts).toLocaleString(localeTag(lang), { dateStyle: 'medium', timeStyle: 'short' });
  } catch {
    return '';
  }
}

function Row({ item, lang, onOpen }: { item: NotificationItem; lang: InterfaceLanguage; onOpen: (item: NotificationItem) => void }) {
  const t = (key: NotificationMessageKey) => notificationMessages.text(lang, key);
  const message = messageOf(item);
  const date = dateText(lang, item.ts);
  return (
    <li class={`tenvo-ntf__item${item.read ? '' : ' is-unread'}`} style={{ borderInlineStartColor: accentOf(item) }} data-notification-id={item.id} data-read={String(item.read)}>
      <button type="button" class="tenvo-ntf__open" onClick={() => onOpen(item)}>
        <span class="tenvo-ntf__title">
          {!item.read && <span class="tenvo-ntf__dot" aria-label={t('unreadMark')} />}
          {say(lang, titleOf(item))}
        </span>
        {message && <span class="tenvo-ntf__body">{say(lang, message)}</span>}
        {date && <time class="tenvo-ntf__date" dateTime={new Date(item.ts).toISOString()}>{date}</time>}
      </button>
      <button type="button" class="tenvo-ntf__dismiss" aria-label={t('dismiss')} title={t('dismiss')} onClick={() => notifications.dismiss(item.id)}>
        ×
      </button>
    </li>
  );
}

export default function NotificationsScreen({ onBack }: SubPageProps) {
  const { lang, role, navigation } = useShell();
  const state = useStore(notifications);
  const [tab, setTab] = useState<ScreenTab>('all');
  const [limit, setLimit] = useState(PAGE_SIZE);
  const t = (key: NotificationMessageKey, values?: Record<string, string | number>) => notificationMessages.text(lang, key, values);

  const ordered = useMemo(() => newestFirst(state.items), [state.items]);
  const counts = useMemo(() => tabCounts(state.items), [state.items]);
  const shown = useMemo(() => ordered.filter((item) => belongsTo(item, tab)), [ordered, tab]);

  const open = (item: NotificationItem) => {
    notifications.markRead(item.id);
    const page = pageFor(item, role);
    if (page) navigation.openProfileSubPage(page);
    else if (item.url) followNotification(item.url);
  };

  const onTabKey = (event: KeyboardEvent) => {
    const step = event.key === 'ArrowRight' ? 1 : event.key === 'ArrowLeft' ? -1 : 0;
    if (!step) return;
    event.preventDefault();
    const next = SCREEN_TABS[(SCREEN_TABS.indexOf(tab) + step + SCREEN_TABS.length) % SCREEN_TABS.length]!;
    setTab(next);
    setLimit(PAGE_SIZE);
    (event.currentTarget as HTMLElement).querySelector<HTMLElement>(`[data-tab="${next}"]`)?.focus();
  };

  return (
    <section class="tenvo-ntf" data-testid="notifications-screen" aria-label={t('screenTitle')}>
      <header class="tenvo-ntf__header">
        <button type="button" class="tenvo-link-button" onClick={onBack}>
          ‹ {t('back')}
        </button>
        <h1 class="tenvo-ntf__heading">{t('screenTitle')}</h1>
        <div class="tenvo-ntf__actions">
          <button type="button" class="tenvo-button" data-action="read-all" disabled={counts.unread === 0} onClick={() => notifications.markAllRead()}>
            {t('markAllRead')}
          </button>
          <button type="button" class="tenvo-button" data-action="clear-all" disabled={state.items.length === 0} onClick={() => notifications.clearAll()}>
            {t('clearAll')}
          </button>
        </div>
      </header>
      <div class="tenvo-ntf__tabs" role="tablist" onKeyDown={onTabKey}>
        {SCREEN_TABS.map((name) => (
          <button
            key={name}
            type="button"
            role="tab"
            data-tab={name}
            aria-selected={tab === name}
            tabIndex={tab === name ? 0 : -1}
            class={`tenvo-ntf__tab${tab === name ? ' is-active' : ''}`}
            onClick={() => {
              setTab(name);
              setLimit(PAGE_SIZE);
            }}
          >
            {t(TAB_LABEL[name])} <span class="tenvo-ntf__count">{counts[name]}</span>
          </button>
        ))}
      </div>
      {shown.length === 0 ? (
        <p class="tenvo-ntf__empty" role="status">
          {state.loaded || state.userId === null ? t('empty') : t('loading')}
        </p>
      ) : (
        <ul class="tenvo-ntf__list" role="tabpanel">
          {shown.slice(0, limit).map((item) => (
            <Row key={item.id} item={item} lang={lang} onOpen={open} />
          ))}
        </ul>
      )}
      {shown.length > limit && (
        <div class="tenvo-ntf__more">
          <span>{t('shownOf', { shown: limit, total: shown.length })}</span>
          <button type="button" class="tenvo-button" onClick={() => setLimit((n) => n + PAGE_SIZE)}>
            {t('showMore')}
          </button>
        </div>
      )}
      <NotificationPrefsPanel
        lang={lang}
        load={loadPrefs}
        save={saveNotificationPrefs}
        permission={currentPermission}
        requestPermission={() => requestPushPermission(lang)}
        sendTest={sendTestPush}
      />
    </section>
  );
}
