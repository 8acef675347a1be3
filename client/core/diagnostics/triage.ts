import { isModuleLoadFailure } from './moduleLoadFailure';

/** A screen bundle of an older build could not be fetched. */
export const isStaleBundleError = (error: unknown): boolean => isModuleLoadFailure(error);

export type Triage = 'ignore' | 'stale-bundle' | 'quota' | 'runtime';

function read(value: unknown, key: 'message' | 'name'): string {
  try {
    if (typeof value === 'object' && value !== null) {
      const field = (value as Record<string, unknown>)[key];
      return typeof field === 'string' ? field : '';
    }
  } catch {
    // a getter that throws reads as nothing
  }
  return '';
}

function textOf(value: unknown): string {
  if (typeof value === 'string') return value;
  try {
    return value === null || value === undefined ? '' : String(value);
  } catch {
    return '';
  }
}

export interface Failure {
  readonly message: string;
  readonly name: string;
}

/** The message and name of whatever was thrown; never throws. */
export function describeFailure(error: unknown, fallbackMessage?: unknown): Failure {
  const message = read(error, 'message') || (typeof error === 'string' ? error : '') || textOf(fallbackMessage);
  return { message, name: read(error, 'name') };
}

/** What to do with an uncaught error (`kind` "error") or an unhandled rejection. */
export function triageFailure(failure: Failure, kind: 'error' | 'rejection'): Triage {
  const { message, name } = failure;
  if (!message.trim()) return 'ignore';
  if (kind === 'error' && message.includes('ResizeObserver loop')) return 'ignore';
  if (kind === 'rejection' && (name === 'AbortError' || message.toLowerCase().includes('aborted'))) return 'ignore';
  if (isStaleBundleError(message) || isStaleBundleError(name)) return 'stale-bundle';
  if (message.includes('QuotaExceededError') || name === 'QuotaExceededError') return 'quota';
  return kind === 'error' ? 'runtime' : 'ignore';
}
