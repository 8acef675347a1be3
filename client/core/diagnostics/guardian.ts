import type { BundleReloader } from './moduleLoadFailure';
import { INTERFACE_LANGUAGES, type InterfaceLanguage, type LocalizedText } from '../i18n/languages';
import { incidentText } from './incidentMessages';
import { fieldLabel, fieldProblem, guidanceMessage, guideToField, GUIDANCE_INTERVAL_MS, isFormField } from './formGuidance';
import {
  DIAGNOSTICS_AREAS,
  type AreaStatus,
  type Diagnostic,
  type DiagnosticCheck,
  type DiagnosticsArea,
  type GuardianContext,
  type HealHandlers,
  type Incident,
  type IncidentInput,
  type StorageRepair,
} from './guardianTypes';
import { SCREEN_RESTORE_SESSION_KEYS } from '../storage/transientCache';
import { setIncidentSink, setRenderCrashHandler, type IncidentReport } from './incident';
import { findViolations } from './invariants';
import { selectPageContract, PAGE_CONTRACTS, type PageContract } from './pageContracts';
import { describeFailure, isStaleBundleError, triageFailure } from './triage';

export const DEDUPE_WINDOW_MS = 4_500;
export const MAX_INCIDENTS = 40;
export const MAX_DETAIL = 400;
export const API_CHECK_TIMEOUT_MS = 4_500;
export const LEGACY_INCIDENTS_KEY = 'tenvo_guardian_incidents_v1';
export const STORAGE_PROBE_KEY = '__tenvo_guardian_probe__';
export const OPEN_GUARDIAN_EVENT = 'tenvo:open-guardian';

export interface GuardianState {
  readonly drawerOpen: boolean;
  readonly activeBanner: Incident | null;
  readonly incidents: readonly Incident[];
  readonly autoHealedCount: number;
  readonly lastDiagnostic: Diagnostic | null;
  readonly isDiagnosing: boolean;
  readonly currentLang: string;
  readonly activePageContract: PageContract;
  readonly subsystems: Readonly<Record<DiagnosticsArea, AreaStatus>>;
  readonly contextSnapshot: Partial<GuardianContext> | null;
}

interface StoreLike {
  read(key: string): string | null;
  write(key: string, value: string): boolean;
  remove(key: string): void;
}

export interface GuardianDeps {
  readonly now: () => number;
  readonly random?: () => number;
  readonly localStore: StoreLike;
  readonly sessionStore: StoreLike;
  readonly reloader: BundleReloader;
  readonly apiBaseUrl: string;
  readonly fetch?: (url: string, init: RequestInit) => Promise<{ status: number; ok: boolean }>;
  readonly setTimeout: (fn: () => void, ms: number) => unknown;
  readonly clearTimeout: (handle: unknown) => void;
  /** Counts the enabled buttons on the page, for the full check. */
  readonly countEnabledButtons?: () => number;
  readonly storageRepair?: StorageRepair;
}

export interface Guardian {
  subscribe(listener: (state: GuardianState) => void): () => void;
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

const allHealthy = (): Record<DiagnosticsArea, AreaStatus> =>
  Object.fromEntries(DIAGNOSTICS_AREAS.map((area) => [area, 'healthy'])) as Record<DiagnosticsArea, AreaStatus>;

function asLocalized(message: LocalizedText | string | undefined, fallback: LocalizedText): LocalizedText {
  if (typeof message === 'string') {
    const out = {} as Record<InterfaceLanguage, string>;
    for (const lang of INTERFACE_LANGUAGES) out[lang] = message;
    return out;
  }
  if (message && typeof message === 'object') {
    const out = {} as Record<InterfaceLanguage, string>;
    for (const lang of INTERFACE_LANGUAGES) {
      const text = message[lang];
      out[lang] = typeof text === 'string' ? text : message.en || message.ja || '';
    }
    return out;
  }
  return fallback;
}

/** A detail of at most 400 characters from any value; never throws. */
export function detailText(detail: unknown): string {
  let text: string;
  try {
    if (typeof detail === 'string') text = detail;
    else if (detail === undefined || detail === null) text = '';
    else if (detail instanceof Error) text = `${detail.name}: ${detail.message}`;
    else text = JSON.stringify(detail) ?? String(detail);
  } catch {
    try {
      text = String(detail);
    } catch {
      text = '[unreadable]';
    }
  }
  return text.length > MAX_DETAIL ? text.slice(0, MAX_DETAIL) : text;
}

const GENERIC_NOTICE = incidentText('guardianName');

function randomId(random: () => number): string {
  let out = '';
  for (let i = 0; i < 5; i += 1) out += Math.floor(random() * 36).toString(36);
  return out;
}

export function fingerprintOf(input: IncidentInput): string {
  if (input.dedupeKey) return input.dedupeKey;
  const message = input.message;
  const text = typeof message === 'string' ? message : message ? message.en || message.uz || '' : '';
  return [String(input.code ?? 'GUARDIAN_NOTICE').toUpperCase(), input.subsystem ?? 'runtime', text].join(':');
}

export function createGuardian(deps: GuardianDeps): Guardian {
  const random = deps.random ?? Math.random;
  let repair: StorageRepair | null = deps.storageRepair ?? null;
  let handlers: HealHandlers = {};
  let started = false;
  let lastGuidedAt = -Infinity;
  let storageReports = 0;
  const lastSeen = new Map<string, number>();
  const listeners = new Set<(state: GuardianState) => void>();
  let state: GuardianState = {
    drawerOpen: false,
    activeBanner: null,
    incidents: [],
    autoHealedCount: 0,
    lastDiagnostic: null,
    isDiagnosing: false,
    currentLang: 'ja',
    activePageContract: PAGE_CONTRACTS.home,
    subsystems: allHealthy(),
    contextSnapshot: null,
  };

  const set = (change: Partial<GuardianState>) => {
    state = { ...state, ...change };
    for (const listener of [...listeners]) {
      try {
        listener(state);
      } catch {
        // one failing subscriber does not stop the others
      }
    }
  };
  const setArea = (area: DiagnosticsArea, status: AreaStatus): Record<DiagnosticsArea, AreaStatus> => ({ ...state.subsystems, [area]: status });

  function record(input: IncidentInput): Incident | null {
    const at = deps.now();
    const fingerprint = fingerprintOf(input);
    const previous = lastSeen.get(fingerprint);
    if (previous !== undefined && at - previous >= 0 && at - previous < DEDUPE_WINDOW_MS) return null;
    lastSeen.set(fingerprint, at);
    if (lastSeen.size > 200) lastSeen.delete(lastSeen.keys().next().value as string);

    const autoHealed = input.autoHealed === true || input.severity === 'healed';
    const subsystem: DiagnosticsArea = input.subsystem && DIAGNOSTICS_AREAS.includes(input.subsystem) ? input.subsystem : 'runtime';
    const severity = autoHealed ? 'healed' : input.severity === 'error' ? 'error' : 'warning';
    const incident: Incident = {
      id: `gd_${at}_${randomId(random)}`,
      at: new Date(at).toISOString(),
      timestamp: at,
      code: String(input.code || 'GUARDIAN_NOTICE').toUpperCase(),
      subsystem,
      severity,
      autoHealed,
      pageId: state.activePageContract.id,
      message: asLocalized(input.message, GENERIC_NOTICE),
      detail: detailText(input.detail),
      ...(input.actionLabel ? { actionLabel: input.actionLabel } : {}),
      ...(input.onAction ? { onAction: input.onAction } : {}),
    };
    set({
      incidents: [incident, ...state.incidents].slice(0, MAX_INCIDENTS),
      autoHealedCount: state.autoHealedCount + (autoHealed ? 1 : 0),
      subsystems: setArea(subsystem, severity),
      activeBanner: input.showBanner === false ? state.activeBanner : incident,
    });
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
    } else if (healed === 0 && state.subsystems.storage !== 'healthy') {
      set({ subsystems: setArea('storage', 'healthy') });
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
    const violations = findViolations(state.contextSnapshot ?? {});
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
    if (violations.length === 0 && state.subsystems.invariants !== 'healthy') set({ subsystems: setArea('invariants', 'healthy') });
    return { issues: violations.length, healed };
  }

  function syncContext(context: Partial<GuardianContext>, next?: HealHandlers): void {
    try {
      if (next) handlers = next;
      const lang = typeof context.currentLang === 'string' && context.currentLang ? context.currentLang.slice(0, 2).toLowerCase() : state.currentLang;
      const contract = selectPageContract(context);
      const changed = lang !== state.currentLang || contract.id !== state.activePageContract.id;
      // Kept without notifying; an incident or the change below notifies.
      state = { ...state, contextSnapshot: context, currentLang: lang, activePageContract: contract };
      const before = state;
      healViolations();
      if (changed && state === before) set({});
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

  async function checkApi(base: string): Promise<{ ok: boolean; detail: string }> {
    const fetcher = deps.fetch;
    if (!fetcher) return { ok: false, detail: 'Offline / CORS' };
    const controller = typeof AbortController === 'undefined' ? null : new AbortController();
    let timedOut = false;
    let timer: unknown = null;
    const timeout = new Promise<'timeout'>((resolve) => {
      timer = deps.setTimeout(() => {
        timedOut = true;
        controller?.abort();
        resolve('timeout');
      }, API_CHECK_TIMEOUT_MS);
    });
    try {
      const answer = await Promise.race([
        fetcher(`${base.replace(/\/+$/, '')}/api/app-config`, { method: 'GET', headers: { Accept: 'application/json' }, ...(controller ? { signal: controller.signal } : {}) }),
        timeout,
      ]);
      if (answer === 'timeout') return { ok: false, detail: 'Timeout' };
      const reachable = answer.ok || answer.status === 304 || answer.status === 404;
      return { ok: reachable, detail: `HTTP ${answer.status}` };
    } catch {
      return { ok: false, detail: timedOut ? 'Timeout' : 'Offline / CORS' };
    } finally {
      deps.clearTimeout(timer);
    }
  }

  async function runFullSystemDiagnostic(options: { apiBaseUrl?: string } = {}): Promise<Diagnostic> {
    set({ isDiagnosing: true });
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

      const contract = state.activePageContract;
      const buttons = countButtons();
      checks.push({ id: 'page_buttons', ok: true, healed: 0, label: incidentText('checkButtons', { title: contract.title, count: buttons }) });

      const invariants = healViolations();
      checks.push({
        id: 'invariants',
        ok: invariants.issues === 0 || invariants.healed === invariants.issues,
        healed: invariants.healed,
        label: incidentText('checkInvariants', { issues: invariants.issues, healed: invariants.healed }),
      });

      const api = await checkApi(options.apiBaseUrl ?? deps.apiBaseUrl);
      set({ subsystems: setArea('api', api.ok ? 'healthy' : 'warning') });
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
    set({ lastDiagnostic: diagnostic, isDiagnosing: false });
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

  const openDrawer = () => {
    if (!state.drawerOpen) set({ drawerOpen: true });
  };
  const closeDrawer = () => {
    if (state.drawerOpen) set({ drawerOpen: false });
  };
  const toggleDrawer = () => set({ drawerOpen: !state.drawerOpen });

  return {
    subscribe(listener) {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
    getSnapshot: () => state,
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
    dismissBanner: () => {
      if (state.activeBanner) set({ activeBanner: null });
    },
    clearIncidents() {
      try {
        deps.localStore.remove(LEGACY_INCIDENTS_KEY);
      } catch {
        // nothing to remove
      }
      lastSeen.clear();
      set({ incidents: [], autoHealedCount: 0, activeBanner: null, subsystems: allHealthy() });
    },
    setSubsystemStatus(area, status) {
      if (DIAGNOSTICS_AREAS.includes(area)) set({ subsystems: setArea(area, status) });
    },
    reloadForFreshBundle,
    repairLocalState,
    handleRenderCrash,
    handleFailure,
  };
}

