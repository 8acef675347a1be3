// English: the reference key set. Every other table carries exactly these keys.
const en = {
  // the banner and the drawer
  guardianName: 'Tenvo Guardian',
  badgeHealed: 'Auto-Healed',
  badgeGuide: 'Action Guide',
  inspect: 'Inspect',
  closeNotice: 'Close Guardian Notice',
  drawerTitle: 'Tenvo Guardian — Page & Button Self-Healing Monitor',
  close: 'Close',
  pageGoalHeading: 'Current Page Goal & Supervised Buttons',
  healthHeading: '6 Core Subsystem Health Status',
  runCheck: 'Run Full Check & Auto-Heal Now',
  scanning: 'Scanning & healing...',
  logHeading: 'Detected & Auto-Healed Activity Log',
  copyReport: 'Copy Report',
  copied: '✓ Copied',
  clearLog: 'Clear Log',
  emptyLog: 'All pages, buttons, and local storage are operating cleanly with zero errors.',
  // the six areas the drawer shows
  area_storage: 'Storage',
  area_auth: 'Auth & OTP',
  area_api: 'API & Proxy',
  area_forms: 'Forms & Buttons',
  area_invariants: 'Logic Invariants',
  area_runtime: 'Runtime Guard',
  // the state of an area or an incident
  status_healthy: 'Healthy',
  status_healed: 'Healed',
  status_warning: 'Warning',
  status_error: 'Error',
  // the crash screen
  crashTitle: 'Unexpected Error',
  crashSubtitle: 'Tenvo Guardian isolated this crash',
  crashBody: 'Your account is safe. Reload the app or auto-repair local drafts to continue immediately.',
  crashReload: 'Reload App',
  crashRepair: 'Auto-Repair Drafts & Recover',
  developerDetails: 'Developer Details',
};

export default en;
