import type { UpdateService } from './updateService';

export const FIRST_CHECK_AFTER_MS = 3_500;
export const DESKTOP_CHECK_EVERY_MS = 7_200_000;
export const OTHER_CHECK_EVERY_MS = 90_000;
export const APPLY_TICK_MS = 15_000;
export const RECHECK_GAP_MS = 20_000;

export interface ScheduleEnvironment {
  readonly isDesktop: boolean;
  readonly isWeb: boolean;
  isVisible(): boolean;
  isIdle(): boolean;
  autoApplyWhenIdle(): boolean;
  now(): number;
  setTimeout(callback: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
  setInterval(callback: () => void, ms: number): unknown;
  clearInterval(handle: unknown): void;
  /** Calls back when the page becomes visible, returns from the back-forward cache or the network returns. */
  onWake(callback: () => void): () => void;
}

/** Starts the update checks and the idle apply tick; answers a function that stops them. */
export function startUpdateSchedule(service: UpdateService, env: ScheduleEnvironment): () => void {
  const check = () => void service.checkForUpdates();
  const first = env.setTimeout(check, FIRST_CHECK_AFTER_MS);
  const periodic = env.setInterval(
    () => {
      if (env.isVisible()) check();
    },
    env.isDesktop ? DESKTOP_CHECK_EVERY_MS : OTHER_CHECK_EVERY_MS,
  );
  const tick = env.setInterval(() => {
    const state = service.store.get();
    if (state.status !== 'ready' || !env.isVisible() || !env.autoApplyWhenIdle() || !env.isIdle()) return;
    if (env.isDesktop && state.source === 'shell') void service.restartToApply(false);
    else if (env.isWeb && state.source === 'pwa') void service.applyWebBuild(state.buildId);
  }, APPLY_TICK_MS);
  const stopWake = env.onWake(() => {
    const last = service.store.get().lastCheckedAt;
    if (last !== null && env.now() - last < RECHECK_GAP_MS) return;
    check();
  });
  return () => {
    env.clearTimeout(first);
    env.clearInterval(periodic);
    env.clearInterval(tick);
    stopWake();
  };
}
