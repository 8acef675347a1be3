const en = {
  showcaseTitle: 'Voice assistant',
  comingSoon: 'This section is being prepared.',
};

export default en;
