import type { LocalizedText } from '../i18n/languages';

export type IncidentSubsystem = 'storage' | 'auth' | 'api' | 'forms' | 'invariants' | 'runtime';

/** What a part of the client hands to the diagnostics service. */
export interface IncidentReport {
  readonly code: string;
  readonly subsystem: IncidentSubsystem;
  readonly severity: 'warning' | 'error';
  /** Repaired on the spot (shown as healed). */
  readonly autoHealed?: boolean;
  /** Incidents with the same key within a few seconds are recorded once. */
  readonly dedupeKey?: string;
  readonly showBanner: boolean;
  readonly detail: string;
  readonly message: LocalizedText;
  readonly actionLabel?: LocalizedText;
  readonly action?: () => void;
}

export type IncidentSink = (incident: IncidentReport) => void;

const RECENT_LIMIT = 40;
const recent: IncidentReport[] = [];

// Until the diagnostics service takes over, incidents are kept in a short list and logged by
// code only: the detail may hold addresses that are not for the console.
const keepAndLog: IncidentSink = (incident) => {
  recent.unshift(incident);
  if (recent.length > RECENT_LIMIT) recent.length = RECENT_LIMIT;
  console.warn(`[${incident.subsystem}] ${incident.code}`);
};

let sink: IncidentSink = keepAndLog;

/** The diagnostics service installs itself here; answers the function that removes it. */
export function setIncidentSink(next: IncidentSink): () => void {
  sink = next;
  return () => {
    if (sink === next) sink = keepAndLog;
  };
}

export function recordIncident(incident: IncidentReport): void {
  try {
    sink(incident);
  } catch {
    // diagnostics never break the caller
  }
}

/** Incidents recorded before a diagnostics service was installed, newest first. */
export function recentIncidents(): readonly IncidentReport[] {
  return recent;
}

type RenderCrashHandler = (error: unknown, boundary: string) => void;
let renderCrashHandler: RenderCrashHandler | null = null;

/** The diagnostics service takes render failures caught by screen boundaries here. */
export function setRenderCrashHandler(next: RenderCrashHandler): () => void {
  renderCrashHandler = next;
  return () => {
    if (renderCrashHandler === next) renderCrashHandler = null;
  };
}

/** A screen's error boundary caught a rendering failure; never throws. */
export function reportRenderCrash(error: unknown, boundary: string): void {
  try {
    renderCrashHandler?.(error, boundary);
  } catch {
    // diagnostics never break the boundary
  }
}
