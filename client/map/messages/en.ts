const en = {
  mapTitle: 'Map',
  comingSoon: 'This section is being prepared.',
};

export default en;
