/** Digits of a phone number, a leading "+" kept; "" when fewer than 7 digits. */
export function normalizePhone(value: unknown): string {
  if (typeof value !== 'string' && typeof value !== 'number') return '';
  const text = String(value).normalize('NFKC').trim();
  const digits = text.replace(/\D/g, '');
  if (digits.length < 7) return '';
  return text.startsWith('+') ? `+${digits}` : digits;
}

/** A "tel:" link for the number, or null when there is none. */
export function phoneHref(value: unknown): string | null {
  const phone = normalizePhone(value);
  return phone ? `tel:${phone}` : null;
}
