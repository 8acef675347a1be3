import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { HostWindow } from '../../env/hostGlobals';
import { readAppConfig } from '../../remote/appConfig';
import { createShellChannel, invokeShell } from '../../shell/shellBridge';
import { memoryStorage, safeStorage } from '../../storage/safeStorage';
import { installDom } from '../../session/__tests__/dom';
import { CHECKING_SHOWN_MS, SoftwareUpdatesRow } from '../SoftwareUpdatesRow';
import { UpdateBanner } from '../UpdateBanner';
import { BANNER_HIDE_AFTER_MS, DISMISSED_SOFT_UPDATE_KEY } from '../updateBanner';
import { UPDATE_PREFS_KEY } from '../updatePrefs';
import { updateErrorText, updateText } from '../updateMessages';
import { createUpdateService, type UpdateEnvironment } from '../updateService';

// A page with the shell bridge: commands are answered by `answer`; channel payloads are handed
// to the callback the page registered, as the shell does.
function shellPage(answer: (cmd: string, args: Record<string, unknown>, push: (payload: unknown) => void) => Promise<unknown>) {
  const callbacks = new Map<number, (payload: unknown) => void>();
  let nextId = 40;
  const push = (payload: unknown) => {
    for (const callback of callbacks.values()) callback(payload);
  };
  const win: HostWindow = {
    __SHELL_BRIDGE__: {
      invoke: (cmd, args = {}) => answer(cmd, args, push),
      transformCallback(callback) {
        callbacks.set(nextId, callback);
        return nextId++;
      },
      unregisterCallback: (id) => void callbacks.delete(id),
    },
  };
  return { win, callbacks };
}

function desktopEnvironment(win: HostWindow, overrides: Partial<UpdateEnvironment> = {}): UpdateEnvironment {
  const session = memoryStorage();
  return {
    host: 'desktop',
    platformName: 'linux',
    compiledBuildId: null,
    downloadPage: 'https://tenvo.jp/download',
    storePages: {},
    invokeShell: (command, args) => invokeShell(command, args ?? {}, win),
    createShellChannel: (onMessage) => createShellChannel(onMessage, win),
    fetchAppConfig: async () => null,
    fetchVersionJson: async () => null,
    fetchRootBypassingCache: async () => null,
    serviceWorkerRegistrations: async () => [],
    reload: () => undefined,
    openExternal: async () => false,
    openWindow: () => false,
    isIdle: () => false,
    callOnScreen: () => false,
    prefs: () => ({ autoCheck: true, autoDownload: true, autoApplyWhenIdle: true }),
    sessionStorage: session,
    now: () => 1_000,
    setTimeout: (callback, ms) => setTimeout(callback, ms),
    clearTimeout: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
    ...overrides,
  };
}

const OFFER = { version: '1.4.0', body: 'Faster maps', date: '2026-12-01T00:00:00Z', rid: 3 };

describe('download progress through the shell channel', () => {
  it('follows Started, Progress and Finished in index order even when they arrive out of order', async () => {
    const progress: number[] = [];
    let channelArg: unknown;
    const { win, callbacks } = shellPage(async (cmd, args, push) => {
      if (cmd === 'plugin:updater|check') return OFFER;
      if (cmd === 'plugin:updater|download_and_install') {
        channelArg = args.onEvent;
        push({ index: 1, message: { event: 'Progress', data: { chunkLength: 400 } } });
        push({ index: 0, message: { event: 'Started', data: { contentLength: 1000 } } });
        push({ index: 3, message: { event: 'Finished' } });
        push({ index: 2, message: { event: 'Progress', data: { chunkLength: 600 } } });
        push({ end: true, index: 4 });
        return null;
      }
      throw new Error(`unexpected ${cmd}`);
    });
    const service = createUpdateService(desktopEnvironment(win));
    service.store.subscribe((state) => {
      if (state.status === 'downloading') progress.push(state.progress);
    });
    const installed = await service.downloadAndInstall({ rid: 3, version: '1.4.0' });

    expect(installed).toBe(true);
    expect(channelArg).toMatch(/^__CHANNEL__:\d+$/);
    expect(progress).toEqual([0, 2, 40, 99, 100]);
    expect(service.store.get()).toMatchObject({ status: 'ready', version: '1.4.0', downloadedBytes: 1000, totalBytes: 1000, rid: null });
    expect(callbacks.size).toBe(0);
  });

  it('a package that fails its signature check ends in an error the user can read, and can be retried', async () => {
    let attempts = 0;
    const { win } = shellPage(async (cmd, _args, push) => {
      if (cmd === 'plugin:updater|check') return OFFER;
      attempts += 1;
      push({ index: 0, message: { event: 'Started', data: { contentLength: 10 } } });
      push({ end: true, index: 1 });
      throw new Error('UPDATE_SIGNATURE_INVALID: the package signature does not match');
    });
    const service = createUpdateService(desktopEnvironment(win));
    const result = await service.checkForUpdates();
    expect(result).toMatchObject({ hasUpdate: true, version: '1.4.0', source: 'shell' });
    await vi.waitFor(() => expect(service.store.get().status).toBe('error'));
    const state = service.store.get();
    expect(state.errorMessage).toMatch(/^UPDATE_SIGNATURE_INVALID/);
    expect(updateErrorText('en', state.errorMessage)).toBe('The update package failed its signature check and was not installed.');
    expect(updateErrorText('ja', 'UPDATE_DOWNLOAD_FAILED: offline')).toBe('更新をインストールできませんでした。しばらくしてから再度お試しください。');

    await service.checkForUpdates({ manual: true });
    await vi.waitFor(() => expect(attempts).toBe(2));
  });
});

describe('update texts', () => {
  it.each([
    ['en', 'softDownloading', { version: '1.4.0', n: 42 }, 'Downloading update v1.4.0 in background... 42%'],
    ['ja', 'rowDownloading', { version: '1.4.0', n: 7 }, 'v1.4.0 をダウンロード中（7%）'],
    // Nothing given: no placeholder shows through.
    ['en', 'forcedDownloading', {}, 'Downloading (0%)'],
    ['ru', 'rowPlain', {}, 'v'],
  ] as const)('%s %s', (lang, key, values, text) => {
    expect(updateText(lang, key, values)).toBe(text);
  });
});

describe('the update banner in the main frame', () => {
  let dom: ReturnType<typeof installDom>;
  beforeEach(() => {
    vi.useFakeTimers();
    dom = installDom();
  });
  afterEach(() => {
    dom.unmount();
    vi.useRealTimers();
  });

  function mountBanner(options: { config?: unknown; local?: Record<string, string> } = {}) {
    const service = createUpdateService(desktopEnvironment({}));
    const localData = memoryStorage(options.local ?? { tenvo_seen_release_notes_v1: '1.3.0' });
    const sessionData = memoryStorage();
    const local = safeStorage(() => localData);
    const session = safeStorage(() => sessionData);
    dom.mount(
      <UpdateBanner
        config={readAppConfig(options.config ?? {})}
        lang="en"
        service={service}
        isDesktop
        platformName="linux"
        pushPlatformName="desktop"
        downloadPage="https://tenvo.jp/download"
        local={local}
        session={session}
        callOnScreen={() => false}
      />,
    );
    const text = (selector: string) => dom.document.querySelector(selector)?.textContent ?? null;
    const set = (change: Parameters<typeof service.store.set>[0]) => act(() => void service.store.set(change));
    return { service, local, text, set };
  }

  it('stays while downloading, hides 6.5 s after the download is ready, and shows a failure until closed', () => {
    const { text, set, local } = mountBanner();
    set({ status: 'available', version: '1.4.0', source: 'shell', rid: 1 });
    act(() => void 0);
    expect(text('.tenvo-soft-update-banner')).toContain('New version v1.4.0 is available');
    expect(local.read(DISMISSED_SOFT_UPDATE_KEY)).toBe('1.4.0');

    set({ status: 'downloading', progress: 37 });
    act(() => void vi.advanceTimersByTime(BANNER_HIDE_AFTER_MS * 2));
    expect(text('.tenvo-soft-update-banner')).toContain('Downloading update v1.4.0 in background... 37%');

    set({ status: 'ready', progress: 100 });
    act(() => void 0);
    expect(text('.tenvo-soft-update-banner')).toContain('Update v1.4.0 downloaded & verified — ready to launch');
    act(() => void vi.advanceTimersByTime(BANNER_HIDE_AFTER_MS));
    expect(text('.tenvo-soft-update-banner')).toBeNull();

    set({ status: 'error', errorMessage: 'UPDATE_SIGNATURE_INVALID: the package signature does not match' });
    act(() => void 0);
    act(() => void vi.advanceTimersByTime(BANNER_HIDE_AFTER_MS * 3));
    expect(text('.tenvo-soft-update-banner')).toContain('failed its signature check');
    act(() => (dom.document.querySelector('.tenvo-soft-update-banner .tenvo-update__close') as HTMLElement).click());
    expect(text('.tenvo-soft-update-banner')).toBeNull();
  });

  it('a minimum version above this one shows the forced dialog, which has no way to close it', () => {
    const { text } = mountBanner({ config: { minSupported: '1.4.0', version: '1.4.0' } });
    act(() => void vi.advanceTimersByTime(BANNER_HIDE_AFTER_MS * 2));
    expect(text('.tenvo-force-update-modal')).toContain('Please update Tenvo to the latest version (v1.4.0)');
    expect(dom.document.querySelector('.tenvo-force-update-modal .tenvo-update__close')).toBeNull();
    expect(dom.document.querySelector('.tenvo-soft-update-banner')).toBeNull();
  });
});

describe('the Software Updates row', () => {
  let dom: ReturnType<typeof installDom>;
  beforeEach(() => {
    dom = installDom();
  });
  afterEach(() => dom.unmount());

  it('follows the update state, and its switch stores all three preferences', () => {
    const prefs = memoryStorage({ [UPDATE_PREFS_KEY]: JSON.stringify({ autoCheck: true, autoDownload: false, autoApplyWhenIdle: true }) });
    const service = createUpdateService(desktopEnvironment({}));
    dom.mount(<SoftwareUpdatesRow lang="en" service={service} host="desktop" prefsStorage={prefs} />);
    const line = () => dom.document.querySelector('.tenvo-settings-row__line')?.textContent;
    const button = () => dom.document.querySelector('.tenvo-update__action') as HTMLButtonElement;
    const toggle = () => dom.document.querySelector('input[role="switch"]') as HTMLInputElement;

    const flip = () => act(() => void toggle().dispatchEvent(new (dom.document.defaultView as unknown as typeof globalThis).Event('change')));
    expect(line()).toBe('v1.3.0 · Ed25519 Signed Auto-Update');
    const steps: Array<[Parameters<typeof service.store.set>[0], string, string, boolean]> = [
      [{ status: 'checking' }, 'Checking for updates...', 'Check Now', true],
      [{ status: 'available', version: '1.4.0' }, 'New version v1.4.0 available', 'Update', false],
      [{ status: 'downloading', progress: 64 }, 'Downloading v1.4.0 (64%)', 'Check Now', true],
      [{ status: 'ready' }, 'v1.4.0 verified — restart to apply', 'Restart', false],
      [{ status: 'up-to-date', version: null }, 'Up to date (v1.3.0 ✓)', 'Check Now', false],
    ];
    for (const [change, text, label, disabled] of steps) {
      act(() => void service.store.set(change));
      expect([line(), button().textContent, button().disabled]).toEqual([text, label, disabled]);
    }

    flip();
    expect(JSON.parse(prefs.getItem(UPDATE_PREFS_KEY) ?? '{}')).toEqual({ autoCheck: true, autoDownload: true, autoApplyWhenIdle: true });
    flip();
    expect(JSON.parse(prefs.getItem(UPDATE_PREFS_KEY) ?? '{}')).toEqual({ autoCheck: false, autoDownload: false, autoApplyWhenIdle: false });
  });

  it('Check Now shows the check even when the answer is instant, then the result with the time of the check', async () => {
    vi.useFakeTimers();
    try {
      const { win } = shellPage(async (cmd) => (cmd === 'plugin:updater|check' ? null : undefined));
      const service = createUpdateService(desktopEnvironment(win, { now: () => new Date(2026, 11, 13, 10, 42).getTime() }));
      act(() => void service.store.set({ status: 'up-to-date', lastCheckedAt: new Date(2026, 11, 13, 9, 5).getTime() }));
      dom.mount(<SoftwareUpdatesRow lang="en" service={service} host="desktop" prefsStorage={memoryStorage()} />);
      const line = () => dom.document.querySelector('.tenvo-settings-row__line')?.textContent;
      expect(line()).toBe('Up to date (v1.3.0 ✓) · Last checked 9:05 AM');

      act(() => void (dom.document.querySelector('.tenvo-update__action') as HTMLButtonElement).click());
      await act(async () => void (await vi.advanceTimersByTimeAsync(10)));
      expect(line()).toBe('Checking for updates...');
      await act(async () => void (await vi.advanceTimersByTimeAsync(CHECKING_SHOWN_MS)));
      expect(line()).toBe('Up to date (v1.3.0 ✓) · Last checked 10:42 AM');
    } finally {
      vi.useRealTimers();
    }
  });
});
