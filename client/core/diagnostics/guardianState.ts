// What the diagnostics drawer and banner show, and the pure transitions that change it. Each
// transition answers the state it was given when nothing changes, so nobody is told.
import { DIAGNOSTICS_AREAS, type AreaStatus, type Diagnostic, type DiagnosticsArea, type GuardianContext, type Incident } from './guardianTypes';
import { PAGE_CONTRACTS, selectPageContract, type PageContract } from './pageContracts';

export const MAX_INCIDENTS = 40;

export interface GuardianState {
  readonly drawerOpen: boolean;
  readonly activeBanner: Incident | null;
  /** Newest first, at most 40. */
  readonly incidents: readonly Incident[];
  readonly autoHealedCount: number;
  readonly lastDiagnostic: Diagnostic | null;
  readonly isDiagnosing: boolean;
  readonly currentLang: string;
  readonly activePageContract: PageContract;
  readonly subsystems: Readonly<Record<DiagnosticsArea, AreaStatus>>;
}

export const allHealthy = (): Record<DiagnosticsArea, AreaStatus> =>
  Object.fromEntries(DIAGNOSTICS_AREAS.map((area) => [area, 'healthy'])) as Record<DiagnosticsArea, AreaStatus>;

export const initialGuardianState = (): GuardianState => ({
  drawerOpen: false,
  activeBanner: null,
  incidents: [],
  autoHealedCount: 0,
  lastDiagnostic: null,
  isDiagnosing: false,
  currentLang: 'ja',
  activePageContract: PAGE_CONTRACTS.home,
  subsystems: allHealthy(),
});

export function withArea(state: GuardianState, area: DiagnosticsArea, status: AreaStatus): GuardianState {
  if (!DIAGNOSTICS_AREAS.includes(area) || state.subsystems[area] === status) return state;
  return { ...state, subsystems: { ...state.subsystems, [area]: status } };
}

/** The incident in front of the log; its area takes its severity; it shows as the banner unless told not to. */
export function withIncident(state: GuardianState, incident: Incident, showBanner: boolean): GuardianState {
  return {
    ...withArea(state, incident.subsystem, incident.severity),
    incidents: [incident, ...state.incidents].slice(0, MAX_INCIDENTS),
    autoHealedCount: state.autoHealedCount + (incident.autoHealed ? 1 : 0),
    activeBanner: showBanner ? incident : state.activeBanner,
  };
}

/** The language (two letters, lower case; kept when the shell gives none) and page the shell is on. */
export function withContext(state: GuardianState, context: Partial<GuardianContext>): GuardianState {
  const lang = typeof context.currentLang === 'string' && context.currentLang ? context.currentLang.slice(0, 2).toLowerCase() : state.currentLang;
  const contract = selectPageContract(context);
  if (lang === state.currentLang && contract.id === state.activePageContract.id) return state;
  return { ...state, currentLang: lang, activePageContract: contract };
}

export const withDrawer = (state: GuardianState, open: boolean): GuardianState => (state.drawerOpen === open ? state : { ...state, drawerOpen: open });

export const withoutBanner = (state: GuardianState): GuardianState => (state.activeBanner ? { ...state, activeBanner: null } : state);

/** An empty log: no incidents, no banner, every area healthy. */
export const cleared = (state: GuardianState): GuardianState => ({ ...state, incidents: [], autoHealedCount: 0, activeBanner: null, subsystems: allHealthy() });

export const diagnosing = (state: GuardianState): GuardianState => (state.isDiagnosing ? state : { ...state, isDiagnosing: true });

export const diagnosed = (state: GuardianState, diagnostic: Diagnostic): GuardianState => ({ ...state, lastDiagnostic: diagnostic, isDiagnosing: false });
