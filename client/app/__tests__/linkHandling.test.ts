import { describe, expect, it } from 'vitest';
import { decideLink, installLinkHandling, type LinkWindow } from '../linkHandling';

const ORIGIN = 'http://localhost';
const PAGE = `${ORIGIN}/jobs`;

describe('links in the app hosts', () => {
  it.each([
    ['https://example.com/x', '', 'outside'],
    ['http://example.com/x', '_self', 'outside'],
    ['//example.com/x', '', 'outside'],
    ['mailto:help@tenvo.example', '', 'outside'],
    ['tel:+81-3-0000-0000', '', 'outside'],
    ['/s/job/1', '_blank', 'same-window'],
    [`${ORIGIN}/profile`, '_BLANK', 'same-window'],
    ['/profile', '', 'default'],
    ['#section', '_blank', 'default'],
    ['javascript:alert(1)', '', 'default'],
    ['data:text/html,x', '_blank', 'default'],
    ['', '', 'default'],
  ])('%s (target %s) → %s', (href, target, decision) => {
    expect(decideLink(href, target, ORIGIN, PAGE)).toBe(decision);
  });

  it('wraps window.open: other sites open outside and the call answers null; the rest passes through', () => {
    const opened: string[] = [];
    const passed: unknown[] = [];
    const win = {
      location: { origin: ORIGIN, href: PAGE },
      open: (url?: string | URL) => (passed.push(url), null),
      addEventListener: () => undefined,
      removeEventListener: () => undefined,
    } as unknown as LinkWindow;
    const undo = installLinkHandling(win, (url) => opened.push(url));
    expect(win.open('https://maps.example/?q=1', '_blank')).toBeNull();
    win.open('/kanji', '_self');
    win.open('javascript:void(0)');
    expect(opened).toEqual(['https://maps.example/?q=1']);
    expect(passed).toEqual(['/kanji', 'javascript:void(0)']);
    undo();
    win.open('https://maps.example/');
    expect(opened).toHaveLength(1);
  });
});
