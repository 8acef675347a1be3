/** How long after the last pointer, key or touch the user counts as idle. */
export const IDLE_AFTER_MS = 12_000;

const NEVER_INTERRUPT = ['#call-overlay', '#call-minimized-pill', '#meeting-lobby-modal', '.tenvo-map.is-navigating'];
const BUSY = [
  '#call-overlay',
  '#call-minimized-pill',
  '#meeting-lobby-modal',
  '[data-call-active="true"]',
  '.tenvo-map.is-navigating',
  '[data-nav-active="true"]',
  '.rva-on',
  '.voice-assistant-listening',
  '[data-voice-active="true"]',
  '[data-recording="true"]',
  '.trip-recording-active',
  '.resume-builder-container',
  'form[data-dirty="true"]',
  '[data-unsaved-changes="true"]',
];

export interface ActivityTracker {
  lastActivityAt(): number | null;
  stop(): void;
}

/** Watches pointer-down, key-down and touch-start from start-up on, passively. */
export function trackActivity(target: EventTarget, now: () => number): ActivityTracker {
  let last: number | null = null;
  const mark = () => {
    last = now();
  };
  const events = ['pointerdown', 'keydown', 'touchstart'];
  for (const name of events) target.addEventListener(name, mark, { passive: true, capture: true });
  return {
    lastActivityAt: () => last,
    stop: () => {
      for (const name of events) target.removeEventListener(name, mark, { capture: true });
    },
  };
}

function typingInto(doc: Document): boolean {
  const active = doc.activeElement;
  if (!active) return false;
  const tag = active.tagName.toLowerCase();
  return tag === 'input' || tag === 'textarea' || tag === 'select' || (active as HTMLElement).isContentEditable === true;
}

export interface IdleContext {
  doc: Document;
  tracker: ActivityTracker;
  now: () => number;
}

/** Whether an update may restart the app now without cutting anything off. */
export function isIdleForUpdate(context: IdleContext, options: { ignoreRecentActivity?: boolean } = {}): boolean {
  const { doc, tracker, now } = context;
  if (NEVER_INTERRUPT.some((selector) => doc.querySelector(selector) !== null)) return false;
  if (typingInto(doc)) return false;
  if (options.ignoreRecentActivity) return true;
  const last = tracker.lastActivityAt();
  return last === null || now() - last >= IDLE_AFTER_MS;
}

/** Whether a page reload now would lose a call, a navigation, a recording or unsaved work. */
export function isBusyForReload(context: IdleContext): boolean {
  if (!isIdleForUpdate(context)) return true;
  return BUSY.some((selector) => context.doc.querySelector(selector) !== null);
}

export function callOnScreen(doc: Document): boolean {
  return doc.querySelector('#call-overlay') !== null || doc.querySelector('#call-minimized-pill') !== null;
}
