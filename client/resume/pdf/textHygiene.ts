// Every text printed on the resume is cleaned first: typographic quotes and dashes the font may
// lack become their plain forms, variant kanji become the common ones, invisible and
// direction-changing characters go.
const APOSTROPHES = /[ʻʼʽʾʿ‘’‚‛′＇`]/g;
const QUOTES = /[“”„‟″]/g;
const DASHES = /[\u2010-\u2013\u2212]/g;
const VARIANTS: Readonly<Record<string, string>> = { '﨑': '崎', '髙': '高', '邉': '辺', '邊': '辺', '濵': '浜', '\uFA10': '塚', '栁': '柳', '桒': '桑' };
const VARIANT = new RegExp(`[${Object.keys(VARIANTS).join('')}]`, 'g');
const SPACES = /[\u00A0\u202F]/g;
const INVISIBLE = /[\u200B\u2060\uFEFF]/g;
// Controls other than line breaks and tabs, and the direction overrides and isolates.
const CONTROLS = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\u007F-\u009F\u202A-\u202E\u2066-\u2069\u200E\u200F]/g;

function common(text: string): string {
  return text
    .replace(APOSTROPHES, "'")
    .replace(QUOTES, '"')
    .replace(DASHES, '-')
    .replace(VARIANT, (c) => VARIANTS[c] ?? c)
    .replace(SPACES, ' ')
    .replace(INVISIBLE, '');
}

/** A one-line value: line breaks and tabs become spaces. */
export const cleanLine = (value: unknown): string =>
  typeof value === 'string' ? common(value).replace(/[\r\n\t]/g, ' ').replace(CONTROLS, '') : '';

/** A block of text: line breaks kept (as LF), tabs become spaces. */
export const cleanBlock = (value: unknown): string =>
  typeof value === 'string' ? common(value).replace(/\r\n?/g, '\n').replace(/\t/g, ' ').replace(CONTROLS, '') : '';
