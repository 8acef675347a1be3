/**
 * Removes personal values from anything that may leave the device in a diagnostic: tokens,
 * one-time codes, e-mail addresses, phone numbers, names, addresses and birth dates.
 */

export const MAX_REDACTION_DEPTH = 8;
/** Longer texts are cut before they are scanned, so a huge value cannot stall a report. */
export const MAX_REDACTED_TEXT = 10_000;

const SENSITIVE_KEY =
  /password|token|secret|authorization|cookie|otp|email|phone|corporatenumber|address|street|postal|zipcode|birth|^dob$|session_?id|^sid$|furigana|surname|(?:^|full|first|last|middle|given|family|display|kana|real|legal|person|contact|user)_?name$/i;

// A server or incident code such as "REFRESH_EXPIRED" stays readable; a one-time code does not.
const READABLE_CODE = /^(?=.*[A-Z])[A-Z0-9_]+$/;

const BEARER = /Bearer\s+[A-Za-z0-9\-._~+/]+=*/g;
const JWT = /eyJ[A-Za-z0-9_-]{7,}\.[A-Za-z0-9_-]{10,}\.[A-Za-z0-9_-]{10,}/g;
const SECRET_QUERY = /([?&](?:token|refreshToken|verificationToken|access_token|sessionId|code|otp|password)=)[^&#\s]*/gi;
const EMAIL = /[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}/g;
// International numbers, with or without the trunk 0 after the country code:
// "+998 90 123 45 67", "+81 90-1234-5678", "+81 (0)3 1234 5678".
const INTERNATIONAL_PHONE = /(?<![\w+])\+\d{1,3}[\s-]?(?:\(0\)\s?)?\(?\d{1,4}\)?(?:[\s-]?\d{1,4}){2,4}(?!\d)/g;
// National numbers always start with the trunk 0: "090-1234-5678", "(03) 1234-5678".
// Epoch times and other bare counts do not.
const NATIONAL_PHONE = /(?<![\w+])(?:\(0\d{1,4}\)|0\d{1,4})[\s-]?\d{1,4}[\s-]?\d{3,4}(?!\d)/g;

function redactPhones(text: string): string {
  const replaceIfLong = (match: string) => (match.replace(/\D/g, '').length >= 8 ? '[REDACTED_PHONE]' : match);
  return text.replace(INTERNATIONAL_PHONE, replaceIfLong).replace(NATIONAL_PHONE, replaceIfLong);
}

/** A text with every personal value replaced by a marker. */
export function redactText(text: string): string {
  const cut = text.length > MAX_REDACTED_TEXT ? `${text.slice(0, MAX_REDACTED_TEXT)}…[TRUNCATED]` : text;
  return redactPhones(
    cut
      .replace(BEARER, 'Bearer [REDACTED]')
      .replace(JWT, '[REDACTED_JWT]')
      .replace(SECRET_QUERY, '$1[REDACTED]')
      .replace(EMAIL, '[REDACTED_EMAIL]'),
  );
}

export function isSensitiveKey(key: string, value?: unknown): boolean {
  if (SENSITIVE_KEY.test(key)) return true;
  if (key.toLowerCase() === 'code') return !(typeof value === 'string' && READABLE_CODE.test(value));
  return false;
}

function readEntries(value: object): Array<[string, unknown]> {
  const entries: Array<[string, unknown]> = [];
  let keys: string[];
  try {
    keys = Object.keys(value);
  } catch {
    return [['value', '[UNREADABLE]']];
  }
  for (const key of keys) {
    try {
      entries.push([key, (value as Record<string, unknown>)[key]]);
    } catch {
      entries.push([key, '[UNREADABLE]']);
    }
  }
  return entries;
}

function redactValue(value: unknown, depth: number, seen: WeakSet<object>): unknown {
  if (value === null || value === undefined) return value;
  if (typeof value === 'string') return redactText(value);
  if (depth >= MAX_REDACTION_DEPTH) return value === '' ? value : '[MAX_DEPTH]';
  if (typeof value === 'number' || typeof value === 'boolean') return value;
  if (typeof value === 'bigint') return value.toString();
  if (typeof value !== 'object') return `[${typeof value}]`;
  if (seen.has(value)) return '[CIRCULAR]';
  seen.add(value);
  if (value instanceof Date) return Number.isNaN(value.getTime()) ? 'Invalid Date' : value.toISOString();
  if (Array.isArray(value)) return value.map((item) => redactValue(item, depth + 1, seen));
  const out: Record<string, unknown> = {};
  if (value instanceof Error) {
    // An error's own name is its type, not a person's name; its texts are still scanned.
    out.name = redactValue(value.name, depth + 1, seen);
    out.message = redactValue(value.message, depth + 1, seen);
    out.stack = redactValue(value.stack, depth + 1, seen);
  }
  for (const [key, item] of readEntries(value)) {
    out[key] = isSensitiveKey(key, item) ? '[REDACTED]' : redactValue(item, depth + 1, seen);
  }
  return out;
}

/** A copy of `value` without personal values; never throws. */
export function redactForReport<T>(value: T): unknown {
  try {
    return redactValue(value, 0, new WeakSet());
  } catch {
    return '[UNREDACTABLE]';
  }
}
