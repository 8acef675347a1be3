// Pictures and names a listing falls back to when the server sent none.

export const DEFAULT_COMPANY_NAME = 'Kompaniya';
export const DEFAULT_JOB_TITLE = "Ish o'rni";
export const DEFAULT_SCHOOL_NAME = 'Avtomaktab';

export const DEFAULT_JOB_IMAGE = '/images/presets/truck-default.jpg';
export const DEFAULT_SCHOOL_IMAGE = '/images/presets/school-default.jpg';

/** A generated avatar with the caption "Company", inline so it never fails to load. */
export const DEFAULT_COMPANY_LOGO =
  'data:image/svg+xml;utf8,' +
  encodeURIComponent(
    '<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96"><rect width="96" height="96" rx="18" fill="#1f4e8c"/><text x="48" y="56" font-family="sans-serif" font-size="17" fill="#fff" text-anchor="middle">Company</text></svg>',
  );

/** Stock photographs that count as "no picture of its own". */
export const STOCK_LISTING_IMAGES: readonly string[] = [
  DEFAULT_JOB_IMAGE,
  DEFAULT_SCHOOL_IMAGE,
  '/images/presets/truck-2.jpg',
  '/images/presets/truck-3.jpg',
];
