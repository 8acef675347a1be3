import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AdminViewApi } from '../contracts';
import AdminViewBanner, { formatViewTimeLeft } from '../AdminViewBanner';
import { installDom } from './dom';

describe('formatViewTimeLeft', () => {
  it.each([
    [247_000, '4:07'],
    [246_001, '4:07'],
    [60_000, '1:00'],
    [59_999, '1:00'],
    [9_000, '0:09'],
    [1, '0:01'],
    [0, '0:00'],
    [-5, '0:00'],
    [75 * 60_000, '75:00'],
  ])('%i ms is %s', (ms, text) => {
    expect(formatViewTimeLeft(ms)).toBe(text);
  });
});

describe('AdminViewBanner', () => {
  let dom: ReturnType<typeof installDom>;
  let remaining: number;
  let view: AdminViewApi & { endAdminView: ReturnType<typeof vi.fn> };
  beforeEach(() => {
    vi.useFakeTimers();
    dom = installDom();
    remaining = 2_500;
    view = {
      initAdminView: vi.fn(),
      isAdminViewActive: () => remaining > 0,
      isSessionTabLocked: () => false,
      getAdminViewToken: () => 'token',
      adminViewRemainingMs: () => remaining,
      getAdminViewUser: () => ({ id: 'u7', fullName: '<b>Aziz</b> Karimov' }),
      setAdminViewUser: vi.fn(),
      endAdminView: vi.fn(),
    };
  });
  afterEach(() => {
    dom.unmount();
    vi.useRealTimers();
    vi.restoreAllMocks();
  });
  const advance = (ms: number) =>
    act(() => {
      remaining -= ms;
      vi.advanceTimersByTime(ms);
    });

  it('shows who is viewed, read-only and the time left, marks the root, and ends the view when time runs out', () => {
    dom.mount(<AdminViewBanner view={view} lang="en" />);
    const banner = dom.root.querySelector('[data-testid="admin-view-banner"]')!;
    expect(banner.getAttribute('aria-label')).toBe('Admin preview');
    expect(banner.textContent).toBe('Admin preview·<b>Aziz</b> Karimov·read-only·0:03Exit');
    expect(banner.querySelector('b')).toBeNull();
    expect(dom.document.documentElement.classList.contains('is-view-as')).toBe(true);

    advance(500);
    expect(banner.querySelector('[role="timer"]')!.textContent).toBe('0:02');
    expect(view.endAdminView).not.toHaveBeenCalled();
    advance(1_999);
    expect(view.endAdminView).not.toHaveBeenCalled();
    advance(1);
    expect(view.endAdminView).toHaveBeenCalledTimes(1);
  });

  it('exits from the keyboard-reachable button with an accessible name', () => {
    dom.mount(<AdminViewBanner view={view} lang="ja" />);
    const exit = dom.root.querySelector('button')!;
    expect(exit.textContent).toBe('終了');
    expect(exit.getAttribute('aria-label')).toBe('管理者プレビューを終了');
    expect(exit.getAttribute('type')).toBe('button');
    act(() => {
      exit.dispatchEvent(new dom.document.defaultView!.Event('click'));
    });
    expect(view.endAdminView).toHaveBeenCalledTimes(1);
  });

  it('takes the root class away when it leaves', () => {
    dom.mount(<AdminViewBanner view={view} lang="en" />);
    dom.mount(null);
    expect(dom.document.documentElement.classList.contains('is-view-as')).toBe(false);
  });
});
