// The page's one diagnostics service, wired to the real window, storage, clock and network.
import { createBundleReloader, reloadAfterFailedPreload, watchPreloadFailures } from './moduleLoadFailure';
import { buildConfig, buildId } from '../buildConfig';
import { API_BASE, freeTransientStorageQuota, HOST_KIND, PLATFORM_NAME, scanAndHealStorage } from '../runtime';
import { localStore, sessionStore } from '../storage/safeStorage';
import { currentHost } from '../store/host';
import { CLIENT_VERSION } from '../env/compareVersions';
import { isBusyForReload } from '../env/idle';
import { createErrorReporter, keepaliveSend } from './errorReport';
import { createGuardian, type Guardian, type GuardianState } from './guardian';
import { recentIncidents } from './incident';
import { useGuardianState } from './useGuardianState';

const hasWindow = typeof window !== 'undefined';

const bundleReloader = createBundleReloader({
  store: sessionStore,
  now: () => Date.now(),
  reload: () => window.location.reload(),
  buildId,
  // The desktop shell's modules are part of the executable: reloading cannot fetch them anew.
  automaticReloads: HOST_KIND !== 'desktop',
});

export const guardian: Guardian = createGuardian({
  ...currentHost(),
  localStore,
  sessionStore,
  reloader: bundleReloader,
  apiBaseUrl: API_BASE,
  fetch: (url, init) => globalThis.fetch(url, init),
  countEnabledButtons: () => (typeof document === 'undefined' ? 0 : document.querySelectorAll('button:not([disabled])').length),
});

// The storage helpers' repair scan reports what it repaired here, with the keys it repaired.
guardian.installStorageRepair({
  scanAndHealStorage: () =>
    scanAndHealStorage({
      report: (incident) => void guardian.recordIncident(incident),
      markHealthy: () => guardian.setSubsystemStatus('storage', 'healthy'),
    }),
  freeTransientStorageQuota,
});

const errorReporter = createErrorReporter({
  reportAddress: buildConfig.errorReportUrl,
  release: CLIENT_VERSION,
  runtimePlatform: PLATFORM_NAME,
  now: () => Date.now(),
  randomUUID: () => globalThis.crypto.randomUUID(),
  send: keepaliveSend((input, init) => globalThis.fetch(input, init)),
});

export const reloadForFreshBundle = (force = false): boolean => guardian.reloadForFreshBundle(force);
export const repairLocalState = (): void => guardian.repairLocalState();
export const handleRenderCrash = (error: unknown, boundary?: string) => guardian.handleRenderCrash(error, boundary);
/** Sends a redacted report to the error tracker; false when none is configured or it was not sent. */
export const reportError = (error: unknown, extra?: Record<string, unknown>): boolean => errorReporter.reportError(error, extra);

let started = false;

/** Starts the service once per page: listeners, the silent repair scan, error reports when configured. */
export function startDiagnostics(): void {
  if (started || !hasWindow) return;
  started = true;
  const earlier = [...recentIncidents()].reverse();
  guardian.start(window);
  // What the request pipeline reported before the service ran, kept in the log without a banner.
  for (const incident of earlier) {
    guardian.recordIncident({ ...incident, onAction: incident.action, showBanner: false });
  }
  errorReporter.install(window);
  watchPreloadFailures(window, bundleReloader, busyForReload);
}

const noActivity = { lastActivityAt: () => null, stop: () => undefined };
const busyForReload = () => typeof document === 'undefined' || isBusyForReload({ doc: document, tracker: noActivity, now: () => Date.now() });

/**
 * A screen module fetched ahead of time failed: when its file is gone (a newer build), the page
 * reloads once through the shared throttle, unless that would cut off a call, a recording or
 * unsaved work. Answers whether it reloaded.
 */
export const reloadAfterFailedScreenPreload = (error: unknown): boolean => reloadAfterFailedPreload(error, bundleReloader, busyForReload);

/** The service's state, re-rendering on every change; starts the service on first use. */
export function useGuardian(): GuardianState {
  startDiagnostics();
  return useGuardianState(guardian);
}
