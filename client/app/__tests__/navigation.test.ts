import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../../core/storage/safeStorage';
import { ASSIST_SHOWCASE } from '../../assistant';
import { openJob, openSchool } from '../../jobs';
import { MAP_WARM_MS, TENVO_MAP } from '../../map';
import { featureOverlays } from '../features';
import { createNavigation } from '../navigation';
import { resolveSubPage } from '../navigation/subPages';
import type { Role, Tab } from '../../core/navigation/tabs';
import { createPendingActionStore } from '../pendingAction';

function setup(role: Role | null = 'driver', hidden: Tab[] = []) {
  let current = role;
  const timers: { at: number; fn: () => void }[] = [];
  let clock = 0;
  const pushed: string[] = [];
  const session = memoryStorage();
  const local = memoryStorage();
  const pending = createPendingActionStore({ session: safeStorage(() => session), local: safeStorage(() => local) }, () => 1_000);
  const navigation = createNavigation(
    {
      getRole: () => current,
      setRole: (next) => void (current = next),
      isTabVisible: (tab) => !hidden.includes(tab),
      pending,
      pushAndRoute: (path) => void pushed.push(path),
      overlays: featureOverlays(),
      resolveSubPage,
    },
    {
      setTimeout: (fn, ms) => timers.push({ at: clock + ms, fn }),
      clearTimeout: (handle) => {
        const index = timers.findIndex((_t, i) => i + 1 === handle);
        if (index >= 0) timers[index] = { at: Infinity, fn: () => undefined };
      },
    },
  );
  const advance = (ms: number) => {
    clock += ms;
    for (const timer of timers) if (timer.at <= clock) (timer.at = Infinity), timer.fn();
  };
  return { navigation, role: () => current, pending, pushed, advance };
}

describe('navigation', () => {
  it('the bar closes every overlay and the profile page; tapping the open tab again counts a scroll to the top', () => {
    const { navigation } = setup();
    navigation.openProfileSubPage('settings');
    openJob(navigation, { id: 'j1' });
    navigation.openOverlay(ASSIST_SHOWCASE);
    navigation.openOverlay(TENVO_MAP);
    navigation.openOverlay('studyStudio', { tab: 'kanji', char: null, query: null });
    navigation.update({ editingAd: { id: 'ad' } });
    navigation.setActiveTab('profile', { fromBar: true });
    expect(navigation.getState()).toMatchObject({ activeTab: 'profile', profileSubPage: 'main', editingAd: null, scrollToTop: 1 });
    // The study studio stays over the tabs.
    expect(Object.keys(navigation.getState().overlays)).toEqual(['studyStudio']);
    // A tab change from elsewhere leaves the overlays alone.
    openSchool(navigation, { id: 's1' });
    navigation.setActiveTab('academy');
    expect(navigation.getState()).toMatchObject({ activeTab: 'academy', overlays: { schoolDetail: { id: 's1' } }, scrollToTop: 1 });
    // Home closes them all.
    navigation.goHome();
    expect(navigation.getState()).toMatchObject({ activeTab: 'home', overlays: {} });
  });

  it('a profile page remembers the tab it was opened from and returns there', () => {
    const { navigation } = setup();
    navigation.setActiveTab('jobs');
    navigation.openProfileSubPage('resume-builder');
    expect(navigation.getState()).toMatchObject({ activeTab: 'profile', profileSubPage: 'resume_builder', subPageSource: 'jobs' });
    navigation.openProfileSubPage('settings');
    expect(navigation.getState().subPageSource).toBe('jobs');
    navigation.closeProfileSubPage();
    expect(navigation.getState()).toMatchObject({ activeTab: 'jobs', profileSubPage: 'main', subPageSource: 'profile' });
  });

  it('a visitor asking for an account page, or for an action, is sent to sign-in', () => {
    const gate = setup('guest');
    gate.navigation.openProfileSubPage('applications');
    expect(gate.role()).toBeNull();
    expect(gate.navigation.getState()).toMatchObject({ signInStep: 'role', signInPrompted: true, activeTab: 'home' });

    const apply = setup('guest');
    apply.navigation.requireAuth({ type: 'job', id: 'j9', item: { id: 'j9', title: 'Driver' } });
    expect(apply.role()).toBeNull();
    expect(apply.pending.read()).toMatchObject({ type: 'job', id: 'j9', itemSnapshot: { id: 'j9', title: 'Driver' } });
  });

  it('a role change resolves the open page again; a hidden tab falls back to home', () => {
    const { navigation } = setup('company', ['academy']);
    navigation.openProfileSubPage('my-ads');
    expect(navigation.getState().profileSubPage).toBe('my_ads');
    navigation.setActiveTab('academy');
    expect(navigation.getState().activeTab).toBe('home');
  });

  it('keeps the map mounted 15 s after it closes, longer while recording', () => {
    const { navigation, advance } = setup();
    const warm = () => Boolean(navigation.getState().warmOverlays[TENVO_MAP]);
    navigation.openOverlay(TENVO_MAP);
    navigation.closeOverlay(TENVO_MAP);
    expect(navigation.getState().overlays).toEqual({});
    expect(warm()).toBe(true);
    advance(MAP_WARM_MS);
    expect(warm()).toBe(false);
    // Reopened within the warm time, it does not leave when the first timer would have fired.
    navigation.openOverlay(TENVO_MAP);
    navigation.closeOverlay(TENVO_MAP);
    advance(MAP_WARM_MS / 2);
    navigation.openOverlay(TENVO_MAP);
    advance(MAP_WARM_MS);
    expect(warm()).toBe(true);
    navigation.holdOverlay(TENVO_MAP, true);
    navigation.closeOverlay(TENVO_MAP);
    advance(MAP_WARM_MS);
    expect(warm()).toBe(true);
    // Overlays without a warm time leave at once.
    openJob(navigation, { id: 'j1' });
    navigation.closeOverlay('jobDetail');
    expect(navigation.getState().warmOverlays).not.toHaveProperty('jobDetail');
  });

  it('navigates in the app to paths of this origin only', () => {
    const { navigation, pushed } = setup();
    for (const path of ['/s/job/1', '//evil.example/x', 'https://evil.example', 'javascript:alert(1)', '']) navigation.navigateInApp(path);
    expect(pushed).toEqual(['/s/job/1']);
  });
});
