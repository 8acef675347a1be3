// The services subsystem: what the frame and other subsystems may use.
export { servicesManifest } from './manifest';
