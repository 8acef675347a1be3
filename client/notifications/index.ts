// The notifications subsystem: what the frame and other subsystems may use.
export { notificationsManifest } from './manifest';
