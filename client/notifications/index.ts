// The notifications subsystem: what the frame and other subsystems may use.
import { unreadCount } from './listOps';

export { notificationsManifest } from './manifest';

type Runtime = typeof import('./runtime');
let runtime: Promise<Runtime> | null = null;

/**
 * Starts the notification list (fetched after the first screen) and tells `onUnread` the number
 * of unread notifications whenever it changes.
 */
export function startNotifications(onUnread: (count: number) => void): Promise<void> {
  if (runtime) return runtime.then(() => undefined);
  runtime = import('./runtime');
  return runtime.then((loaded) => {
    loaded.start();
    onUnread(unreadCount(loaded.notifications.get().items));
    loaded.notifications.subscribe((state) => onUnread(unreadCount(state.items)));
  });
}

/** Fetches the list again now (after a sign-in or sign-out); nothing before it has started. */
export function refreshNotifications(): void {
  void runtime?.then((loaded) => loaded.notifications.refresh());
}
