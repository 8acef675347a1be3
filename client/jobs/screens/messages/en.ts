const en = {
  titleAcademy: 'Driving schools',
  searchFor: 'Search: {{q}}',
  jobTitle: 'Job details',
  schoolTitle: 'Driving school details',
  listingId: 'Listing ID: {{id}}',
  comingSoon: 'This section is being prepared.',
};

export default en;
