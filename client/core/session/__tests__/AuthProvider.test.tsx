import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import type { AuthContextValue } from '../authState';
import { AuthProvider, useAuth } from '../AuthProvider';
import { SessionExpiredNotice } from '../SessionExpiredNotice';
import { createSessionExpiredNotice, SESSION_EXPIRED_NOTICE_KEY } from '../sessionExpiredNotice';
import { memoryStorage, safeStorage } from '../../storage/safeStorage';
import { installDom } from './dom';
import { fakeAdminView, fakeEnvironment, fakeService, flush } from './fakes';

describe('useAuth', () => {
  let dom: ReturnType<typeof installDom>;
  beforeEach(() => {
    dom = installDom();
  });
  afterEach(() => dom.unmount());

  it('fails outside an AuthProvider', () => {
    function Orphan() {
      useAuth();
      return null;
    }
    expect(() => dom.mount(<Orphan />)).toThrow('useAuth must be used within an AuthProvider');
  });

  it('gives the screens the state and operations, and re-renders them as the session changes', async () => {
    const { service, broadcast } = fakeService();
    const seen: AuthContextValue[] = [];
    function Probe() {
      const auth = useAuth();
      seen.push(auth);
      return <p id="who">{auth.isLoading ? 'loading' : (auth.user?.fullName ?? 'nobody')}</p>;
    }
    const env = fakeEnvironment();
    dom.mount(
      <AuthProvider service={service} adminView={fakeAdminView().view} environment={env.environment}>
        <Probe />
      </AuthProvider>,
    );
    expect(dom.root.textContent).toBe('loading');
    await act(flush);
    expect(dom.root.textContent).toBe('Sato');
    act(() => broadcast({ type: 'SIGNED_OUT', ts: 1 }));
    expect(dom.root.textContent).toBe('nobody');
    expect(Object.keys(seen.at(-1)!).sort()).toEqual(
      ['forgetSavedAccount', 'isAuthenticated', 'isLoading', 'login', 'logout', 'logoutKeepSaved', 'refreshUser', 'register', 'savedAccounts', 'setUserRole', 'switchAccount', 'updateProfile', 'user', 'userRole'].sort(),
    );
  });
});

describe('SessionExpiredNotice', () => {
  let dom: ReturnType<typeof installDom>;
  beforeEach(() => {
    dom = installDom();
  });
  afterEach(() => dom.unmount());

  it('appears when the session expires, says so in the chosen language, and is gone once dismissed', () => {
    const data = memoryStorage();
    const notice = createSessionExpiredNotice(safeStorage(() => data));
    dom.mount(<SessionExpiredNotice lang="en" notice={notice} />);
    expect(dom.root.textContent).toBe('');

    act(() => notice.mark());
    expect(dom.root.querySelector('[role="status"]')!.textContent).toContain('Your session expired. Please sign in again.');
    const close = dom.root.querySelector('button')!;
    expect(close.getAttribute('aria-label')).toBe('Dismiss notice');
    act(() => {
      close.dispatchEvent(new dom.document.defaultView!.Event('click'));
    });
    expect(dom.root.textContent).toBe('');
    expect(data.data.has(SESSION_EXPIRED_NOTICE_KEY)).toBe(false);
  });

  it('shows a notice owed from before the page loaded', () => {
    const notice = createSessionExpiredNotice(safeStorage(() => memoryStorage({ [SESSION_EXPIRED_NOTICE_KEY]: '1' })));
    dom.mount(<SessionExpiredNotice lang="ru" notice={notice} />);
    expect(dom.root.textContent).toContain('Срок действия сеанса истёк');
  });
});

