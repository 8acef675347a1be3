// The assistant subsystem: what the frame and other subsystems may use.
export { ASSIST_SHOWCASE, assistantManifest } from './manifest';
