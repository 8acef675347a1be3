import type { LocalizedText } from '../i18n/languages';

export type DiagnosticsArea = 'storage' | 'auth' | 'api' | 'forms' | 'invariants' | 'runtime';
export const DIAGNOSTICS_AREAS: readonly DiagnosticsArea[] = ['storage', 'auth', 'api', 'forms', 'invariants', 'runtime'];
export type AreaStatus = 'healthy' | 'healed' | 'warning' | 'error';
export type IncidentSeverity = 'healed' | 'warning' | 'error';

export interface Incident {
  readonly id: string;
  readonly at: string;
  readonly timestamp: number;
  readonly code: string;
  readonly subsystem: DiagnosticsArea;
  readonly severity: IncidentSeverity;
  readonly autoHealed: boolean;
  readonly pageId: string;
  readonly message: LocalizedText;
  readonly detail: string;
  readonly actionLabel?: LocalizedText;
  readonly onAction?: () => void;
}

/** What a caller hands to `recordIncident`; everything but the code may be left out. */
export interface IncidentInput {
  readonly code?: string;
  readonly subsystem?: DiagnosticsArea;
  readonly severity?: 'warning' | 'error' | 'healed';
  readonly autoHealed?: boolean;
  /** A plain text is used for every language. */
  readonly message?: LocalizedText | string;
  readonly detail?: unknown;
  readonly actionLabel?: LocalizedText;
  readonly onAction?: () => void;
  /** Default true. */
  readonly showBanner?: boolean;
  readonly dedupeKey?: string;
}

/** The application state the shell hands in whenever it changes. */
export interface GuardianContext {
  readonly langSelected: boolean;
  readonly userRole: string | null | undefined;
  readonly authStep: string | null | undefined;
  readonly activeTab: string | null | undefined;
  readonly profileActivePage: string | null | undefined;
  readonly showJDMNavigation: boolean;
  readonly selectedJob: unknown;
  /** The frame's open overlays, by id. */
  readonly openOverlays?: readonly string[];
  readonly authUser: unknown;
  readonly profileData: unknown;
  readonly applications: unknown;
  readonly schoolApplications: unknown;
  readonly currentLang: string | null | undefined;
}

export interface HealHandlers {
  readonly healInvalidActiveTab?: (tab: string) => void;
  readonly healInvalidRole?: (role: string) => void;
  readonly healAuthProfileSync?: () => void;
  readonly healMalformedApplications?: () => void;
}

export interface DiagnosticCheck {
  readonly id: 'storage' | 'page_buttons' | 'invariants' | 'api_gateway';
  readonly ok: boolean;
  readonly healed: number;
  readonly label: LocalizedText;
}

export interface Diagnostic {
  readonly ranAt: string;
  readonly allHealthy: boolean;
  readonly totalHealed: number;
  readonly checks: readonly DiagnosticCheck[];
}

export interface StorageRepair {
  scanAndHealStorage(options?: { silentIfClean?: boolean }): { checked: number; healed: number };
  freeTransientStorageQuota(): number;
}
