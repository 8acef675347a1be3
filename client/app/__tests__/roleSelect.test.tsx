import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { installDom } from '../../core/session/__tests__/dom';
import { createSessionExpiredNotice } from '../../core/session/sessionExpiredNotice';
import { memoryStorage, safeStorage } from '../../core/storage/safeStorage';
import RoleSelect from '../screens/RoleSelect';

describe('the role screen', () => {
  let dom: ReturnType<typeof installDom>;
  beforeEach(() => {
    dom = installDom();
  });
  afterEach(() => dom.unmount());

  it('tells a person whose session was lost, until they close the notice', () => {
    const store = memoryStorage();
    const notice = createSessionExpiredNotice(safeStorage(() => store));
    const shown = () => dom.root.querySelector('[data-testid="session-expired-notice"]');
    notice.mark();
    dom.mount(<RoleSelect lang="en" signInRequested={false} onGuest={() => undefined} onSignIn={() => Promise.resolve()} expiredNotice={notice} />);
    expect(shown()?.textContent).toContain('Your session expired. Please sign in again.');
    act(() => (shown()!.querySelector('button') as HTMLButtonElement).click());
    expect(shown()).toBeNull();
    expect(notice.isDue()).toBe(false);
    act(() => notice.mark());
    expect(shown()).not.toBeNull();
  });
});
