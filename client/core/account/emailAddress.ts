// E-mail address checks and the hints shown beside an address: a likely misspelt domain, and
// Japanese mobile-carrier domains whose filters often drop mail from web services.

/** Letters, digits and `._%+-`, one at sign, a domain ending in a dot and two letters or more. */
const EMAIL_PATTERN = /^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,}$/;
/** The longest address mail servers accept; a longer one can never receive a code. */
export const EMAIL_MAX_LENGTH = 254;

export const trimEmail = (value: unknown): string => (typeof value === 'string' ? value.trim() : '');

export function isValidEmail(value: unknown): boolean {
  const email = trimEmail(value);
  return email.length <= EMAIL_MAX_LENGTH && EMAIL_PATTERN.test(email);
}

/** Misspellings of well-known free-mail and portal domains, each with the domain meant. */
export const DOMAIN_MISSPELLINGS: Readonly<Record<string, string>> = Object.freeze({
  'gmial.com': 'gmail.com',
  'gmai.com': 'gmail.com',
  'gamil.com': 'gmail.com',
  'gnail.com': 'gmail.com',
  'gmail.co': 'gmail.com',
  'hotmial.com': 'hotmail.com',
  'hotmail.co': 'hotmail.com',
  'outlok.com': 'outlook.com',
  'yahooo.com': 'yahoo.com',
  'yaho.com': 'yahoo.com',
  'yahoo.cojp': 'yahoo.co.jp',
  'yahoo.co.jo': 'yahoo.co.jp',
  'icloud.co': 'icloud.com',
});

/** Mail domains of the Japanese mobile carriers. */
export const CARRIER_MAIL_DOMAINS: ReadonlySet<string> = new Set([
  'docomo.ne.jp',
  'ezweb.ne.jp',
  'au.com',
  'softbank.ne.jp',
  'i.softbank.jp',
  'ymobile.ne.jp',
]);

function split(value: unknown): { local: string; domain: string } | null {
  const email = trimEmail(value);
  const at = email.lastIndexOf('@');
  if (at <= 0 || at === email.length - 1 || email.length > EMAIL_MAX_LENGTH) return null;
  return { local: email.slice(0, at), domain: email.slice(at + 1).toLowerCase() };
}

/** The address with its domain corrected, or null when the domain is not a known misspelling. */
export function suggestEmailCorrection(value: unknown): string | null {
  const parts = split(value);
  const corrected = parts ? DOMAIN_MISSPELLINGS[parts.domain] : undefined;
  return parts && corrected ? `${parts.local}@${corrected}` : null;
}

export function isCarrierMailAddress(value: unknown): boolean {
  const parts = split(value);
  return parts !== null && CARRIER_MAIL_DOMAINS.has(parts.domain);
}
