import { DEFAULT_LANGUAGE, isInterfaceLanguage } from '../i18n/languages';
import { DIAGNOSTICS_AREAS, type AreaStatus, type DiagnosticsArea } from './guardianTypes';
import { diagnosticsCatalogue, type DiagnosticsMessageKey } from './messages';

// The texts of the guardian's banner, drawer and crash screen in one language, read from the
// diagnostics texts (messages/). An incident's own message comes in all seven languages
// (incidentMessages.ts). Always rendered as text, never as markup.
export { diagnosticsCatalogue, type DiagnosticsMessageKey } from './messages';

const TEXT_KEYS = [
  'guardianName',
  'badgeHealed',
  'badgeGuide',
  'inspect',
  'closeNotice',
  'drawerTitle',
  'close',
  'pageGoalHeading',
  'healthHeading',
  'runCheck',
  'scanning',
  'logHeading',
  'copyReport',
  'copied',
  'clearLog',
  'emptyLog',
  'crashTitle',
  'crashSubtitle',
  'crashBody',
  'crashReload',
  'crashRepair',
  'developerDetails',
] as const satisfies readonly DiagnosticsMessageKey[];

const STATUSES: readonly AreaStatus[] = ['healthy', 'healed', 'warning', 'error'];

export type DiagnosticsMessages = Readonly<Record<(typeof TEXT_KEYS)[number], string>> & {
  readonly areas: Readonly<Record<DiagnosticsArea, string>>;
  readonly statuses: Readonly<Record<AreaStatus, string>>;
};

/** The texts in a language; Japanese for a language it does not know. */
export function diagnosticsMessages(lang: string): DiagnosticsMessages {
  const language = isInterfaceLanguage(lang) ? lang : DEFAULT_LANGUAGE;
  const text = (key: DiagnosticsMessageKey) => diagnosticsCatalogue.text(language, key);
  return {
    ...(Object.fromEntries(TEXT_KEYS.map((key) => [key, text(key)])) as Record<(typeof TEXT_KEYS)[number], string>),
    areas: Object.fromEntries(DIAGNOSTICS_AREAS.map((area) => [area, text(`area_${area}`)])) as Record<DiagnosticsArea, string>,
    statuses: Object.fromEntries(STATUSES.map((status) => [status, text(`status_${status}`)])) as Record<AreaStatus, string>,
  };
}
