import { useEffect, useRef, useState } from 'preact/hooks';
import { DEFAULT_LANGUAGE, isInterfaceLanguage, pickText, type InterfaceLanguage } from '../i18n/languages';
import { useMessagesArrival } from '../i18n/useMessages';
import { buildCopyReport, copyText } from './copyReport';
import { diagnosticsMessages } from './diagnosticsMessages';
import type { Guardian, GuardianState } from './guardian';
import { DIAGNOSTICS_AREAS, type GuardianContext, type HealHandlers, type Incident } from './guardianTypes';
import { useGuardianState } from './useGuardianState';
import './diagnostics.css';

export const BANNER_WITH_ACTION_MS = 13_000;
export const BANNER_MS = 8_500;
const COPIED_MS = 2_400;

export interface TenvoGuardianHUDProps {
  readonly guardian: Guardian;
  /** The shell's context snapshot, handed to the service whenever it changes. */
  readonly context?: Partial<GuardianContext>;
  readonly healHandlers?: HealHandlers;
  /** The update banner or what's-new note is showing: the banner sits lower. */
  readonly updateBannerVisible?: boolean;
}

const langOf = (state: GuardianState): InterfaceLanguage => (isInterfaceLanguage(state.currentLang) ? state.currentLang : DEFAULT_LANGUAGE);

function timeOfDay(iso: string): string {
  const date = new Date(iso);
  if (Number.isNaN(date.getTime())) return '--:--:--';
  const two = (n: number) => String(n).padStart(2, '0');
  return `${two(date.getHours())}:${two(date.getMinutes())}:${two(date.getSeconds())}`;
}

function Banner({ guardian, incident, lang, lowered }: { guardian: Guardian; incident: Incident; lang: InterfaceLanguage; lowered: boolean }) {
  const m = diagnosticsMessages(lang);
  useEffect(() => {
    const handle = setTimeout(() => {
      if (guardian.getSnapshot().activeBanner?.id === incident.id) guardian.dismissBanner();
    }, incident.onAction ? BANNER_WITH_ACTION_MS : BANNER_MS);
    return () => clearTimeout(handle);
  }, [guardian, incident]);
  const healed = incident.autoHealed;
  return (
    <div class={`tenvo-guardian-banner${lowered ? ' is-lowered' : ''}`} role="status" aria-live="polite" data-severity={incident.severity} data-code={incident.code}>
      <span class="tenvo-guardian-banner__icon" aria-hidden="true">
        {healed ? '🛡️' : '⚡'}
      </span>
      <div class="tenvo-guardian-banner__body">
        <div class="tenvo-guardian-banner__head">
          <span class="tenvo-guardian-badge" data-severity={incident.severity}>
            {healed ? m.badgeHealed : m.badgeGuide}
          </span>
          <span class="tenvo-guardian-banner__name">{m.guardianName}</span>
        </div>
        <p class="tenvo-guardian-banner__message">{pickText(incident.message, lang)}</p>
        <div class="tenvo-guardian-banner__actions">
          {incident.onAction && incident.actionLabel && (
            <button
              type="button"
              class="tenvo-guardian-button is-primary"
              onClick={() => {
                guardian.dismissBanner();
                try {
                  incident.onAction?.();
                } catch {
                  // the action's own failure is not the banner's
                }
              }}
            >
              {pickText(incident.actionLabel, lang)}
            </button>
          )}
          <button type="button" class="tenvo-guardian-button" onClick={() => guardian.openDrawer()}>
            {m.inspect}
          </button>
        </div>
      </div>
      <button type="button" class="tenvo-guardian-banner__close" aria-label={m.closeNotice} title={m.closeNotice} onClick={() => guardian.dismissBanner()}>
        ×
      </button>
    </div>
  );
}

const FOCUSABLE = 'button:not([disabled]), [href], input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

function Drawer({ guardian, state }: { guardian: Guardian; state: GuardianState }) {
  const lang = langOf(state);
  const m = diagnosticsMessages(lang);
  const panel = useRef<HTMLDivElement>(null);
  const closeButton = useRef<HTMLButtonElement>(null);
  const [copied, setCopied] = useState(false);

  useEffect(() => {
    const previous = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    closeButton.current?.focus();
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        guardian.closeDrawer();
        return;
      }
      if (event.key !== 'Tab' || !panel.current) return;
      // Focus stays inside the drawer while it is open.
      const items = [...panel.current.querySelectorAll<HTMLElement>(FOCUSABLE)];
      const first = items[0];
      const last = items[items.length - 1];
      if (!first || !last) return;
      if (event.shiftKey && document.activeElement === first) {
        event.preventDefault();
        last.focus();
      } else if (!event.shiftKey && document.activeElement === last) {
        event.preventDefault();
        first.focus();
      }
    };
    document.addEventListener('keydown', onKey);
    return () => {
      document.removeEventListener('keydown', onKey);
      if (previous?.isConnected) previous.focus();
    };
  }, [guardian]);

  useEffect(() => {
    if (!copied) return;
    const handle = setTimeout(() => setCopied(false), COPIED_MS);
    return () => clearTimeout(handle);
  }, [copied]);

  const contract = state.activePageContract;
  const copy = async () => {
    const ok = await copyText(document, buildCopyReport(state, new Date().toISOString()));
    if (ok) setCopied(true);
  };

  return (
    <div
      class="tenvo-guardian-backdrop"
      data-testid="tenvo-guardian-backdrop"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) guardian.closeDrawer();
      }}
    >
      <div ref={panel} id="tenvo-guardian-drawer" class="tenvo-guardian-drawer" role="dialog" aria-modal="true" aria-labelledby="tenvo-guardian-title">
        <header class="tenvo-guardian-drawer__header">
          <div>
            <h2 id="tenvo-guardian-title">{m.drawerTitle}</h2>
            <p class="tenvo-guardian-drawer__count">
              {m.badgeHealed}: {state.autoHealedCount}
            </p>
          </div>
          <button ref={closeButton} type="button" class="tenvo-guardian-button" onClick={() => guardian.closeDrawer()}>
            {m.close}
          </button>
        </header>

        <section class="tenvo-guardian-section">
          <h3>{m.pageGoalHeading}</h3>
          <p class="tenvo-guardian-contract__title">{pickText(contract.title, lang)}</p>
          <p class="tenvo-guardian-contract__goal">{pickText(contract.goal, lang)}</p>
          {contract.buttons.length > 0 && (
            <ul class="tenvo-guardian-contract__buttons">
              {contract.buttons.map((button) => (
                <li key={button.id}>
                  • {button.id}: {pickText(button.intent, lang)}
                </li>
              ))}
            </ul>
          )}
        </section>

        <section class="tenvo-guardian-section">
          <h3>{m.healthHeading}</h3>
          <div class="tenvo-guardian-health">
            {DIAGNOSTICS_AREAS.map((area) => (
              <div key={area} class="tenvo-guardian-health__item" data-area={area} data-status={state.subsystems[area]}>
                <span class="tenvo-guardian-health__dot" aria-hidden="true" />
                <span>{m.areas[area]}</span>
                <span class="tenvo-guardian-health__status">{m.statuses[state.subsystems[area]]}</span>
              </div>
            ))}
          </div>
        </section>

        <section class="tenvo-guardian-section">
          <button type="button" class="tenvo-guardian-button is-primary is-wide" disabled={state.isDiagnosing} onClick={() => void guardian.runFullSystemDiagnostic()}>
            {state.isDiagnosing ? m.scanning : m.runCheck}
          </button>
          {state.lastDiagnostic && (
            <ul class="tenvo-guardian-checks">
              {state.lastDiagnostic.checks.map((check) => (
                <li key={check.id} data-ok={check.ok ? 'true' : 'false'}>
                  {check.ok ? '✅' : '⚠️'} {pickText(check.label, lang)}
                </li>
              ))}
            </ul>
          )}
        </section>

        <section class="tenvo-guardian-section">
          <div class="tenvo-guardian-log__head">
            <h3>
              {m.logHeading} ({state.incidents.length})
            </h3>
            <div>
              <button type="button" class="tenvo-guardian-button" onClick={() => void copy()}>
                {copied ? m.copied : m.copyReport}
              </button>
              {state.incidents.length > 0 && (
                <button type="button" class="tenvo-guardian-button" onClick={() => guardian.clearIncidents()}>
                  {m.clearLog}
                </button>
              )}
            </div>
          </div>
          {state.incidents.length === 0 ? (
            <p class="tenvo-guardian-log__empty">✓ {m.emptyLog}</p>
          ) : (
            <ul class="tenvo-guardian-log">
              {state.incidents.map((incident) => (
                <li key={incident.id} data-code={incident.code}>
                  <span class="tenvo-guardian-badge" data-severity={incident.severity}>
                    {incident.autoHealed ? m.badgeHealed : m.statuses[incident.severity === 'healed' ? 'healed' : incident.severity]}
                  </span>{' '}
                  <time dateTime={incident.at}>{timeOfDay(incident.at)}</time> <code>{incident.code}</code>
                  <p>{pickText(incident.message, lang)}</p>
                </li>
              ))}
            </ul>
          )}
        </section>
      </div>
    </div>
  );
}

/** The diagnostics banner and drawer; always mounted. */
export function TenvoGuardianHUD({ guardian, context, healHandlers, updateBannerVisible = false }: TenvoGuardianHUDProps) {
  const state = useGuardianState(guardian);
  useMessagesArrival();
  useEffect(() => {
    if (context) guardian.syncContext(context, healHandlers);
  }, [guardian, context, healHandlers]);
  const lang = langOf(state);
  return (
    <>
      {state.activeBanner && !state.drawerOpen && <Banner key={state.activeBanner.id} guardian={guardian} incident={state.activeBanner} lang={lang} lowered={updateBannerVisible} />}
      {state.drawerOpen && <Drawer guardian={guardian} state={state} />}
    </>
  );
}
