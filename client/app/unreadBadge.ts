// The number of unread notifications the profile tab shows; the notifications feature sets it.
type Listener = (count: number) => void;

let unread = 0;
const listeners = new Set<Listener>();

export function setUnreadNotifications(count: number): void {
  const next = Number.isFinite(count) && count > 0 ? Math.floor(count) : 0;
  if (next === unread) return;
  unread = next;
  for (const listener of [...listeners]) listener(unread);
}

export const unreadNotifications = (): number => unread;

export function subscribeUnreadNotifications(listener: Listener): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}
