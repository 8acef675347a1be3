// The user's notification settings: which kinds to raise on the desktop and the quiet hours.
import { useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../../core/i18n/languages';
import { notificationMessages, type NotificationMessageKey } from '../messages';
import type { PermissionState } from '../localNotify';
import type { NotificationPrefs } from '../prefs';

const FLAGS: readonly [keyof NotificationPrefs & ('calls' | 'applications' | 'messages' | 'news'), NotificationMessageKey][] = [
  ['calls', 'prefCalls'],
  ['applications', 'prefApplications'],
  ['messages', 'prefMessages'],
  ['news', 'prefNews'],
];

export interface PrefsPanelProps {
  readonly lang: InterfaceLanguage;
  readonly load: () => NotificationPrefs;
  readonly save: (patch: Partial<NotificationPrefs>) => NotificationPrefs;
  readonly permission: () => PermissionState;
  readonly requestPermission: () => Promise<{ permission: PermissionState }>;
  /** Answers whether the server took the test notification. */
  readonly sendTest: () => Promise<{ ok: boolean }>;
}

export function NotificationPrefsPanel(props: PrefsPanelProps) {
  const [prefs, setPrefs] = useState(props.load);
  const [permission, setPermission] = useState(props.permission);
  const [test, setTest] = useState<'idle' | 'sending' | 'sent' | 'failed'>('idle');
  const t = (key: NotificationMessageKey) => notificationMessages.text(props.lang, key);
  const change = (patch: Partial<NotificationPrefs>) => setPrefs(props.save(patch));
  return (
    <details class="tenvo-ntf__prefs" data-testid="notification-prefs">
      <summary>{t('prefsTitle')}</summary>
      {FLAGS.map(([flag, label]) => (
        <label key={flag} class="tenvo-ntf__pref">
          <input type="checkbox" data-pref={flag} checked={prefs[flag]} onChange={(event) => change({ [flag]: event.currentTarget.checked })} />
          {t(label)}
        </label>
      ))}
      <label class="tenvo-ntf__pref">
        <input type="checkbox" data-pref="quietHoursEnabled" checked={prefs.quietHoursEnabled} onChange={(event) => change({ quietHoursEnabled: event.currentTarget.checked })} />
        {t('prefQuietHours')}
      </label>
      <div class="tenvo-ntf__quiet">
        <label>
          {t('prefQuietFrom')}{' '}
          <input type="time" data-pref="quietHoursStart" value={prefs.quietHoursStart} disabled={!prefs.quietHoursEnabled} onChange={(event) => change({ quietHoursStart: event.currentTarget.value })} />
        </label>
        <label>
          {t('prefQuietUntil')}{' '}
          <input type="time" data-pref="quietHoursEnd" value={prefs.quietHoursEnd} disabled={!prefs.quietHoursEnabled} onChange={(event) => change({ quietHoursEnd: event.currentTarget.value })} />
        </label>
      </div>
      <p class="tenvo-ntf__note">{t('prefQuietNote')}</p>
      {permission === 'default' && (
        <button type="button" class="tenvo-button" data-action="allow" onClick={() => void props.requestPermission().then((answer) => setPermission(answer.permission))}>
          {t('allowDesktop')}
        </button>
      )}
      {permission === 'denied' && <p class="tenvo-ntf__note">{t('permissionDenied')}</p>}
      <div class="tenvo-ntf__test">
        <button
          type="button"
          class="tenvo-button"
          data-action="send-test"
          disabled={test === 'sending'}
          onClick={() => {
            setTest('sending');
            void props.sendTest().then((answer) => setTest(answer.ok ? 'sent' : 'failed'));
          }}
        >
          {t('sendTest')}
        </button>
        {(test === 'sent' || test === 'failed') && <span role="status">{t(test === 'sent' ? 'testSent' : 'testFailed')}</span>}
      </div>
    </details>
  );
}
