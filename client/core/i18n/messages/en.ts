// English: the reference key set. Every other table carries exactly these keys.
const en = {
  // the client core
  maintenanceTitle: 'Under maintenance',
  maintenanceBody: 'We are carrying out maintenance right now. Please try again in a little while.',
  maintenanceReload: 'Reload',
  announcementClose: 'Close announcement',
  announcementMore: 'Learn more',
  screenLoadFailed: 'This screen could not be loaded.',
  screenRetry: '再試行 / Qayta yuklash',
  // the session
  adminPreview: 'Admin preview',
  readOnly: 'read-only',
  timeLeft: 'Time left',
  exit: 'Exit',
  exitAdminPreview: 'Exit admin preview',
  sessionExpired: 'Your session expired. Please sign in again.',
  dismissNotice: 'Dismiss notice',
  // the language chooser
  chooseLanguage: 'Choose your language',
  changeLanguage: 'Change language',
};

export default en;
