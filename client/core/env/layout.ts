/** Window sizes the layout is built around; the first four equal the shell's window record. */
export const LAYOUT = Object.freeze({
  minWindowWidth: 960,
  minWindowHeight: 640,
  defaultWindowWidth: 1360,
  defaultWindowHeight: 860,
  sideWingsMinWidth: 1200,
  fullCenterColumnMinWidth: 1360,
});
