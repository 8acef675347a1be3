const en = {
  close: 'Close',
  comingSoon: 'This section is being prepared.',
};

export default en;
