// English: the reference key set. Every other table carries exactly these keys.
const en = {
  // the shared overlay and placeholder
  close: 'Close',
  comingSoon: 'This section is being prepared.',
  // the location option picker
  picker_searchPlaceholder: 'Search location...',
  picker_noItems: 'No items found',
  picker_customHeading: 'Other (Custom input):',
  picker_customPlaceholder: 'Enter value...',
  picker_select: 'Select',
  picker_close: 'Close',
  picker_selected: 'Selected',
};

export default en;
