// The compliance subsystem: what the frame and other subsystems may use.
export { complianceManifest } from './manifest';
export { classifyLane, ENFORCEMENT_MODE, LANE, type Lane, type LaneInput, type LaneResult, type LegalNotice, type EmployerDuty, type Sector, type LicenseClass } from './sswLanes';
export { resolveCandidateFacts, type ResolvedCandidateFacts } from './candidateFacts';
export { deriveCandidateTrack, jobAcceptsTrack, trackAlias, TRACK, type Track, type CandidateTrack, type MissingItem } from './candidateTrack';
export { trackPresentation, type TrackPresentation } from './trackPresentation';
export { isSswToolkitEnabled, SSW_TOOLKIT_KEY } from './sswToolkit';
export { laneBadgeContent } from './laneBadge';
export { LaneBadge } from './LaneBadge';
export type { InputWarning } from './factReading';
export { buildDocumentPassport, type PassportSheet, type PassportRow } from './documentPassport';
export { stripProhibitedFields } from './prohibitedFields';
export { gaimenStayCheck } from './stayCheck';
export { stayCheck, drivingExperience, ageMilestones } from './passportCalculators';
export { loadPrepDraft, savePrepDraft, importPrepDraft, exportPrepPackage, loadWorkspaceNotes, saveWorkspaceNotes, importWorkspaceNotes } from './prepExchange';
export { openDocumentPassport, DOCUMENT_PASSPORT } from './passportAddress';
export { CalendarNotesPanel } from './CalendarNotesPanel';
export { PassportEntry } from './PassportEntry';
