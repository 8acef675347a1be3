import { describe, expect, it, vi } from 'vitest';
import { reportApiIncident } from '../../api/apiIncident';
import { memoryStorage, safeStorage } from '../../storage/safeStorage';
import { createGuardian, DEDUPE_WINDOW_MS, LEGACY_INCIDENTS_KEY, MAX_DETAIL, type GuardianDeps } from '../guardian';
import type { GuardianContext, HealHandlers, StorageRepair } from '../guardianTypes';
import { recordIncident as recordThroughSink, reportRenderCrash } from '../incident';
import { repairedApplications, syncedProfile } from '../invariants';

function setup(overrides: Partial<GuardianDeps> = {}) {
  let clock = 1_760_000_000_000;
  const local = memoryStorage();
  const session = memoryStorage();
  const reloads: boolean[] = [];
  const guardian = createGuardian({
    now: () => clock,
    random: () => 0.5,
    localStore: safeStorage(() => local),
    sessionStore: safeStorage(() => session),
    reloader: { reloadForFreshBundle: (force = false) => (reloads.push(force), true) },
    apiBaseUrl: 'https://api.test',
    setTimeout: (fn, ms) => setTimeout(fn, ms),
    clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
    ...overrides,
  });
  return { guardian, local, session, reloads, advance: (ms: number) => (clock += ms) };
}

const rateLimited = { url: 'https://api.test/api/jobs', status: 429, isUserAction: true };

describe('recording incidents', () => {
  it.each([
    ['same answer 4 s later', 4_000, 1],
    ['same answer 5 s later', 5_000, 2],
    ['same answer exactly at the window', DEDUPE_WINDOW_MS, 2],
  ])('two 429 answers, %s → %i incident(s)', (_name, gap, expected) => {
    const { guardian, advance } = setup();
    reportApiIncident(rateLimited, (incident) => void guardian.recordIncident({ ...incident }));
    advance(gap);
    reportApiIncident(rateLimited, (incident) => void guardian.recordIncident({ ...incident }));
    expect(guardian.getSnapshot().incidents.map((i) => i.code)).toEqual(Array(expected).fill('API_RATE_LIMITED'));
  });

  it('tells incidents apart by dedupe key, else by code, area and English text', () => {
    const { guardian } = setup();
    expect(guardian.recordIncident({ code: 'x', message: 'one' })?.code).toBe('X');
    expect(guardian.recordIncident({ code: 'X', message: 'one' })).toBeNull();
    expect(guardian.recordIncident({ code: 'X', message: 'two' })).not.toBeNull();
    expect(guardian.recordIncident({ code: 'X', subsystem: 'api', message: 'one' })).not.toBeNull();
    expect(guardian.recordIncident({ code: 'Y', message: 'a', dedupeKey: 'k' })).not.toBeNull();
    expect(guardian.recordIncident({ code: 'Z', message: 'b', dedupeKey: 'k' })).toBeNull();
  });

  it('keeps the newest 40, counts the healed ones, and fills the defaults', () => {
    const { guardian, advance } = setup();
    for (let n = 1; n <= 41; n += 1) {
      guardian.recordIncident({ code: `C${n}`, autoHealed: n % 2 === 0, showBanner: n !== 41 });
      advance(1);
    }
    const state = guardian.getSnapshot();
    expect(state.incidents).toHaveLength(40);
    expect(state.incidents[0]?.code).toBe('C41');
    expect(state.incidents.at(-1)?.code).toBe('C2');
    expect(state.autoHealedCount).toBe(20);
    // The 41st asked for no banner: the 40th stays.
    expect(state.activeBanner?.code).toBe('C40');
    expect(state.incidents[0]).toMatchObject({ subsystem: 'runtime', severity: 'warning', pageId: 'home', message: { en: 'Tenvo Guardian' } });
    expect(state.incidents[0]?.id).toMatch(/^gd_\d+_[0-9a-z]{5}$/);
  });

  it('sets the area by the incident and only clearing returns every area to healthy', () => {
    const { guardian, local } = setup();
    const cases = [
      [{ code: 'A', subsystem: 'api', severity: 'error' }, 'api', 'error'],
      [{ code: 'B', subsystem: 'forms', autoHealed: true }, 'forms', 'healed'],
      [{ code: 'C', subsystem: 'auth' }, 'auth', 'warning'],
      [{ code: 'D', subsystem: 'nonsense' }, 'runtime', 'warning'],
    ] as const;
    for (const [input, area, status] of cases) {
      guardian.recordIncident(input as never);
      expect(guardian.getSnapshot().subsystems[area]).toBe(status);
    }
    local.setItem(LEGACY_INCIDENTS_KEY, '[]');
    guardian.clearIncidents();
    const state = guardian.getSnapshot();
    expect(Object.values(state.subsystems).every((s) => s === 'healthy')).toBe(true);
    expect(state).toMatchObject({ incidents: [], autoHealedCount: 0, activeBanner: null });
    expect(local.getItem(LEGACY_INCIDENTS_KEY)).toBeNull();
    // After clearing, the same incident may be recorded again at once.
    expect(guardian.recordIncident({ code: 'A', subsystem: 'api', severity: 'error' })).not.toBeNull();
  });

  it('never throws on hostile input and keeps details to 400 characters', () => {
    const { guardian } = setup();
    const circular: Record<string, unknown> = { a: 1 };
    circular.self = circular;
    const trap = Object.defineProperty({}, 'toJSON', {
      get() {
        throw new Error('getter');
      },
    });
    const inputs: unknown[] = [
      { code: 'A', detail: circular },
      { code: 'B', detail: trap },
      { code: 'C', detail: 'x'.repeat(1_000_000) },
      { code: 'D', message: 42 },
      { code: 'E', message: { en: 7 } },
      { code: 'F', detail: 10n },
      { code: 'G', detail: Symbol('s') },
    ];
    for (const input of inputs) expect(() => guardian.recordIncident(input as never)).not.toThrow();
    const { incidents } = guardian.getSnapshot();
    expect(incidents).toHaveLength(inputs.length);
    for (const incident of incidents) expect(incident.detail.length).toBeLessThanOrEqual(MAX_DETAIL);
    expect(incidents.find((i) => i.code === 'C')?.detail).toHaveLength(MAX_DETAIL);
  });

  it('notifies every subscriber even when one throws', () => {
    const { guardian } = setup();
    const seen: string[] = [];
    guardian.subscribe(() => {
      throw new Error('broken listener');
    });
    const unsubscribe = guardian.subscribe((state) => seen.push(state.incidents[0]?.code ?? ''));
    expect(() => guardian.recordIncident({ code: 'A' })).not.toThrow();
    unsubscribe();
    guardian.recordIncident({ code: 'B' });
    expect(seen).toEqual(['A']);
  });

  it.each([
    ['reports its repair itself', true],
    ['only answers the numbers', false],
  ])('a storage scan that %s yields one incident, and a clean scan marks storage healthy', (_name, reportsItself) => {
    let healed = 2;
    const service = setup({
      storageRepair: {
        scanAndHealStorage: () => {
          if (reportsItself && healed > 0) service.guardian.recordIncident({ code: 'STORAGE_CORRUPTION_HEALED', subsystem: 'storage', autoHealed: true, detail: 'repaired: tenvo_a, tenvo_b' });
          return { checked: 5, healed };
        },
        freeTransientStorageQuota: () => 0,
      },
    });
    service.guardian.start();
    expect(service.guardian.getSnapshot().incidents).toMatchObject([{ code: 'STORAGE_CORRUPTION_HEALED', severity: 'healed' }]);
    if (!reportsItself) expect(service.guardian.getSnapshot().incidents[0]?.message.en).toBe('Detected and auto-repaired 2 corrupted local storage entry(s).');
    expect(service.guardian.getSnapshot().subsystems.storage).toBe('healed');
    healed = 0;
    service.guardian.repairLocalState();
    expect(service.guardian.getSnapshot().subsystems.storage).toBe('healthy');
    expect(service.guardian.getSnapshot().incidents).toHaveLength(1);
  });

  it('takes the request pipeline’s incidents and screen render failures once started', () => {
    const { guardian } = setup();
    guardian.start();
    recordThroughSink({ code: 'API_SERVER_503', subsystem: 'api', severity: 'warning', showBanner: false, detail: '/api/jobs (503)', message: { ja: 'j', uz: 'u', en: 'e', ru: 'r', zh: 'z', vi: 'v', ne: 'n' } });
    expect(guardian.getSnapshot().incidents[0]).toMatchObject({ code: 'API_SERVER_503', subsystem: 'api', detail: '/api/jobs (503)' });
    expect(guardian.getSnapshot().activeBanner).toBeNull();
    reportRenderCrash(new Error('map tiles missing'), 'MapScreen');
    expect(guardian.getSnapshot().incidents[0]).toMatchObject({ code: 'UI_RENDER_CRASH_CAUGHT', detail: 'MapScreen: map tiles missing' });
  });
});

describe('triage of uncaught errors and rejections', () => {
  const quotaRepair = (): StorageRepair => ({ scanAndHealStorage: () => ({ checked: 0, healed: 0 }), freeTransientStorageQuota: () => 3 });
  it.each([
    ['error', new Error('ResizeObserver loop completed with undelivered notifications'), null],
    ['error', new Error(''), null],
    ['error', new TypeError('Failed to fetch dynamically imported module: /assets/Jobs-1.js'), 'STALE_CHUNK_DETECTED'],
    ['error', new Error('Loading chunk Profile failed.'), 'STALE_CHUNK_DETECTED'],
    ['error', Object.assign(new Error('The quota has been exceeded.'), { name: 'QuotaExceededError' }), 'STORAGE_QUOTA_HEALED'],
    ['error', new Error('x is undefined'), 'RUNTIME_ERROR'],
    ['rejection', Object.assign(new Error('stop'), { name: 'AbortError' }), null],
    ['rejection', new Error('The operation was aborted'), null],
    ['rejection', 'Importing a module script failed.', 'STALE_CHUNK_DETECTED'],
    ['rejection', new Error('QuotaExceededError: setItem'), 'STORAGE_QUOTA_HEALED'],
    ['rejection', new Error('x is undefined'), null],
    ['rejection', 'a message getter that throws', null],
    ['rejection', undefined, null],
  ] as const)('%s %s → %s', (kind, given, code) => {
    const error =
      given === 'a message getter that throws'
        ? Object.defineProperty({}, 'message', {
            get: () => {
              throw new Error('getter');
            },
          })
        : given;
    const { guardian } = setup({ storageRepair: quotaRepair() });
    expect(() => guardian.handleFailure(error, kind)).not.toThrow();
    expect(guardian.getSnapshot().incidents[0]?.code ?? null).toBe(code);
  });

  it('names the released cache count and offers a forced reload for a stale bundle', () => {
    const { guardian, reloads } = setup({ storageRepair: quotaRepair() });
    guardian.handleFailure(new Error('QuotaExceededError'), 'rejection');
    expect(guardian.getSnapshot().incidents[0]?.message.en).toBe('Storage quota overflow caught — cleared 3 stale cache entries.');
    guardian.handleFailure(new Error('ChunkLoadError: chunk 7'), 'error');
    const stale = guardian.getSnapshot().incidents[0];
    expect(stale?.actionLabel?.en).toBe('Reload Latest Version');
    expect(guardian.getSnapshot().activeBanner?.id).toBe(stale?.id);
    stale?.onAction?.();
    expect(reloads).toEqual([true]);
  });

  it('a runtime error is recorded without a banner', () => {
    const { guardian } = setup();
    guardian.handleFailure(null, 'error', 'Script error in widget');
    expect(guardian.getSnapshot()).toMatchObject({ activeBanner: null, incidents: [{ code: 'RUNTIME_ERROR', detail: 'Script error in widget', severity: 'error' }] });
  });

  it('a render crash is a stale bundle or a logged crash after a silent repair scan', () => {
    const scans: unknown[] = [];
    const { guardian } = setup({ storageRepair: { scanAndHealStorage: (o) => (scans.push(o), { checked: 4, healed: 0 }), freeTransientStorageQuota: () => 0 } });
    expect(guardian.handleRenderCrash(new TypeError('error loading dynamically imported module'))).toEqual({ isChunkError: true });
    expect(scans).toHaveLength(0);
    expect(guardian.handleRenderCrash(new Error('boom'), 'JobsScreen')).toEqual({ isChunkError: false });
    expect(scans).toEqual([{ silentIfClean: true }]);
    expect(guardian.getSnapshot().incidents[0]).toMatchObject({ code: 'UI_RENDER_CRASH_CAUGHT', detail: 'JobsScreen: boom' });
  });
});

const namedUser = { id: 'u1', role: 'driver', fullName: 'Sato Taro', email: 'sato@example.com' };
const base: Partial<GuardianContext> = { langSelected: true, userRole: 'driver', activeTab: 'home', authUser: namedUser, profileData: { accountId: 'u1', fullName: 'Sato Taro' }, applications: [], schoolApplications: [] };

describe('invariants on context sync', () => {
  it.each([
    ['unknown tab', { activeTab: 'company' }, 'INVALID_ACTIVE_TAB', 'healInvalidActiveTab'],
    ['unknown role', { userRole: 'admin' }, 'INVALID_USER_ROLE', 'healInvalidRole'],
    ['placeholder profile of a named user', { profileData: { accountId: 'u1', fullName: 'Mehmon' } }, 'AUTH_PROFILE_DESYNC', 'healAuthProfileSync'],
    ['profile without account id', { profileData: { fullName: 'Sato Taro' } }, 'AUTH_PROFILE_DESYNC', 'healAuthProfileSync'],
    ['application without status', { schoolApplications: [{ id: 1, status: ' ' }] }, 'MALFORMED_APPLICATION_STATUS', 'healMalformedApplications'],
  ] as const)('%s: healed by %s, failed heal reported, missing handler noted quietly', (_name, change, code, handlerName) => {
    const context = { ...base, ...change };

    const healing = setup();
    const heal = vi.fn();
    healing.guardian.syncContext(context, { [handlerName]: heal } as HealHandlers);
    expect(heal).toHaveBeenCalledTimes(1);
    expect(healing.guardian.getSnapshot().incidents).toMatchObject([{ code, severity: 'healed', subsystem: 'invariants' }]);
    expect(healing.guardian.getSnapshot().activeBanner?.code).toBe(code);

    const failing = setup();
    failing.guardian.syncContext(context, {
      [handlerName]: () => {
        throw new Error('state is read-only');
      },
    } as HealHandlers);
    expect(failing.guardian.getSnapshot().incidents).toMatchObject([{ code: `${code}_HEAL_FAILED`, severity: 'error', detail: 'state is read-only' }]);
    expect(failing.guardian.getSnapshot().subsystems.invariants).toBe('error');

    const unhandled = setup();
    unhandled.guardian.syncContext(context, {});
    expect(unhandled.guardian.getSnapshot().incidents).toMatchObject([{ code, autoHealed: false }]);
    expect(unhandled.guardian.getSnapshot().activeBanner).toBeNull();
    unhandled.guardian.syncContext(base);
    expect(unhandled.guardian.getSnapshot().subsystems.invariants).toBe('healthy');
  });

  it.each([
    ['a guest', { userRole: 'guest', profileData: { fullName: 'Mehmon' } }],
    ['no role yet, tab unknown', { userRole: null, activeTab: 'nowhere' }],
    ['an empty role', { userRole: '', activeTab: 'nowhere' }],
    ['a user without name or e-mail', { authUser: { id: 'u1' }, profileData: {} }],
  ])('%s is consistent', (_name, change) => {
    const { guardian } = setup();
    guardian.syncContext({ ...base, ...change });
    expect(guardian.getSnapshot().incidents).toEqual([]);
  });

  it('notifies on a page or language change even without incidents', () => {
    const { guardian } = setup();
    const states: string[] = [];
    guardian.subscribe((s) => states.push(`${s.currentLang}/${s.activePageContract.id}`));
    guardian.syncContext({ ...base, currentLang: 'ru-RU', userRole: null });
    guardian.syncContext({ ...base, currentLang: 'ru', userRole: null });
    expect(states).toEqual(['ru/role_select']);
  });

  it('the shell’s repairs: the signed-in user’s name replaces the placeholder, statuses are filled', () => {
    expect(syncedProfile({ fullName: 'Mehmon', saved: [1] }, { id: 'u9', email: 'a@b.jp' }, '#Tenvo-ABC123')).toMatchObject({
      userId: 'u9',
      accountId: 'u9',
      fullName: 'Tenvo User',
      email: 'a@b.jp',
      phone: '',
      saved: [1],
    });
    expect(syncedProfile({ fullName: 'Mehmon' }, { id: 'u1', fullName: 'Sato Taro', companyName: 'Sato Unyu' }, 'x')).toMatchObject({ fullName: 'Sato Taro', companyName: 'Sato Unyu' });
    expect(repairedApplications([{ id: 1 }, null, {}, { id: 2, status: 'hired' }, 'junk'])).toEqual([{ id: 1, status: 'submitted' }, { id: 2, status: 'hired' }]);
  });
});

describe('full check', () => {
  const answering = (answer: () => Promise<{ status: number; ok: boolean }>) => vi.fn((_url: string, _init: RequestInit) => answer());
  it.each([
    ['404', () => Promise.resolve({ status: 404, ok: false }), true, 'OK: HTTP 404', 'healthy'],
    ['200', () => Promise.resolve({ status: 200, ok: true }), true, 'OK: HTTP 200', 'healthy'],
    ['502', () => Promise.resolve({ status: 502, ok: false }), false, 'Unreachable: HTTP 502', 'warning'],
    ['network failure', () => Promise.reject(new TypeError('Failed to fetch')), false, 'Unreachable: Offline / CORS', 'warning'],
  ] as const)('API answering %s', async (_name, answer, ok, detail, area) => {
    const fetch = answering(answer);
    const { guardian } = setup({ fetch, countEnabledButtons: () => 3 });
    const diagnostic = await guardian.runFullSystemDiagnostic({ apiBaseUrl: 'https://api.test/' });
    expect(fetch.mock.calls[0]?.[0]).toBe('https://api.test/api/app-config');
    const api = diagnostic.checks.find((c) => c.id === 'api_gateway');
    expect(api?.ok).toBe(ok);
    expect(api?.label.en).toBe(`Backend API & Proxy Reachability (${detail})`);
    expect(guardian.getSnapshot().subsystems.api).toBe(area);
    expect(diagnostic.allHealthy).toBe(ok);
    expect(diagnostic.checks.find((c) => c.id === 'page_buttons')?.label.en).toBe('Active Page "Home Dashboard" Button Supervision (3 active buttons)');
    expect(guardian.getSnapshot()).toMatchObject({ isDiagnosing: false, lastDiagnostic: diagnostic });
  });

  it('gives up on a silent API after 4.5 s', async () => {
    vi.useFakeTimers();
    try {
      const { guardian } = setup({ fetch: () => new Promise(() => undefined) });
      const running = guardian.runFullSystemDiagnostic();
      expect(guardian.getSnapshot().isDiagnosing).toBe(true);
      await vi.advanceTimersByTimeAsync(4_500);
      const diagnostic = await running;
      expect(diagnostic.checks.find((c) => c.id === 'api_gateway')?.label.en).toContain('Unreachable: Timeout');
    } finally {
      vi.useRealTimers();
    }
  });

  it('counts repaired storage and heals invariants, with a failing storage probe', async () => {
    const { guardian } = setup({
      fetch: () => Promise.resolve({ status: 200, ok: true }),
      localStore: { read: () => null, write: () => false, remove: () => undefined },
      storageRepair: { scanAndHealStorage: () => ({ checked: 12, healed: 2 }), freeTransientStorageQuota: () => 0 },
    });
    guardian.syncContext({ ...base, applications: [{ id: 1 }] }, {});
    const diagnostic = await guardian.runFullSystemDiagnostic();
    expect(diagnostic.checks.find((c) => c.id === 'storage')).toMatchObject({ ok: false, healed: 2, label: { en: 'Local Storage Integrity (12 checked / 2 repaired)' } });
    expect(diagnostic.checks.find((c) => c.id === 'invariants')).toMatchObject({ ok: false, label: { en: 'Role, Session & Application Logic Check (1 issues / 0 auto-healed)' } });
    expect(guardian.getSnapshot().incidents.map((i) => i.code)).toContain('STORAGE_CORRUPTION_HEALED');
  });
});
