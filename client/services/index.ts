// The services subsystem: what the frame and other subsystems may use.
export { servicesManifest } from './manifest';
export { CERTIFICATION_TYPES } from './autoServiceCatalog';
