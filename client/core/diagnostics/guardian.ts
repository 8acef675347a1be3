// The diagnostics service: the effects around the guardian's state (guardianState.ts) — storage
// repair, reloads, the shell's heal handlers, the API check and the window's listeners.
import type { BundleReloader } from './moduleLoadFailure';
import { createStore, type Readable } from '../store/createStore';
import type { Host } from '../store/host';
import { incidentText } from './incidentMessages';
import { fieldLabel, fieldProblem, guidanceMessage, guideToField, GUIDANCE_INTERVAL_MS, isFormField } from './formGuidance';
import type { AreaStatus, Diagnostic, DiagnosticCheck, DiagnosticsArea, GuardianContext, HealHandlers, Incident, IncidentInput, StorageRepair } from './guardianTypes';
import { SCREEN_RESTORE_SESSION_KEYS } from '../storage/transientCache';
import { checkApiReachable, type ReachabilityFetch } from './apiReachability';
import {
  cleared,
  diagnosed,
  diagnosing,
  initialGuardianState,
  withArea,
  withContext,
  withDrawer,
  withIncident,
  withoutBanner,
  type GuardianState,
} from './guardianState';
import { setIncidentSink, setRenderCrashHandler, type IncidentReport } from './incident';
import { detailText, fingerprintOf, incidentFrom, randomId } from './incidentRecord';
import { findViolations } from './invariants';
import { createRepeatFilter } from './repeatFilter';
import { describeFailure, isStaleBundleError, triageFailure } from './triage';

export { API_CHECK_TIMEOUT_MS } from './apiReachability';
export { MAX_INCIDENTS, type GuardianState } from './guardianState';
export { MAX_DETAIL, detailText, fingerprintOf } from './incidentRecord';
export { DEDUPE_WINDOW_MS } from './repeatFilter';

export const LEGACY_INCIDENTS_KEY = 'tenvo_guardian_incidents_v1';
export const STORAGE_PROBE_KEY = '__tenvo_guardian_probe__';
export const OPEN_GUARDIAN_EVENT = 'tenvo:open-guardian';

interface StoreLike {
  read(key: string): string | null;
  write(key: string, value: string): boolean;
  remove(key: string): void;
}

export interface GuardianDeps extends Pick<Host, 'now' | 'setTimeout' | 'clearTimeout'> {
  readonly random?: () => number;
  readonly localStore: StoreLike;
  readonly sessionStore: StoreLike;
  readonly reloader: BundleReloader;
  readonly apiBaseUrl: string;
  readonly fetch?: ReachabilityFetch;
  /** Counts the enabled buttons on the page, for the full check. */
  readonly countEnabledButtons?: () => number;
  readonly storageRepair?: StorageRepair;
}

export interface Guardian extends Readable<GuardianState> {
  /** The same as `get()`. */
  getSnapshot(): GuardianState;
  recordIncident(input: IncidentInput): Incident | null;
  scanAndHealStorage(options?: { silentIfClean?: boolean }): { checked: number; healed: number };
  freeTransientStorageQuota(): number;
  /** The storage helpers install the repair scan and the cache release here. */
  installStorageRepair(repair: StorageRepair): void;
  start(win?: Window): void;
  handleStaleChunkDetected(detail?: unknown): void;
  syncContext(context: Partial<GuardianContext>, handlers?: HealHandlers): void;
  runFullSystemDiagnostic(options?: { apiBaseUrl?: string }): Promise<Diagnostic>;
  openDrawer(): void;
  closeDrawer(): void;
  toggleDrawer(): void;
  dismissBanner(): void;
  clearIncidents(): void;
  setSubsystemStatus(area: DiagnosticsArea, status: AreaStatus): void;
  reloadForFreshBundle(force?: boolean): boolean;
  repairLocalState(): void;
  handleRenderCrash(error: unknown, boundary?: string): { isChunkError: boolean };
  /** Triage of an uncaught error or an unhandled rejection, as the window listeners do it. */
  handleFailure(error: unknown, kind: 'error' | 'rejection', fallbackMessage?: unknown): void;
}

const GENERIC_NOTICE = incidentText('guardianName');

export function createGuardian(deps: GuardianDeps): Guardian {
  const random = deps.random ?? Math.random;
  let repair: StorageRepair | null = deps.storageRepair ?? null;
  let handlers: HealHandlers = {};
  let started = false;
  let lastGuidedAt = -Infinity;
  let storageReports = 0;
  /** What the shell reported last: the invariants are checked against it. */
  let context: Partial<GuardianContext> = {};
  const repeats = createRepeatFilter();
  const store = createStore(initialGuardianState(), { name: 'guardian' });
  const setArea = (area: DiagnosticsArea, status: AreaStatus) => store.update((state) => withArea(state, area, status));

  function record(input: IncidentInput): Incident | null {
    const at = deps.now();
    if (repeats.isRepeat(fingerprintOf(input), at)) return null;
    const stamp = { id: `gd_${at}_${randomId(random)}`, at, pageId: store.get().activePageContract.id, fallbackMessage: GENERIC_NOTICE };
    const incident = incidentFrom(input, stamp);
    store.update((state) => withIncident(state, incident, input.showBanner !== false));
    return incident;
  }

  function recordIncident(input: IncidentInput): Incident | null {
    if (input?.code === 'STORAGE_CORRUPTION_HEALED') storageReports += 1;
    try {
      return record(input);
    } catch {
      return null;
    }
  }

  function scanAndHealStorage(options: { silentIfClean?: boolean } = {}): { checked: number; healed: number } {
    let result = { checked: 0, healed: 0 };
    const reportsBefore = storageReports;
    try {
      if (repair) result = repair.scanAndHealStorage({ silentIfClean: options.silentIfClean ?? true });
    } catch {
      return result;
    }
    const checked = Number.isFinite(result?.checked) ? result.checked : 0;
    const healed = Number.isFinite(result?.healed) ? result.healed : 0;
    // A scan that reported its repair itself (with the keys it repaired) is not reported twice.
    if (healed > 0 && storageReports === reportsBefore) {
      recordIncident({
        code: 'STORAGE_CORRUPTION_HEALED',
        subsystem: 'storage',
        autoHealed: true,
        message: incidentText('storageCorruption', { n: healed }),
      });
    } else if (healed === 0) {
      setArea('storage', 'healthy');
    }
    return { checked, healed };
  }

  function freeTransientStorageQuota(): number {
    try {
      const n = repair ? repair.freeTransientStorageQuota() : 0;
      return Number.isFinite(n) ? n : 0;
    } catch {
      return 0;
    }
  }

  const reloadForFreshBundle = (force = false): boolean => {
    try {
      return deps.reloader.reloadForFreshBundle(force);
    } catch {
      return false;
    }
  };

  function handleStaleChunkDetected(detail?: unknown): void {
    recordIncident({
      code: 'STALE_CHUNK_DETECTED',
      subsystem: 'runtime',
      severity: 'warning',
      message: incidentText('staleChunk'),
      detail,
      actionLabel: incidentText('reloadLatest'),
      onAction: () => void reloadForFreshBundle(true),
    });
  }

  function handleFailure(error: unknown, kind: 'error' | 'rejection', fallbackMessage?: unknown): void {
    try {
      const failure = describeFailure(error, fallbackMessage);
      switch (triageFailure(failure, kind)) {
        case 'stale-bundle':
          handleStaleChunkDetected(failure.message);
          return;
        case 'quota': {
          const n = freeTransientStorageQuota();
          recordIncident({
            code: 'STORAGE_QUOTA_HEALED',
            subsystem: 'storage',
            autoHealed: true,
            message: incidentText(kind === 'error' ? 'quotaFromError' : 'quotaFromRejection', { n }),
            detail: failure.message,
          });
          return;
        }
        case 'runtime':
          recordIncident({
            code: 'RUNTIME_ERROR',
            subsystem: 'runtime',
            severity: 'error',
            message: incidentText('runtimeError'),
            detail: failure.message,
            showBanner: false,
          });
          return;
        default:
          return;
      }
    } catch {
      // triage never throws into the page's error handlers
    }
  }

  function healViolations(): { issues: number; healed: number } {
    const violations = findViolations(context);
    let healed = 0;
    for (const violation of violations) {
      let ran = false;
      try {
        ran = violation.heal(handlers);
      } catch (error) {
        recordIncident({
          code: `${violation.code}_HEAL_FAILED`,
          subsystem: 'invariants',
          severity: 'error',
          message: violation.message,
          detail: describeFailure(error).message || detailText(error),
        });
        continue;
      }
      if (ran) {
        healed += 1;
        recordIncident({ code: violation.code, subsystem: 'invariants', autoHealed: true, message: violation.message, detail: violation.detail });
      } else {
        recordIncident({ code: violation.code, subsystem: 'invariants', severity: violation.severity, message: violation.message, detail: violation.detail, showBanner: false });
      }
    }
    if (violations.length === 0) setArea('invariants', 'healthy');
    return { issues: violations.length, healed };
  }

  function syncContext(next: Partial<GuardianContext>, nextHandlers?: HealHandlers): void {
    try {
      if (nextHandlers) handlers = nextHandlers;
      context = next;
      // Screens hear of a new page or language; the same page again tells nobody.
      store.update((state) => withContext(state, next));
      healViolations();
    } catch {
      // a sync that fails leaves the previous state
    }
  }

  function countButtons(): number {
    try {
      return deps.countEnabledButtons?.() ?? 0;
    } catch {
      return 0;
    }
  }

  async function runFullSystemDiagnostic(options: { apiBaseUrl?: string } = {}): Promise<Diagnostic> {
    store.update(diagnosing);
    const checks: DiagnosticCheck[] = [];
    try {
      const scan = scanAndHealStorage({ silentIfClean: true });
      let probeOk = false;
      try {
        probeOk = deps.localStore.write(STORAGE_PROBE_KEY, 'ok') && deps.localStore.read(STORAGE_PROBE_KEY) === 'ok';
      } finally {
        deps.localStore.remove(STORAGE_PROBE_KEY);
      }
      checks.push({ id: 'storage', ok: probeOk, healed: scan.healed, label: incidentText('checkStorage', { checked: scan.checked, repaired: scan.healed }) });

      const contract = store.get().activePageContract;
      const buttons = countButtons();
      checks.push({ id: 'page_buttons', ok: true, healed: 0, label: incidentText('checkButtons', { title: contract.title, count: buttons }) });

      const invariants = healViolations();
      checks.push({
        id: 'invariants',
        ok: invariants.issues === 0 || invariants.healed === invariants.issues,
        healed: invariants.healed,
        label: incidentText('checkInvariants', { issues: invariants.issues, healed: invariants.healed }),
      });

      const api = await checkApiReachable(deps.fetch, options.apiBaseUrl ?? deps.apiBaseUrl, deps);
      setArea('api', api.ok ? 'healthy' : 'warning');
      checks.push({ id: 'api_gateway', ok: api.ok, healed: 0, label: incidentText(api.ok ? 'checkApiReachable' : 'checkApiUnreachable', { detail: api.detail }) });
    } catch {
      // a step that failed leaves the checks found so far
    }
    const diagnostic: Diagnostic = {
      ranAt: new Date(deps.now()).toISOString(),
      allHealthy: checks.length === 4 && checks.every((check) => check.ok),
      totalHealed: checks.reduce((sum, check) => sum + check.healed, 0),
      checks,
    };
    store.update((state) => diagnosed(state, diagnostic));
    return diagnostic;
  }

  function repairLocalState(): void {
    scanAndHealStorage({ silentIfClean: true });
    freeTransientStorageQuota();
    for (const key of SCREEN_RESTORE_SESSION_KEYS) {
      try {
        deps.sessionStore.remove(key);
      } catch {
        // a failing store has nothing to drop
      }
    }
  }

  function handleRenderCrash(error: unknown, boundary = 'ErrorBoundary'): { isChunkError: boolean } {
    const failure = describeFailure(error);
    if (isStaleBundleError(failure.message) || isStaleBundleError(failure.name)) {
      handleStaleChunkDetected(failure.message);
      return { isChunkError: true };
    }
    scanAndHealStorage({ silentIfClean: true });
    recordIncident({
      code: 'UI_RENDER_CRASH_CAUGHT',
      subsystem: 'runtime',
      severity: 'error',
      message: incidentText('renderCrash'),
      detail: `${boundary}: ${failure.message}`,
      showBanner: false,
    });
    return { isChunkError: false };
  }

  function fromPipeline(report: IncidentReport): void {
    recordIncident({
      code: report.code,
      subsystem: report.subsystem,
      severity: report.severity,
      ...(report.autoHealed ? { autoHealed: true } : {}),
      message: report.message,
      detail: report.detail,
      showBanner: report.showBanner,
      ...(report.dedupeKey ? { dedupeKey: report.dedupeKey } : {}),
      ...(report.actionLabel ? { actionLabel: report.actionLabel } : {}),
      ...(report.action ? { onAction: report.action } : {}),
    });
  }

  function start(win?: Window): void {
    if (started) return;
    started = true;
    setIncidentSink(fromPipeline);
    setRenderCrashHandler((error, boundary) => void handleRenderCrash(error, boundary));
    scanAndHealStorage({ silentIfClean: true });
    if (!win) return;
    win.addEventListener(
      'invalid',
      (event) => {
        try {
          const field = event.target;
          if (!isFormField(field)) return;
          const at = deps.now();
          if (at - lastGuidedAt < GUIDANCE_INTERVAL_MS) return;
          lastGuidedAt = at;
          const label = fieldLabel(field);
          const minLength = 'minLength' in field ? field.minLength : -1;
          guideToField(field, deps.setTimeout);
          recordIncident({
            code: 'FORM_VALIDATION_GUIDED',
            subsystem: 'forms',
            autoHealed: true,
            message: guidanceMessage(fieldProblem(field), label, minLength),
            detail: `${field.tagName.toLowerCase()}[name=${field.name || ''}]`,
            dedupeKey: `FORM_INVALID:${label || field.name || field.type || 'field'}`,
          });
        } catch {
          // guidance is a courtesy; the form's own message still shows
        }
      },
      true,
    );
    win.addEventListener('error', (event) => {
      // A resource that failed to load also reaches here, without a message.
      if (!(event instanceof ErrorEvent)) return;
      handleFailure(event.error, 'error', event.message);
    });
    win.addEventListener('unhandledrejection', (event) => handleFailure(event.reason, 'rejection'));
    win.addEventListener('keydown', (event) => {
      if ((event.ctrlKey || event.metaKey) && event.shiftKey && !event.altKey && (event.key === 'G' || event.key === 'g' || event.code === 'KeyG')) {
        event.preventDefault();
        toggleDrawer();
      }
    });
    win.addEventListener(OPEN_GUARDIAN_EVENT, () => openDrawer());
  }

  const openDrawer = () => store.update((state) => withDrawer(state, true));
  const closeDrawer = () => store.update((state) => withDrawer(state, false));
  const toggleDrawer = () => store.update((state) => withDrawer(state, !state.drawerOpen));

  return {
    get: store.get,
    getSnapshot: store.get,
    subscribe: store.subscribe,
    recordIncident,
    scanAndHealStorage,
    freeTransientStorageQuota,
    installStorageRepair(next) {
      repair = next;
    },
    start,
    handleStaleChunkDetected,
    syncContext,
    runFullSystemDiagnostic,
    openDrawer,
    closeDrawer,
    toggleDrawer,
    dismissBanner: () => store.update(withoutBanner),
    clearIncidents() {
      try {
        deps.localStore.remove(LEGACY_INCIDENTS_KEY);
      } catch {
        // nothing to remove
      }
      repeats.clear();
      store.update(cleared);
    },
    setSubsystemStatus: setArea,
    reloadForFreshBundle,
    repairLocalState,
    handleRenderCrash,
    handleFailure,
  };
}

