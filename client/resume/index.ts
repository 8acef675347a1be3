// The resume subsystem: what the frame and other subsystems may use.
export { resumeManifest } from './manifest';
