import { describe, expect, it } from 'vitest';
import type { SafeStorage } from '../../core/storage/safeStorage';
import { SSW_TOOLKIT_KEY, sswToolkitEnabled } from '../sswToolkit';

function memory(initial: string | null, failing = false): SafeStorage & { value: () => string | null } {
  let value = initial;
  return {
    read: () => (failing ? null : value),
    write: (_key, next) => {
      if (failing) return false;
      value = next;
      return true;
    },
    remove: () => {
      value = null;
    },
    keys: () => (value === null ? [] : [SSW_TOOLKIT_KEY]),
    value: () => value,
  };
}

describe('the skilled-worker toolkit switch', () => {
  it.each<[string, string, string | null, string | null, boolean, string | null, string | null]>([
    // name, query, session before, local before, answer, session after, local after
    ['on by default', '', null, null, true, null, null],
    ['?ssw=1 turns it on for the session', '?ssw=1', 'false', 'false', true, 'true', 'false'],
    ['?ssw=true', '?lang=ja&ssw=TRUE', null, null, true, 'true', null],
    ['?ssw=0 turns it off and clears the device switch', '?ssw=0', null, 'true', false, 'false', null],
    ['?ssw=false', '?ssw=false', 'true', '1', false, 'false', null],
    ['an unknown query value is ignored', '?ssw=maybe', null, '0', false, null, '0'],
    ['the session value comes first', '', '1', 'false', true, '1', 'false'],
    ['the session value "0"', '', '0', 'true', false, '0', 'true'],
    ['the local value when the session has none', '', null, 'false', false, null, 'false'],
    ['a damaged session value falls to the local one', '', 'yes', 'true', true, 'yes', 'true'],
  ])('%s', (_name, search, sessionBefore, localBefore, answer, sessionAfter, localAfter) => {
    const session = memory(sessionBefore);
    const local = memory(localBefore);
    expect(sswToolkitEnabled({ search, session, local })).toBe(answer);
    expect(session.value()).toBe(sessionAfter);
    expect(local.value()).toBe(localAfter);
  });

  it('answers on when storage fails', () => {
    expect(sswToolkitEnabled({ search: '', session: memory('false', true), local: memory('false', true) })).toBe(true);
  });
});
