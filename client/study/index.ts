// The study subsystem: what the frame and other subsystems may use.
export { studyManifest } from './manifest';
export { STUDY_STUDIO, type StudioParams } from './studyAddress';
