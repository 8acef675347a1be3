import { describe, expect, it } from 'vitest';
import { readAppConfig, type AppConfig } from '../../remote/appConfig';
import { compareVersions } from '../../env/compareVersions';
import { isBusyForReload, isIdleForUpdate, type ActivityTracker } from '../../env/idle';
import { loadUpdatePrefs, saveUpdatePrefs, UPDATE_PREFS_KEY, type UpdatePrefs } from '../updatePrefs';
import { createUpdateStore } from '../updateState';
import {
  APPLIED_BUILD_ID_KEY,
  createUpdateService,
  SOFT_RESTART_DELAY_MS,
  type RegistrationLike,
  type UpdateEnvironment,
} from '../updateService';

function memoryStorage(initial: Record<string, string> = {}) {
  const data = new Map(Object.entries(initial));
  return {
    data,
    getItem: (key: string) => data.get(key) ?? null,
    setItem: (key: string, value: string) => void data.set(key, value),
  };
}

interface FakeOptions {
  host?: UpdateEnvironment['host'];
  shellOffer?: unknown;
  shellCheckFails?: boolean;
  installFails?: Error | string | null;
  restartFails?: boolean;
  events?: unknown[];
  config?: AppConfig | null;
  versionJson?: unknown;
  registrations?: RegistrationLike[];
  prefs?: Partial<UpdatePrefs>;
  idle?: boolean;
  callOnScreen?: boolean;
  openExternal?: boolean;
}

function fakeEnvironment(options: FakeOptions = {}) {
  const calls: Array<[string, Record<string, unknown> | undefined]> = [];
  const timers: Array<{ at: number; run: () => void; id: number }> = [];
  let now = 1_000;
  let nextTimer = 1;
  const state = { idle: options.idle ?? true, callOnScreen: options.callOnScreen ?? false, reloads: 0, opened: [] as string[] };
  let channel: ((message: unknown) => void) | null = null;
  const session = memoryStorage();
  const env: UpdateEnvironment = {
    host: options.host ?? 'desktop',
    platformName: options.host === 'mobile' ? 'android' : options.host === 'web' ? 'web' : 'linux',
    compiledBuildId: 'aaaaaaaaaaaa',
    downloadPage: 'https://tenvo.jp/download',
    storePages: { android: 'https://play.example/tenvo', ios: 'https://apps.example/tenvo' },
    async invokeShell(command, args) {
      calls.push([command, args]);
      if (command === 'plugin:updater|check') {
        if (options.shellCheckFails) throw new Error('offline');
        return options.shellOffer ?? null;
      }
      if (command === 'plugin:updater|download_and_install') {
        for (const event of options.events ?? []) channel?.(event);
        if (options.installFails !== undefined && options.installFails !== null) throw options.installFails;
        return null;
      }
      if (command === 'plugin:process|restart' && options.restartFails) throw new Error('restart refused');
      return null;
    },
    createShellChannel(onMessage) {
      channel = onMessage;
      return '__CHANNEL__:1';
    },
    fetchAppConfig: async () => options.config ?? null,
    fetchVersionJson: async () => options.versionJson ?? null,
    fetchRootBypassingCache: async () => null,
    serviceWorkerRegistrations: async () => options.registrations ?? [],
    reload: () => {
      state.reloads += 1;
    },
    openExternal: async (url) => {
      state.opened.push(url);
      return options.openExternal ?? true;
    },
    openWindow: (url) => {
      state.opened.push(`window:${url}`);
      return true;
    },
    isIdle: () => state.idle,
    callOnScreen: () => state.callOnScreen,
    prefs: () => ({ autoCheck: true, autoDownload: true, autoApplyWhenIdle: true, ...options.prefs }),
    sessionStorage: session,
    now: () => now,
    setTimeout: (run, ms) => {
      const id = nextTimer++;
      timers.push({ at: now + ms, run, id });
      return id;
    },
    clearTimeout: (id) => {
      const index = timers.findIndex((timer) => timer.id === id);
      if (index >= 0) timers.splice(index, 1);
    },
  };
  const advance = async (ms: number) => {
    now += ms;
    for (const timer of [...timers].sort((a, b) => a.at - b.at)) {
      if (timer.at <= now) {
        timers.splice(timers.indexOf(timer), 1);
        timer.run();
      }
    }
    await flush();
  };
  const commands = () => calls.map(([command]) => command);
  return { env, calls, commands, advance, state, session };
}

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));
const OFFER = { version: '1.4.0', body: 'Faster maps', date: '2026-12-01', rid: 7 };
const DOWNLOAD = [
  { event: 'Started', data: { contentLength: 1000 } },
  { event: 'Progress', data: { chunkLength: 400 } },
  { event: 'Progress', data: { chunkLength: 600 } },
  { event: 'Finished' },
];

describe('compareVersions', () => {
  it.each([
    ['v1.3.0', '1.3.0', 0],
    ['1.3.0-beta', '1.3.0', 0],
    ['1.3', '1.3.0', 0],
    ['1.10.0', '1.9.9', 1],
    ['1.9.9', '1.10.0', -1],
    ['', '0', 0],
    [undefined, '1.0.0', -1],
    ['2.0.0rc1', '2.0.0', 0],
  ])('%s vs %s', (a, b, expected) => {
    expect(compareVersions(a, b)).toBe(expected);
  });
});

describe('update preferences', () => {
  it.each([
    ['absent', {}, { autoCheck: true, autoDownload: true, autoApplyWhenIdle: true }],
    ['unreadable', { [UPDATE_PREFS_KEY]: '{oops' }, { autoCheck: true, autoDownload: true, autoApplyWhenIdle: true }],
    ['only false switches off', { [UPDATE_PREFS_KEY]: '{"autoCheck":false,"autoDownload":0}' }, { autoCheck: false, autoDownload: true, autoApplyWhenIdle: true }],
  ])('%s', (_name, stored, expected) => {
    expect(loadUpdatePrefs(memoryStorage(stored))).toEqual(expected);
  });

  it('saving merges into what is stored, and a failing store does not throw', () => {
    const storage = memoryStorage({ [UPDATE_PREFS_KEY]: '{"autoCheck":false}' });
    expect(saveUpdatePrefs(storage, { autoDownload: false })).toEqual({ autoCheck: false, autoDownload: false, autoApplyWhenIdle: true });
    expect(loadUpdatePrefs(storage).autoDownload).toBe(false);
    const broken = { getItem: () => { throw new Error('denied'); }, setItem: () => { throw new Error('full'); } };
    expect(saveUpdatePrefs(broken, { autoCheck: false }).autoCheck).toBe(false);
  });
});

describe('update state', () => {
  it('tells every subscriber, even after one throws, and forgets those that leave', () => {
    const store = createUpdateStore();
    const seen: string[] = [];
    store.subscribe(() => {
      throw new Error('broken screen');
    });
    const leave = store.subscribe((state) => seen.push(state.status));
    store.set({ status: 'checking' });
    leave();
    store.set({ status: 'idle' });
    expect(seen).toEqual(['checking']);
  });
});

describe('desktop updates', () => {
  it('a scheduled check downloads at once and restarts only once the user is idle', async () => {
    const fake = fakeEnvironment({ shellOffer: OFFER, events: DOWNLOAD, idle: false });
    const service = createUpdateService(fake.env);
    const progress: number[] = [];
    service.store.subscribe((s) => progress.push(s.progress));
    expect(await service.checkForUpdates()).toEqual({ hasUpdate: true, version: '1.4.0', source: 'shell' });
    await flush();
    expect(fake.calls.find(([c]) => c === 'plugin:updater|download_and_install')?.[1]).toEqual({ rid: 7, onEvent: '__CHANNEL__:1' });
    expect(progress).toContain(40);
    expect(service.store.get()).toMatchObject({ status: 'ready', progress: 100, downloadedBytes: 1000, rid: null, version: '1.4.0' });
    expect(fake.commands()).not.toContain('plugin:process|restart');

    // Idle at the next tick: a soft restart waits 2.5 s and goes ahead.
    fake.state.idle = true;
    await service.restartToApply(false);
    expect(service.store.get().status).toBe('restarting');
    await fake.advance(SOFT_RESTART_DELAY_MS);
    expect(fake.commands()).toContain('plugin:process|restart');
  });

  it('a soft restart falls back to ready when the user came back, and the banner can cancel it', async () => {
    const fake = fakeEnvironment({ idle: false });
    const service = createUpdateService(fake.env);
    service.store.set({ status: 'ready', source: 'shell' });
    await service.restartToApply(false);
    await fake.advance(SOFT_RESTART_DELAY_MS);
    expect(service.store.get().status).toBe('ready');
    await service.restartToApply(false);
    service.cancelSoftRestart();
    expect(service.store.get().status).toBe('ready');
    await fake.advance(SOFT_RESTART_DELAY_MS * 2);
    expect(fake.commands()).not.toContain('plugin:process|restart');
  });

  it('a manual update installs and restarts at once, but never over a call', async () => {
    const fake = fakeEnvironment({ shellOffer: OFFER, events: DOWNLOAD, callOnScreen: true });
    const service = createUpdateService(fake.env);
    await service.checkForUpdates({ manual: true });
    await flush();
    expect(service.store.get().status).toBe('ready');
    expect(fake.commands()).not.toContain('plugin:process|restart');
    fake.state.callOnScreen = false;
    expect(await service.applyUpdate()).toBe(true);
    expect(fake.commands()).toContain('plugin:process|restart');
  });

  it('failures: install errors show, a failing restart keeps ready with its message', async () => {
    const failing = fakeEnvironment({ shellOffer: OFFER, installFails: new Error('signature does not match') });
    const service = createUpdateService(failing.env);
    await service.checkForUpdates();
    await flush();
    expect(service.store.get()).toMatchObject({ status: 'error', errorMessage: 'signature does not match' });

    const silent = createUpdateService(fakeEnvironment({ shellOffer: OFFER, installFails: '' }).env);
    await silent.checkForUpdates();
    await flush();
    expect(silent.store.get().errorMessage).toBe('UPDATE_INSTALL_FAILED');

    const restart = fakeEnvironment({ restartFails: true });
    const restarting = createUpdateService(restart.env);
    restarting.store.set({ status: 'ready' });
    expect(await restarting.restartToApply(true)).toBe(false);
    expect(restarting.store.get()).toMatchObject({ status: 'ready', errorMessage: 'restart refused' });
  });

  it('without a shell offer the configuration may point to the download page', async () => {
    const config = readAppConfig({ version: '1.3.0', platforms: { desktop: { latest: '1.5.0', storeUrl: 'https://tenvo.jp/dl' } } });
    const fake = fakeEnvironment({ shellCheckFails: true, config });
    const service = createUpdateService(fake.env);
    expect(await service.checkForUpdates({ appConfig: config })).toEqual({
      hasUpdate: true, version: '1.5.0', source: 'store', storeUrl: 'https://tenvo.jp/dl',
    });
    expect(await service.applyUpdate()).toBe(true);
    expect(fake.state.opened).toEqual(['https://tenvo.jp/dl']);
  });

  it('finding nothing says up to date, but a ready update stays ready', async () => {
    const service = createUpdateService(fakeEnvironment({ shellOffer: { version: '1.3.0', rid: 1 } }).env);
    expect((await service.checkForUpdates()).hasUpdate).toBe(false);
    expect(service.store.get().status).toBe('up-to-date');
    expect(service.store.get().lastCheckedAt).toBe(1_000);
    service.store.set({ status: 'ready' });
    await service.checkForUpdates({ manual: true });
    expect(service.store.get().status).toBe('ready');
  });

  it('checks run one at a time, and scheduled ones respect the switch', async () => {
    const fake = fakeEnvironment({ shellOffer: null, prefs: { autoCheck: false } });
    const service = createUpdateService(fake.env);
    expect(await service.checkForUpdates()).toEqual({ hasUpdate: false, skipped: true });
    const [a, b] = await Promise.all([service.checkForUpdates({ manual: true }), service.checkForUpdates({ manual: true })]);
    expect(a).toEqual(b);
    expect(fake.commands().filter((c) => c === 'plugin:updater|check')).toHaveLength(1);
    service.store.set({ status: 'downloading', version: '1.4.0', source: 'shell' });
    expect(await service.checkForUpdates({ manual: true })).toEqual({ hasUpdate: true, version: '1.4.0', source: 'shell' });
  });
});

describe('web and store updates', () => {
  it('a new build id reloads once per tab; the compiled one does nothing', async () => {
    const same = fakeEnvironment({ host: 'web', versionJson: { buildId: 'aaaaaaaaaaaa' } });
    expect((await createUpdateService(same.env).checkForUpdates()).hasUpdate).toBe(false);
    expect(same.state.reloads).toBe(0);

    const fresh = fakeEnvironment({ host: 'web', versionJson: { buildId: 'bbbbbbbbbbbb' } });
    const service = createUpdateService(fresh.env);
    expect(await service.checkForUpdates()).toEqual({ hasUpdate: true, buildId: 'bbbbbbbbbbbb', source: 'pwa' });
    expect(fresh.state.reloads).toBe(1);
    expect(fresh.session.data.get(APPLIED_BUILD_ID_KEY)).toBe('bbbbbbbbbbbb');
    await service.checkForUpdates({ manual: true });
    expect(fresh.state.reloads).toBe(1);
  });

  it('a waiting service worker is told to take over when the user is idle', async () => {
    const posted: unknown[] = [];
    const registration: RegistrationLike = { waiting: { postMessage: (m) => posted.push(m) }, update: async () => undefined };
    const service = createUpdateService(fakeEnvironment({ host: 'web', registrations: [registration] }).env);
    expect((await service.checkForUpdates()).source).toBe('pwa');
    expect(posted).toEqual([{ type: 'SKIP_WAITING' }]);
  });

  it('store pages open only over https', async () => {
    const fake = fakeEnvironment({ host: 'mobile', config: readAppConfig({ platforms: { android: { latest: '2.0.0' } } }) });
    const service = createUpdateService(fake.env);
    const result = await service.checkForUpdates({ manual: true });
    expect(result).toMatchObject({ hasUpdate: true, source: 'store', storeUrl: 'https://play.example/tenvo' });
    expect(await service.applyUpdate({ storeUrl: 'http://evil.example/apk' })).toBe(false);
    expect(await service.applyUpdate({ storeUrl: 'javascript:alert(1)' })).toBe(false);
    expect(await service.applyUpdate()).toBe(true);
    expect(fake.state.opened).toEqual(['https://play.example/tenvo']);
  });
});

describe('idle and busy tests', () => {
  function page(selectors: string[], active?: { tagName: string; isContentEditable?: boolean }) {
    return {
      querySelector: (selector: string) => (selectors.includes(selector) ? {} : null),
      activeElement: active ?? { tagName: 'BODY' },
    } as unknown as Document;
  }
  const tracker = (last: number | null): ActivityTracker => ({ lastActivityAt: () => last, stop: () => undefined });

  it.each([
    ['quiet page, no activity yet', [], undefined, null, true],
    ['activity 5 s ago', [], undefined, 95_000, false],
    ['activity 12 s ago', [], undefined, 88_000, true],
    ['call overlay', ['#call-overlay'], undefined, null, false],
    ['navigating', ['.tenvo-map.is-navigating'], undefined, null, false],
    ['typing in a field', [], { tagName: 'INPUT' }, null, false],
    ['editing text', [], { tagName: 'DIV', isContentEditable: true }, null, false],
  ])('%s', (_name, selectors, active, last, idle) => {
    expect(isIdleForUpdate({ doc: page(selectors, active), tracker: tracker(last), now: () => 100_000 })).toBe(idle);
  });

  it('recent activity is ignored when asked, but a call never is', () => {
    const context = { doc: page([]), tracker: tracker(99_000), now: () => 100_000 };
    expect(isIdleForUpdate(context, { ignoreRecentActivity: true })).toBe(true);
    expect(isIdleForUpdate({ ...context, doc: page(['#meeting-lobby-modal']) }, { ignoreRecentActivity: true })).toBe(false);
  });

  it.each([['form[data-dirty="true"]'], ['[data-recording="true"]'], ['.resume-builder-container'], ['.rva-on']])(
    'a page with %s is busy',
    (selector) => {
      expect(isBusyForReload({ doc: page([selector]), tracker: tracker(null), now: () => 0 })).toBe(true);
    },
  );
});
