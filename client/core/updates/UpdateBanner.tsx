import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../i18n/languages';
import { useMessagesArrival } from '../i18n/useMessages';
import type { AppConfig } from '../remote/appConfig';
import type { SafeStorage } from '../storage/safeStorage';
import { CLIENT_VERSION } from '../env/compareVersions';
import {
  BANNER_HIDE_AFTER_MS,
  decideBanner,
  DISMISSED_SOFT_UPDATE_KEY,
  pairKey,
  releaseNoteText,
  SEEN_RELEASE_NOTES_KEY,
} from './updateBanner';
import { updateErrorText, updateText } from './updateMessages';
import type { UpdateService } from './updateService';
import type { UpdateState } from './updateState';
import { useUpdateState } from './useUpdateState';
import './updates.css';

export interface UpdateBannerProps {
  readonly config: AppConfig | null;
  readonly lang: InterfaceLanguage;
  readonly service: UpdateService;
  readonly isDesktop: boolean;
  readonly platformName: string;
  readonly pushPlatformName: string;
  readonly downloadPage: string;
  readonly local: SafeStorage;
  readonly session: SafeStorage;
  readonly callOnScreen: () => boolean;
}

// Which showing of the soft banner this is: the offer, the finished download, or a failure.
// Each shows once per page; the stored dismissal keeps the offer from showing again later.
function phaseKey(version: string, state: UpdateState): string {
  if (state.status === 'error') return `${version}|error`;
  if (state.status === 'ready' || state.status === 'restarting') return `${pairKey(version, state.buildId)}|ready`;
  return `${version}|offer`;
}

/** The update slot of the main frame: the forced dialog, the soft banner or the what's-new note. */
export function UpdateBanner(props: UpdateBannerProps) {
  const { config, lang, service, local, session } = props;
  useMessagesArrival();
  const state = useUpdateState(service.store);
  const [dismissedThisPage, setDismissedThisPage] = useState<ReadonlySet<string>>(() => new Set());
  const [soft, setSoft] = useState<{ key: string; version: string; page: string } | null>(null);
  const [whatsNew, setWhatsNew] = useState(false);
  const done = useRef(new Set<string>());
  const forcedCheck = useRef(false);

  // An absent note key is first set to the client version and counts as seen.
  const seenNotes = useMemo(() => {
    const seen = local.read(SEEN_RELEASE_NOTES_KEY);
    if (seen === null) local.write(SEEN_RELEASE_NOTES_KEY, CLIENT_VERSION);
    return seen;
  }, [local]);
  const dismissedVersion = local.read(DISMISSED_SOFT_UPDATE_KEY) ?? session.read(DISMISSED_SOFT_UPDATE_KEY);
  const decision = decideBanner({
    config,
    state,
    platformName: props.platformName,
    pushPlatformName: props.pushPlatformName,
    downloadPage: props.downloadPage,
    dismissedVersion,
    dismissedThisPage,
    seenReleaseNotes: done.current.has('whats-new') ? CLIENT_VERSION : seenNotes,
    callOnScreen: props.callOnScreen(),
  });
  const forced = decision.kind === 'forced' || (decision.kind === 'none' && decision.forced);
  const failed = state.status === 'error' && state.source === 'shell' && state.version !== null && !forced;

  // A forced update in the desktop shell looks for the package at once.
  useEffect(() => {
    if (forced && props.isDesktop && state.status === 'idle' && !forcedCheck.current) {
      forcedCheck.current = true;
      void service.checkForUpdates({ isForceUpdate: true, appConfig: config });
    }
  }, [forced, props.isDesktop, state.status, service, config]);

  // The soft banner latches on when the rules show it, once per phase.
  const wanted = failed && state.version ? { key: `${state.version}|error`, version: state.version, page: props.downloadPage } : decision.kind === 'soft' ? { key: phaseKey(decision.version, state), version: decision.version, page: decision.page } : null;
  useEffect(() => {
    if (!wanted || done.current.has(wanted.key) || soft?.key === wanted.key) return;
    setSoft(wanted);
  }, [wanted?.key]);

  // Once it shows (not while downloading, not a failure), the version counts as dismissed and
  // the banner hides itself after a moment.
  const downloading = state.status === 'downloading';
  useEffect(() => {
    if (!soft || downloading || state.status === 'error') return undefined;
    local.write(DISMISSED_SOFT_UPDATE_KEY, soft.version);
    session.write(DISMISSED_SOFT_UPDATE_KEY, soft.version);
    const timer = setTimeout(() => {
      done.current.add(soft.key);
      setSoft(null);
    }, BANNER_HIDE_AFTER_MS);
    return () => clearTimeout(timer);
  }, [soft?.key, downloading, state.status === 'error']);

  const showWhatsNew = decision.kind === 'whats-new' && !soft;
  useEffect(() => {
    if (!showWhatsNew || done.current.has('whats-new')) return undefined;
    setWhatsNew(true);
    local.write(SEEN_RELEASE_NOTES_KEY, CLIENT_VERSION);
    const timer = setTimeout(() => {
      done.current.add('whats-new');
      setWhatsNew(false);
    }, BANNER_HIDE_AFTER_MS);
    return () => clearTimeout(timer);
  }, [showWhatsNew]);

  if (decision.kind === 'forced') {
    return <ForcedDialog lang={lang} state={state} version={decision.version} onUpdate={() => void service.applyUpdate({ storeUrl: decision.page })} />;
  }
  if (soft && !forced) {
    const close = () => {
      service.cancelSoftRestart();
      local.write(DISMISSED_SOFT_UPDATE_KEY, soft.version);
      session.write(DISMISSED_SOFT_UPDATE_KEY, soft.version);
      done.current.add(soft.key);
      setDismissedThisPage(new Set([...dismissedThisPage, pairKey(soft.version, state.buildId)]));
      setSoft(null);
    };
    return <SoftBanner lang={lang} state={state} version={soft.version} onUpdate={() => void service.applyUpdate({ storeUrl: soft.page })} onClose={close} />;
  }
  if (whatsNew) {
    const close = () => {
      local.write(SEEN_RELEASE_NOTES_KEY, CLIENT_VERSION);
      done.current.add('whats-new');
      setWhatsNew(false);
    };
    return (
      <div class="tenvo-whats-new-banner" role="status">
        <span class="tenvo-update__label">{updateText(lang, 'whatsNewLabel')}</span>
        <strong class="tenvo-update__version">{updateText(lang, 'whatsNewTitle', { version: CLIENT_VERSION })}</strong>
        <p class="tenvo-update__text">{releaseNoteText(config, lang, (version) => updateText(lang, 'whatsNewFallback', { version }))}</p>
        <button type="button" class="tenvo-update__close" aria-label={updateText(lang, 'dismissNotes')} onClick={close}>
          ×
        </button>
      </div>
    );
  }
  return null;
}

function SoftBanner({ lang, state, version, onUpdate, onClose }: { lang: InterfaceLanguage; state: UpdateState; version: string; onUpdate: () => void; onClose: () => void }) {
  const downloading = state.status === 'downloading';
  const ready = state.status === 'ready' || state.status === 'restarting';
  const failed = state.status === 'error';
  const line = failed
    ? updateErrorText(lang, state.errorMessage)
    : downloading
      ? updateText(lang, 'softDownloading', { version, n: state.progress })
      : ready
        ? updateText(lang, 'softReady', { version })
        : updateText(lang, 'softAvailable', { version });
  return (
    <div class={`tenvo-soft-update-banner${failed ? ' is-error' : ''}`} role={failed ? 'alert' : 'status'} data-update-status={state.status}>
      <span class="tenvo-update__label">{updateText(lang, 'bannerLabel')}</span>
      <strong class="tenvo-update__version">v{version}</strong>
      <p class="tenvo-update__text" title={failed ? (state.errorMessage ?? undefined) : undefined}>
        {line}
      </p>
      {downloading && (
        <div class="tenvo-update__bar" aria-hidden="true">
          <div class="tenvo-update__fill" style={{ width: `${Math.max(5, state.progress)}%` }} />
        </div>
      )}
      {!downloading && (
        <button type="button" class="tenvo-update__action" onClick={onUpdate}>
          {updateText(lang, ready ? 'restart' : 'update')}
        </button>
      )}
      <button type="button" class="tenvo-update__close" aria-label={updateText(lang, 'dismissBanner')} onClick={onClose}>
        ×
      </button>
    </div>
  );
}

function ForcedDialog({ lang, state, version, onUpdate }: { lang: InterfaceLanguage; state: UpdateState; version: string; onUpdate: () => void }) {
  const downloading = state.status === 'downloading';
  const ready = state.status === 'ready' || state.status === 'restarting';
  const label = downloading
    ? updateText(lang, 'forcedDownloading', { n: state.progress })
    : ready
      ? updateText(lang, 'forcedRestart')
      : updateText(lang, 'forcedUpdateNow');
  return (
    <div class="tenvo-force-update-modal" role="alertdialog" aria-modal="true" aria-labelledby="tenvo-force-update-title">
      <div class="tenvo-force-update-modal__card">
        <h2 id="tenvo-force-update-title">{updateText(lang, 'forcedTitle')}</h2>
        <p>{updateText(lang, 'forcedBody', { version })}</p>
        {downloading && (
          <div class="tenvo-update__progress">
            <div class="tenvo-update__bar" aria-hidden="true">
              <div class="tenvo-update__fill" style={{ width: `${Math.max(5, state.progress)}%` }} />
            </div>
            <span>{state.progress}%</span>
          </div>
        )}
        {state.status === 'error' && <p class="tenvo-update__error">{updateErrorText(lang, state.errorMessage)}</p>}
        <button type="button" class="tenvo-update__action" disabled={downloading} onClick={onUpdate}>
          {label}
        </button>
      </div>
    </div>
  );
}
