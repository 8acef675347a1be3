import { pickText, isInterfaceLanguage, DEFAULT_LANGUAGE } from '../i18n/languages';
import type { GuardianState } from './guardian';
import { redactForReport } from './redactForReport';

/**
 * The report the drawer copies: JSON, indented by two spaces, in the interface language, passed
 * through the same redaction as a report sent to the tracker.
 */
export function buildCopyReport(state: GuardianState, generatedAt: string): string {
  const lang = isInterfaceLanguage(state.currentLang) ? state.currentLang : DEFAULT_LANGUAGE;
  const report = {
    generatedAt,
    activePage: state.activePageContract.id,
    autoHealedCount: state.autoHealedCount,
    subsystems: state.subsystems,
    lastDiagnostic: state.lastDiagnostic
      ? { ...state.lastDiagnostic, checks: state.lastDiagnostic.checks.map((check) => ({ ...check, label: pickText(check.label, lang) })) }
      : null,
    incidents: state.incidents.map((incident) => ({
      at: incident.at,
      code: incident.code,
      subsystem: incident.subsystem,
      autoHealed: incident.autoHealed,
      pageId: incident.pageId,
      message: pickText(incident.message, lang),
      detail: incident.detail,
    })),
  };
  return JSON.stringify(redactForReport(report), null, 2);
}

/** Puts text on the clipboard, else through a hidden text area and the copy command. */
export async function copyText(doc: Document, text: string): Promise<boolean> {
  try {
    const clipboard = doc.defaultView?.navigator.clipboard;
    if (clipboard?.writeText) {
      await clipboard.writeText(text);
      return true;
    }
  } catch {
    // fall through to the copy command
  }
  const area = doc.createElement('textarea');
  area.value = text;
  area.setAttribute('readonly', '');
  area.style.position = 'fixed';
  area.style.opacity = '0';
  area.style.pointerEvents = 'none';
  doc.body.appendChild(area);
  try {
    area.select();
    return doc.execCommand('copy');
  } catch {
    return false;
  } finally {
    area.remove();
  }
}
