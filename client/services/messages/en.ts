const en = {
  titleService: 'Vehicle services',
  openMap: 'Open the map',
};

export default en;
