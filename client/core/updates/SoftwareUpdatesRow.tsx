import type { InterfaceLanguage } from '../i18n/languages';
import { CLIENT_VERSION } from '../env/compareVersions';
import { updateErrorText, updateText } from './updateMessages';
import { loadUpdatePrefs, saveUpdatePrefs, type PrefsStorage } from './updatePrefs';
import type { UpdateService } from './updateService';
import type { UpdateState } from './updateState';
import { useUpdateState } from './useUpdateState';
import { useEffect, useState } from 'preact/hooks';
import { localeTag } from '../i18n/languages';

export interface SoftwareUpdatesRowProps {
  readonly lang: InterfaceLanguage;
  readonly service: UpdateService;
  readonly host: 'desktop' | 'mobile' | 'web';
  readonly prefsStorage: PrefsStorage | null;
}

export function statusLine(lang: InterfaceLanguage, state: UpdateState, isDesktop: boolean): string {
  const version = state.version ?? CLIENT_VERSION;
  switch (state.status) {
    case 'checking':
      return updateText(lang, 'rowChecking');
    case 'downloading':
      return updateText(lang, 'rowDownloading', { version, n: state.progress });
    case 'ready':
      return updateText(lang, 'rowReady', { version });
    case 'available':
      return updateText(lang, 'rowAvailable', { version });
    case 'up-to-date':
      return updateText(lang, 'rowUpToDate', { version: CLIENT_VERSION });
    default:
      return updateText(lang, isDesktop ? 'rowDesktop' : 'rowPlain', { version: CLIENT_VERSION });
  }
}

/** When the last check ended, in the language's clock ("10:42"); "" before any check. */
export function checkedAtLine(lang: InterfaceLanguage, state: UpdateState): string {
  if (state.lastCheckedAt === null || (state.status !== 'up-to-date' && state.status !== 'available' && state.status !== 'ready')) return '';
  const time = new Intl.DateTimeFormat(localeTag(lang), { hour: 'numeric', minute: '2-digit' }).format(state.lastCheckedAt);
  return updateText(lang, 'rowCheckedAt', { time });
}

/** How long "Checking…" stays after a press, so a check that answers at once is still seen. */
export const CHECKING_SHOWN_MS = 700;

/** The settings row "Software Updates" with its button and the automatic-updates switch. */
export function SoftwareUpdatesRow({ lang, service, host, prefsStorage }: SoftwareUpdatesRowProps) {
  const current = useUpdateState(service.store);
  const [prefs, setPrefs] = useState(() => loadUpdatePrefs(prefsStorage));
  // A press shows "Checking…" for a moment even when the answer is already here, then the result
  // with the time of the check: the user sees that the press did something.
  const [holding, setHolding] = useState(false);
  useEffect(() => {
    if (!holding) return;
    const timer = setTimeout(() => setHolding(false), CHECKING_SHOWN_MS);
    return () => clearTimeout(timer);
  }, [holding]);
  const state: UpdateState = holding && (current.status === 'up-to-date' || current.status === 'idle') ? { ...current, status: 'checking' } : current;
  const busy = state.status === 'checking' || state.status === 'downloading';
  const checkedAt = checkedAtLine(lang, state);
  const action =
    state.status === 'ready'
      ? { label: updateText(lang, 'restart'), run: () => void service.applyUpdate() }
      : state.status === 'available'
        ? { label: updateText(lang, 'update'), run: () => void service.applyUpdate() }
        : {
            label: updateText(lang, 'checkNow'),
            run: () => {
              setHolding(true);
              void service.checkForUpdates({ manual: true });
            },
          };
  const automatic = prefs.autoDownload && prefs.autoApplyWhenIdle;
  const toggle = () => {
    const value = !automatic;
    setPrefs(saveUpdatePrefs(prefsStorage, { autoCheck: value, autoDownload: value, autoApplyWhenIdle: value }));
  };
  return (
    <section class="tenvo-settings-row tenvo-software-updates" data-update-status={state.status}>
      <div class="tenvo-settings-row__main">
        <h3 class="tenvo-settings-row__title">{updateText(lang, 'rowTitle')}</h3>
        <p class="tenvo-settings-row__line" role="status" aria-live="polite">
          {statusLine(lang, state, host === 'desktop')}
          {checkedAt && <small class="tenvo-settings-row__checked"> · {checkedAt}</small>}
        </p>
        {state.status === 'error' && (
          <p class="tenvo-update__error" role="alert" title={state.errorMessage ?? undefined}>
            {updateErrorText(lang, state.errorMessage)}
          </p>
        )}
        <button type="button" class="tenvo-update__action" disabled={busy} onClick={action.run}>
          {action.label}
        </button>
      </div>
      {host !== 'mobile' && (
        <label class="tenvo-settings-row__switch">
          <input type="checkbox" role="switch" checked={automatic} onChange={toggle} />
          <span>
            <strong>{updateText(lang, 'autoTitle')}</strong>
            <small>{updateText(lang, 'autoHint')}</small>
          </span>
        </label>
      )}
    </section>
  );
}
