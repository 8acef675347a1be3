// The workspace subsystem: what the frame and other subsystems may use.
export { workspaceManifest } from './manifest';
