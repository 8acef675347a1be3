import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../../storage/safeStorage';
import { buildCopyReport } from '../copyReport';
import { createGuardian } from '../guardian';

describe('the copied report', () => {
  it('is indented JSON in the interface language, redacted like a sent report', () => {
    const store = safeStorage(() => memoryStorage());
    const guardian = createGuardian({
      now: () => Date.UTC(2026, 11, 13),
      localStore: store,
      sessionStore: store,
      reloader: { reloadForFreshBundle: () => false },
      apiBaseUrl: '',
      setTimeout: () => 0,
      clearTimeout: () => undefined,
    });
    guardian.syncContext({ langSelected: true, currentLang: 'vi' });
    guardian.recordIncident({ code: 'AUTH_DUPLICATE_EMAIL', subsystem: 'auth', message: { ja: 'j', uz: 'u', en: 'e', ru: 'r', zh: 'z', vi: 'tiếng Việt', ne: 'n' }, detail: 'https://api.test/api/auth/register?token=abc (409) sato@example.com +81 90-1234-5678' });
    const text = buildCopyReport(guardian.getSnapshot(), '2026-12-13T00:00:00.000Z');
    expect(text.split('\n')[1]).toBe('  "generatedAt": "2026-12-13T00:00:00.000Z",');
    const report = JSON.parse(text);
    expect(report).toMatchObject({ activePage: 'role_select', autoHealedCount: 0, lastDiagnostic: null, subsystems: { auth: 'warning' } });
    expect(report.incidents[0]).toEqual({
      at: '2026-12-13T00:00:00.000Z',
      code: 'AUTH_DUPLICATE_EMAIL',
      subsystem: 'auth',
      autoHealed: false,
      pageId: 'role_select',
      message: 'tiếng Việt',
      detail: 'https://api.test/api/auth/register?token=[REDACTED] (409) [REDACTED_EMAIL] [REDACTED_PHONE]',
    });
  });
});
