import { redactForReport, redactText } from './redactForReport';

export const MAX_REPORTS_PER_PAGE = 10;
const MAX_MESSAGE = 500;
const MAX_NAME = 120;
const MAX_STACK = 3_500;
const MAX_FRAME = 600;
/** The tracker's identifier for clients that run in a browser engine. */
export const REPORT_PLATFORM = 'javascript';

/**
 * The envelope address of a tracker report address of the form
 * `https://<public key>@<host>/<path>/<project id>`; null when the address is empty or unreadable.
 */
export function envelopeUrlFromReportAddress(address: string | null | undefined): string | null {
  if (typeof address !== 'string' || !address.trim()) return null;
  let url: URL;
  try {
    url = new URL(address.trim());
  } catch {
    return null;
  }
  if (url.protocol !== 'https:' && url.protocol !== 'http:') return null;
  const key = decodeURIComponent(url.username);
  const segments = url.pathname.split('/').filter(Boolean);
  const project = segments.pop();
  if (!key || !project) return null;
  const prefix = segments.length ? `/${segments.join('/')}` : '';
  return `${url.protocol}//${url.host}${prefix}/api/${encodeURIComponent(project)}/envelope/?sentry_key=${encodeURIComponent(key)}&sentry_version=7`;
}

export interface ErrorReporterDeps {
  readonly reportAddress: string;
  readonly release: string;
  readonly runtimePlatform: string;
  readonly now: () => number;
  readonly randomUUID?: () => string;
  readonly random?: () => number;
  readonly send: (url: string, body: string) => Promise<unknown> | void;
}

export interface ErrorReporter {
  /** Whether a report address is configured. */
  readonly enabled: boolean;
  reportError(error: unknown, extra?: Record<string, unknown>): boolean;
  /** Reports uncaught errors and rejections of `win`; does nothing when reporting is off. */
  install(win: Window): void;
}

function readText(value: unknown, key: string): string {
  try {
    if (typeof value === 'object' && value !== null) {
      const field = (value as Record<string, unknown>)[key];
      if (typeof field === 'string') return field;
    }
  } catch {
    // a getter that throws reads as nothing
  }
  return '';
}

function eventId(deps: ErrorReporterDeps): string {
  try {
    const id = deps.randomUUID?.().replace(/-/g, '').toLowerCase() ?? '';
    if (/^[0-9a-f]{32}$/.test(id)) return id;
  } catch {
    // fall back to random digits
  }
  const random = deps.random ?? Math.random;
  let out = '';
  for (let i = 0; i < 32; i += 1) out += Math.floor(random() * 16).toString(16);
  return out;
}

export function createErrorReporter(deps: ErrorReporterDeps): ErrorReporter {
  const envelopeUrl = envelopeUrlFromReportAddress(deps.reportAddress);
  const reported = new Set<string>();
  let sent = 0;
  let installed = false;

  function reportError(error: unknown, extra: Record<string, unknown> = {}): boolean {
    if (!envelopeUrl) return false;
    try {
      if (sent >= MAX_REPORTS_PER_PAGE) return false;
      const message = redactText(readText(error, 'message') || (typeof error === 'string' ? error : '') || 'UnknownError').slice(0, MAX_MESSAGE);
      const name = redactText(readText(error, 'name') || 'Error').slice(0, MAX_NAME);
      const stack = redactText(readText(error, 'stack')).slice(0, MAX_STACK);
      const key = `${name}:${message.slice(0, 120)}`;
      if (reported.has(key)) return false;
      reported.add(key);
      sent += 1;
      const id = eventId(deps);
      const at = new Date(deps.now()).toISOString();
      const event = {
        event_id: id,
        timestamp: at,
        platform: REPORT_PLATFORM,
        level: 'error',
        release: `tenvo-app@${deps.release}`,
        environment: 'native',
        tags: { runtimePlatform: deps.runtimePlatform },
        exception: {
          values: [{ type: name, value: message, ...(stack ? { stacktrace: { frames: [{ filename: 'app', function: stack.slice(0, MAX_FRAME) }] } } : {}) }],
        },
        extra: redactForReport(extra),
      };
      const body = [JSON.stringify({ event_id: id, sent_at: at }), JSON.stringify({ type: 'event' }), JSON.stringify(event)].join('\n');
      const pending = deps.send(envelopeUrl, body);
      if (pending && typeof (pending as Promise<unknown>).catch === 'function') (pending as Promise<unknown>).catch(() => undefined);
      return true;
    } catch {
      return false;
    }
  }

  return {
    enabled: envelopeUrl !== null,
    reportError,
    install(win) {
      if (!envelopeUrl || installed) return;
      installed = true;
      win.addEventListener('error', (event) => {
        if (!(event instanceof ErrorEvent)) return;
        const error = event.error instanceof Error ? event.error : new Error(event.message || 'UnknownError');
        reportError(error, { source: 'window.onerror', lineno: event.lineno, colno: event.colno });
      });
      win.addEventListener('unhandledrejection', (event) => {
        const reason: unknown = event.reason;
        let error: unknown = reason;
        if (!(reason instanceof Error)) {
          let text = '';
          try {
            text = typeof reason === 'string' ? reason : reason === undefined || reason === null ? '' : JSON.stringify(reason) ?? '';
          } catch {
            text = '';
          }
          error = new Error(text || 'UnhandledRejection');
        }
        reportError(error, { source: 'unhandledrejection' });
      });
    },
  };
}

/** Sends a report so that it survives the page being closed; failures are dropped. */
export function keepaliveSend(fetcher: typeof fetch): (url: string, body: string) => Promise<unknown> {
  return (url, body) =>
    fetcher(url, { method: 'POST', body, keepalive: true, headers: { 'Content-Type': 'application/x-sentry-envelope' } }).catch(() => undefined);
}
