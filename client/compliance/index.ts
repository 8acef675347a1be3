// The compliance subsystem: what the frame and other subsystems may use.
export { complianceManifest } from './manifest';
