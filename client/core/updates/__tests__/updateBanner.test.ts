import { describe, expect, it } from 'vitest';
import { readAppConfig } from '../../remote/appConfig';
import { decideBanner, pairKey, type BannerInputs } from '../updateBanner';
import { startUpdateSchedule, type ScheduleEnvironment } from '../updateSchedule';
import { INITIAL_UPDATE_STATE, createUpdateStore, type UpdateState } from '../updateState';
import type { UpdateService } from '../updateService';

const base: BannerInputs = {
  config: null,
  state: INITIAL_UPDATE_STATE,
  platformName: 'linux',
  pushPlatformName: 'desktop',
  downloadPage: 'https://tenvo.jp/download',
  dismissedVersion: null,
  dismissedThisPage: new Set(),
  seenReleaseNotes: '1.3.0',
  callOnScreen: false,
};
const withState = (state: Partial<UpdateState>) => ({ ...INITIAL_UPDATE_STATE, ...state });

describe('update banner', () => {
  it.each<[string, Partial<BannerInputs>, string]>([
    ['nothing newer', {}, 'none'],
    ['a minimum newer than this client forces the dialog', { config: readAppConfig({ minSupported: '1.4.0', version: '1.4.0' }) }, 'forced'],
    ['the platform entry wins over the top level', { config: readAppConfig({ minSupported: '9.0.0', platforms: { linux: { minSupported: '1.0.0', latest: '1.3.0' } } }) }, 'none'],
    ['the push platform entry is next', { config: readAppConfig({ platforms: { desktop: { latest: '1.4.0' } } }) }, 'soft'],
    ['a forced dialog waits while a call is on screen', { config: readAppConfig({ minSupported: '1.4.0' }), callOnScreen: true }, 'none'],
    ['a newer version offers the soft banner', { config: readAppConfig({ version: '1.4.0' }) }, 'soft'],
    ['once dismissed it stays away', { config: readAppConfig({ version: '1.4.0' }), dismissedVersion: '1.4.0' }, 'none'],
    ['a newer one than the dismissed shows again', { config: readAppConfig({ version: '1.5.0' }), dismissedVersion: '1.4.0' }, 'soft'],
    ['a downloaded update shows even if its version was dismissed', { state: withState({ status: 'ready', version: '1.4.0' }), dismissedVersion: '1.4.0' }, 'soft'],
    ['unless dismissed on this page', { state: withState({ status: 'ready', version: '1.4.0' }), dismissedVersion: '1.4.0', dismissedThisPage: new Set([pairKey('1.4.0', null)]) }, 'none'],
    ['release notes of an earlier version', { seenReleaseNotes: '1.2.0' }, 'whats-new'],
    ['no note key yet counts as seen', { seenReleaseNotes: null }, 'none'],
  ])('%s', (_name, inputs, kind) => {
    expect(decideBanner({ ...base, ...inputs }).kind).toBe(kind);
  });

  it('shows the offered version when it is newer than the configured latest', () => {
    const decision = decideBanner({ ...base, config: readAppConfig({ version: '1.4.0' }), state: withState({ status: 'available', version: '1.5.0' }) });
    expect(decision).toEqual({ kind: 'soft', version: '1.5.0', page: 'https://tenvo.jp/download' });
  });
});

describe('update schedule', () => {
  function harness(status: UpdateState['status'], source: UpdateState['source'], lastCheckedAt: number | null = null) {
    const timers: Array<{ every: number | null; at: number; run: () => void; id: number }> = [];
    let now = 0;
    let id = 0;
    let wake: () => void = () => {};
    const store = createUpdateStore({ ...INITIAL_UPDATE_STATE, status, source, lastCheckedAt });
    const actions: string[] = [];
    const service = {
      store,
      checkForUpdates: async () => {
        actions.push('check');
        return { hasUpdate: false };
      },
      restartToApply: async (immediate: boolean) => {
        actions.push(immediate ? 'restart' : 'soft-restart');
        return true;
      },
      applyWebBuild: async () => {
        actions.push('reload');
        return true;
      },
    } as unknown as UpdateService;
    const env = (overrides: Partial<ScheduleEnvironment>): ScheduleEnvironment => ({
      isDesktop: true,
      isWeb: false,
      isVisible: () => true,
      isIdle: () => true,
      autoApplyWhenIdle: () => true,
      now: () => now,
      setTimeout: (run, ms) => (timers.push({ every: null, at: now + ms, run, id: ++id }), id),
      clearTimeout: (handle) => void timers.splice(timers.findIndex((t) => t.id === handle), 1),
      setInterval: (run, ms) => (timers.push({ every: ms, at: now + ms, run, id: ++id }), id),
      clearInterval: (handle) => void timers.splice(timers.findIndex((t) => t.id === handle), 1),
      onWake: (callback) => {
        wake = callback;
        return () => {
          wake = () => {};
        };
      },
      ...overrides,
    });
    const advance = (ms: number) => {
      const end = now + ms;
      for (;;) {
        const next = [...timers].sort((a, b) => a.at - b.at)[0];
        if (!next || next.at > end) break;
        now = next.at;
        if (next.every === null) timers.splice(timers.indexOf(next), 1);
        else next.at += next.every;
        next.run();
      }
      now = end;
    };
    return { service, env, advance, actions, wake: () => wake(), setNow: (t: number) => (now = t) };
  }

  it('checks 3.5 s after start and every two hours on the desktop', () => {
    const h = harness('idle', null);
    const stop = startUpdateSchedule(h.service, h.env({}));
    h.advance(3_499);
    expect(h.actions).toEqual([]);
    h.advance(1);
    expect(h.actions).toEqual(['check']);
    h.advance(7_200_000);
    expect(h.actions.filter((a) => a === 'check')).toHaveLength(2);
    stop();
    h.advance(10 * 7_200_000);
    expect(h.actions.filter((a) => a === 'check')).toHaveLength(2);
  });

  it('applies a ready update on the 15 s tick only when idle', () => {
    let idle = false;
    const h = harness('ready', 'shell');
    startUpdateSchedule(h.service, h.env({ isIdle: () => idle }));
    h.advance(15_000);
    expect(h.actions).not.toContain('soft-restart');
    idle = true;
    h.advance(15_000);
    expect(h.actions).toContain('soft-restart');

    const web = harness('ready', 'pwa');
    startUpdateSchedule(web.service, web.env({ isDesktop: false, isWeb: true }));
    web.advance(15_000);
    expect(web.actions).toContain('reload');
  });

  it('waking checks again unless the last check is under 20 s old', () => {
    const h = harness('up-to-date', null, 100_000);
    startUpdateSchedule(h.service, h.env({}));
    h.setNow(110_000);
    h.wake();
    expect(h.actions).toEqual([]);
    h.setNow(121_000);
    h.wake();
    expect(h.actions).toEqual(['check']);
  });
});
