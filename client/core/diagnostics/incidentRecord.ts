// An incident as the log keeps it, made from whatever a caller handed in: a known area, a
// severity, a message in every language and a short detail. Never throws.
import { INTERFACE_LANGUAGES, type InterfaceLanguage, type LocalizedText } from '../i18n/languages';
import { DIAGNOSTICS_AREAS, type DiagnosticsArea, type Incident, type IncidentInput } from './guardianTypes';

export const MAX_DETAIL = 400;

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

/** What tells two incidents apart: the dedupe key, else code, area and English text. */
export function fingerprintOf(input: IncidentInput): string {
  if (input.dedupeKey) return input.dedupeKey;
  const message = input.message;
  const text = typeof message === 'string' ? message : message ? message.en || message.uz || '' : '';
  return [String(input.code ?? 'GUARDIAN_NOTICE').toUpperCase(), input.subsystem ?? 'runtime', text].join(':');
}

/** Five base-36 characters for an incident id. */
export function randomId(random: () => number): string {
  let out = '';
  for (let i = 0; i < 5; i += 1) out += Math.floor(random() * 36).toString(36);
  return out;
}

export interface IncidentStamp {
  readonly id: string;
  readonly at: number;
  readonly pageId: string;
  /** The message of an input that brought none. */
  readonly fallbackMessage: LocalizedText;
}

export function incidentFrom(input: IncidentInput, stamp: IncidentStamp): Incident {
  const autoHealed = input.autoHealed === true || input.severity === 'healed';
  const subsystem: DiagnosticsArea = input.subsystem && DIAGNOSTICS_AREAS.includes(input.subsystem) ? input.subsystem : 'runtime';
  return {
    id: stamp.id,
    at: new Date(stamp.at).toISOString(),
    timestamp: stamp.at,
    code: String(input.code || 'GUARDIAN_NOTICE').toUpperCase(),
    subsystem,
    severity: autoHealed ? 'healed' : input.severity === 'error' ? 'error' : 'warning',
    autoHealed,
    pageId: stamp.pageId,
    message: asLocalized(input.message, stamp.fallbackMessage),
    detail: detailText(input.detail),
    ...(input.actionLabel ? { actionLabel: input.actionLabel } : {}),
    ...(input.onAction ? { onAction: input.onAction } : {}),
  };
}
