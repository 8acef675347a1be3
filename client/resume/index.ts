// The resume subsystem: what the frame and other subsystems may use.
export { resumeManifest } from './manifest';
export { profileCompleteness, type ProfileCompleteness } from './completeness';
export { activeResumeEditor, type ResumeVoiceTarget } from './voiceBridge';
export { registerResumePdf, type ResumePdfGenerator } from './pdfExport';
export { readingOfName } from './nameReading';
export { isValidBirthDate } from './record/birthDate';
export { RESIDENCE_COUNTRIES, type ResidenceCountry } from './catalogues/countries';
export { photoFromFile, type PhotoResult } from './photo';
