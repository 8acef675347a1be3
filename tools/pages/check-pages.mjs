// Checks the static pages as the shell serves them: every interface language with the same
// sections, nothing empty, the one inline script a JSON-LD block, no inline handlers or style
// attributes (the page policy would block them), the style nonce only where the catalogue
// expects it, and every link resolving to a catalogue entry, an id on its page, or mailto: the
// support address.
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, relative, resolve, sep } from 'node:path';
import { LANGUAGES } from './chrome.mjs';
import { ROOT } from './build-pages.mjs';

const { parseHTML } = createRequire(join(ROOT, 'client/package.json'))('linkedom');

export const PAGE_FILES = ['guide.html', 'privacy.html', 'terms.html', 'support.html', 'tokushoho.html', 'delete-account.html'];
/** The pages that carry the one style element with the style nonce token. */
export const STYLED_PAGES = ['guide.html', 'delete-account.html'];
const STYLE_NONCE = '__SHELL_STYLE_NONCE__';
// Counted per article, so a language that lost a row, a question or a picture stands out.
const PARALLEL = ['section', 'details', 'figure', 'tr', 'li', 'a[href]'];

/** Every path of assets/ as a catalogue key ("/privacy.html"), plus the client's start page. */
export function catalogueEntries(assetsDir = join(ROOT, 'assets')) {
  const entries = new Set(['/index.html']);
  const walk = (dir) => {
    for (const name of readdirSync(dir)) {
      const path = join(dir, name);
      if (statSync(path).isDirectory()) walk(path);
      else entries.add(`/${relative(assetsDir, path).split(sep).join('/')}`);
    }
  };
  walk(assetsDir);
  return entries;
}

/** The catalogue key a same-site path resolves to (without the start-page fallback), or null. */
export function resolveEntry(path, entries) {
  let key = path.split(/[?#]/)[0];
  if (key.endsWith('/')) key = key.slice(0, -1);
  if (key === '') key = '/index.html';
  for (const candidate of [key, `${key}.html`, `${key}/index.html`]) if (entries.has(candidate)) return candidate;
  return null;
}

const textOf = (node) => (node.textContent ?? '').replace(/\s+/g, ' ').trim();

/**
 * Problems of one page, as readable lines. `pages` maps catalogue keys to page texts (for ids
 * named by links into other pages); `entries` is the catalogue's key set.
 */
export function checkPage(file, html, { entries, pages, supportEmail }) {
  const problems = [];
  const say = (text) => problems.push(`${file}: ${text}`);
  const { document } = parseHTML(html);

  const scripts = [...document.querySelectorAll('script')];
  const inline = scripts.filter((script) => !script.hasAttribute('src'));
  if (inline.length !== 1) say(`has ${inline.length} inline scripts, not one`);
  for (const script of inline) {
    if (script.getAttribute('type') !== 'application/ld+json') say(`inline script of type "${script.getAttribute('type') ?? ''}" would not run under the page policy`);
    try {
      const data = JSON.parse(script.textContent ?? '');
      if (data['@context'] !== 'https://schema.org') say('structured data without the schema.org context');
    } catch {
      say('structured data is not JSON');
    }
  }
  for (const script of scripts.filter((s) => s.hasAttribute('src'))) {
    if (!resolveEntry(script.getAttribute('src'), entries)) say(`script ${script.getAttribute('src')} is not in the catalogue`);
  }

  const styles = [...document.querySelectorAll('style')];
  const wantStyle = STYLED_PAGES.includes(file);
  if (styles.length !== (wantStyle ? 1 : 0)) say(`has ${styles.length} style elements, expected ${wantStyle ? 1 : 0}`);
  for (const style of styles) if (style.getAttribute('nonce') !== STYLE_NONCE) say('style element without the style nonce token');
  if (html.includes('__SHELL_SCRIPT_NONCE__')) say('carries the script nonce token');

  for (const element of document.querySelectorAll('*')) {
    for (const { name, value } of element.attributes) {
      if (/^on/i.test(name)) say(`inline handler ${name} on <${element.localName}>`);
      if (name === 'style') say(`style attribute on <${element.localName}> (blocked where the page has a style nonce)`);
      if (/^\s*javascript:/i.test(value)) say(`javascript: address on <${element.localName}>`);
    }
  }

  // The languages: one article each, in the same order, with the same shape.
  const articles = [...document.querySelectorAll('main > article')];
  const langs = articles.map((article) => article.getAttribute('lang'));
  if (langs.join() !== LANGUAGES.join()) say(`articles in ${langs.join(', ')}, not ${LANGUAGES.join(', ')}`);
  const ids = new Set([...document.querySelectorAll('[id]')].map((element) => element.id));
  const shapeOf = (article) => ({
    sections: [...article.querySelectorAll('section')].map((section) => section.getAttribute('data-section')).join(','),
    counts: PARALLEL.map((selector) => `${selector}=${article.querySelectorAll(selector).length}`).join(' '),
  });
  const reference = articles[0] ? shapeOf(articles[0]) : null;
  for (const article of articles) {
    const lang = article.getAttribute('lang');
    if (article.id !== lang) say(`article ${lang} has the id "${article.id}"`);
    if (!article.getAttribute('data-title')) say(`article ${lang} has no title`);
    const heading = article.querySelector('h1');
    if (!heading || textOf(heading) === '') say(`article ${lang} has no heading`);
    const shape = shapeOf(article);
    if (reference && shape.sections !== reference.sections) say(`article ${lang} has the sections ${shape.sections}, not ${reference.sections}`);
    else if (reference && shape.counts !== reference.counts) say(`article ${lang} has ${shape.counts}, not ${reference.counts}`);
    for (const section of article.querySelectorAll('section')) {
      const heading2 = section.querySelector('h2');
      const body = textOf(section).slice(heading2 ? textOf(heading2).length : 0).trim();
      if (!heading2 || textOf(heading2) === '' || body === '') say(`article ${lang}: section ${section.getAttribute('data-section')} is empty`);
    }
    for (const image of article.querySelectorAll('img')) if (!image.getAttribute('alt')) say(`article ${lang}: picture ${image.getAttribute('src')} without a text`);
  }

  // Links: a catalogue entry (and the id it names), an id here, ?lang= with a language, or mail to support.
  const references = [
    ...[...document.querySelectorAll('a[href], link[href]')].map((element) => element.getAttribute('href')),
    ...[...document.querySelectorAll('img[src]')].map((element) => element.getAttribute('src')),
  ];
  for (const href of references) {
    if (href.startsWith('mailto:')) {
      if (href !== `mailto:${supportEmail}`) say(`mails ${href}, not the support address ${supportEmail}`);
      continue;
    }
    if (href.startsWith('#')) {
      if (!ids.has(href.slice(1))) say(`link ${href} names no id on the page`);
      continue;
    }
    if (href.startsWith('?')) {
      const [query, fragment] = href.slice(1).split('#');
      const lang = new URLSearchParams(query).get('lang');
      if (!LANGUAGES.includes(lang ?? '')) say(`link ${href} names no interface language`);
      if (fragment !== undefined && !ids.has(fragment)) say(`link ${href} names no id on the page`);
      continue;
    }
    if (!href.startsWith('/') || href.startsWith('//')) {
      say(`link ${href} leaves the app`);
      continue;
    }
    const entry = resolveEntry(href, entries);
    if (!entry) {
      say(`link ${href} is not in the catalogue`);
      continue;
    }
    const fragment = href.split('#')[1];
    if (fragment !== undefined && pages.has(entry) && !new RegExp(`\\sid="${fragment}"`).test(pages.get(entry))) say(`link ${href} names no id on ${entry}`);
  }
  return problems;
}

/** Every page of the catalogue's assets checked; answers the problems (none when all is well). */
export function checkPages({ assetsDir = join(ROOT, 'assets'), supportEmail } = {}) {
  const entries = catalogueEntries(assetsDir);
  const pages = new Map();
  for (const file of PAGE_FILES) {
    try {
      pages.set(`/${file}`, readFileSync(resolve(assetsDir, file), 'utf8'));
    } catch {
      // reported below
    }
  }
  const problems = [];
  for (const file of PAGE_FILES) {
    const html = pages.get(`/${file}`);
    if (html === undefined) problems.push(`${file}: missing`);
    else problems.push(...checkPage(file, html, { entries, pages, supportEmail }));
  }
  return problems;
}

/** The code points a TrueType font maps to a glyph (its cmap, format 4 or 12). */
export function fontCharacters(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let cmap = -1;
  for (let i = 0, n = view.getUint16(4); i < n; i += 1) {
    const record = 12 + i * 16;
    if (String.fromCharCode(...bytes.subarray(record, record + 4)) === 'cmap') cmap = view.getUint32(record + 8);
  }
  if (cmap < 0) throw new Error('no cmap table');
  const tables = [];
  for (let i = 0, n = view.getUint16(cmap + 2); i < n; i += 1) {
    const record = cmap + 4 + i * 8;
    const at = cmap + view.getUint32(record + 4);
    tables.push({ platform: view.getUint16(record), encoding: view.getUint16(record + 2), at, format: view.getUint16(at) });
  }
  const chars = new Set();
  const full = tables.find((t) => t.format === 12);
  if (full) {
    for (let g = 0, n = view.getUint32(full.at + 12); g < n; g += 1) {
      const group = full.at + 16 + g * 12;
      const [start, end, glyph] = [view.getUint32(group), view.getUint32(group + 4), view.getUint32(group + 8)];
      for (let c = start; c <= end; c += 1) if (glyph + (c - start) !== 0) chars.add(c);
    }
    return chars;
  }
  const bmp = tables.find((t) => t.format === 4 && t.platform === 3) ?? tables.find((t) => t.format === 4);
  if (!bmp) throw new Error('no format 4 or 12 cmap');
  const segments = view.getUint16(bmp.at + 6) / 2;
  const ends = bmp.at + 14;
  const starts = ends + segments * 2 + 2;
  const deltas = starts + segments * 2;
  const ranges = deltas + segments * 2;
  for (let s = 0; s < segments; s += 1) {
    const [start, end] = [view.getUint16(starts + s * 2), view.getUint16(ends + s * 2)];
    const delta = view.getInt16(deltas + s * 2);
    const range = view.getUint16(ranges + s * 2);
    for (let c = start; c <= end && c !== 0xffff; c += 1) {
      let glyph;
      if (range === 0) glyph = (c + delta) & 0xffff;
      else {
        glyph = view.getUint16(ranges + s * 2 + range + (c - start) * 2);
        if (glyph !== 0) glyph = (glyph + delta) & 0xffff;
      }
      if (glyph !== 0) chars.add(c);
    }
  }
  return chars;
}

/** Characters of each page's articles that none of the embedded faces draws, as problem lines. */
export function missingGlyphs({ assetsDir = join(ROOT, 'assets') } = {}) {
  const drawn = new Set();
  for (const name of readdirSync(join(assetsDir, 'fonts')).filter((n) => n.endsWith('.ttf'))) {
    for (const c of fontCharacters(readFileSync(join(assetsDir, 'fonts', name)))) drawn.add(c);
  }
  const problems = [];
  for (const file of PAGE_FILES) {
    const { document } = parseHTML(readFileSync(join(assetsDir, file), 'utf8'));
    for (const article of document.querySelectorAll('main > article')) {
      const missing = [...new Set(article.textContent ?? '')].filter((c) => !/\s/.test(c) && !drawn.has(c.codePointAt(0)));
      if (missing.length > 0) problems.push(`${file}: ${article.getAttribute('lang')} needs ${missing.join('')}, which no embedded font draws`);
    }
  }
  return problems;
}
