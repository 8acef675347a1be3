// Writes the static pages (assets/<page>.html) from their texts in tools/pages/content/.
// Every page carries all seven interface languages, one <article> each; /script.js shows the one
// named by `?lang=` (Japanese by default), and without scripts the pages read top to bottom with
// the language links jumping to each language's article.
//   node tools/pages/build-pages.mjs           writes the pages
//   node tools/pages/build-pages.mjs --check   fails when a committed page differs from its texts
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { LABELS, LANGUAGES, LANGUAGE_NAMES, PAGE_NAMES, PAGE_ORDER } from './chrome.mjs';
import guide from './content/guide.mjs';
import support from './content/support.mjs';
import privacy from './content/privacy.mjs';
import terms from './content/terms.mjs';
import tokushoho from './content/tokushoho.mjs';
import deleteAccount from './content/delete-account.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const ROOT = resolve(here, '../..');
export const PAGES = [guide, support, privacy, terms, tokushoho, deleteAccount];

/** The release configuration the pages quote (support address, outside services). */
export function releaseConfig() {
  return JSON.parse(readFileSync(resolve(ROOT, 'config/build.json'), 'utf8'));
}

const escapeText = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');
const escapeAttribute = (text) => escapeText(text).replaceAll('"', '&quot;');

// A page's texts may name the support address as {{support}} and its own sections as "#id";
// links to other pages ("/privacy") get the language's article as fragment, so a reader without
// scripts lands on their language.
function localise(html, lang, values) {
  return html
    .replaceAll('{{support}}', `<a href="mailto:${values.supportEmail}">${values.supportEmail}</a>`)
    .replaceAll('{{supportEmail}}', values.supportEmail)
    .replace(/href="#([a-z0-9-]+)"/g, (_m, id) => `href="#${lang}-${id}"`)
    .replace(/href="\/([a-z-]+)"/g, (_m, page) => `href="/${page}#${lang}"`);
}

function jsonLd(page) {
  const record = {
    '@context': 'https://schema.org',
    '@type': page.schemaType ?? 'WebPage',
    name: PAGE_NAMES[page.name].ja,
    inLanguage: LANGUAGES,
    dateModified: page.updated,
    isPartOf: { '@type': 'WebSite', name: 'Tenvo' },
  };
  // Written so that no "</script" can ever end the block early.
  return JSON.stringify(record).replaceAll('<', '\\u003c');
}

function article(page, lang, values) {
  const texts = page.languages[lang];
  const name = PAGE_NAMES[page.name][lang];
  const out = [];
  out.push(`<article id="${lang}" lang="${lang}" data-lang="${lang}" data-title="${escapeAttribute(`${name} — Tenvo`)}">`);
  out.push(`<h1>${escapeText(name)}</h1>`);
  out.push(`<p class="page-meta"><a class="back" href="/">← ${escapeText(LABELS.back[lang])}</a> · ${escapeText(LABELS.updated[lang])}: <time datetime="${page.updated}">${page.updated}</time></p>`);
  if (texts.lead) out.push(localise(texts.lead, lang, values));
  if (texts.sections.length > 2) {
    out.push(`<nav class="toc" aria-label="${escapeAttribute(LABELS.contents[lang])}">`);
    out.push(`<h2>${escapeText(LABELS.contents[lang])}</h2>`);
    out.push('<ol>');
    for (const section of texts.sections) out.push(`<li><a href="#${lang}-${section.id}">${escapeText(section.heading)}</a></li>`);
    out.push('</ol>');
    out.push('</nav>');
  }
  for (const section of texts.sections) {
    out.push(`<section id="${lang}-${section.id}" data-section="${section.id}" aria-labelledby="${lang}-${section.id}-h">`);
    out.push(`<h2 id="${lang}-${section.id}-h">${escapeText(section.heading)}</h2>`);
    const html = typeof section.html === 'function' ? section.html(values.config) : section.html;
    out.push(localise(html, lang, values).trim());
    out.push('</section>');
  }
  out.push(`<footer class="page-footer">`);
  out.push(`<nav aria-label="${escapeAttribute(LABELS.pages[lang])}">`);
  out.push('<ul>');
  out.push(`<li><a href="/">Tenvo</a></li>`);
  for (const other of PAGE_ORDER) {
    const current = other === page.name ? ' aria-current="page"' : '';
    out.push(`<li><a href="/${other}#${lang}"${current}>${escapeText(PAGE_NAMES[other][lang])}</a></li>`);
  }
  out.push('</ul>');
  out.push('</nav>');
  out.push(`<p>${escapeText(LABELS.tagline[lang])}</p>`);
  out.push('</footer>');
  out.push('</article>');
  return out.join('\n');
}

export function renderPage(page, config = releaseConfig()) {
  const values = { supportEmail: config.supportEmail, config };
  const out = [];
  out.push('<!doctype html>');
  out.push('<html lang="ja">');
  out.push('<head>');
  out.push('<meta charset="utf-8">');
  out.push('<meta name="viewport" content="width=device-width, initial-scale=1">');
  out.push('<meta name="color-scheme" content="light dark">');
  out.push(`<title>${escapeText(PAGE_NAMES[page.name].ja)} — Tenvo</title>`);
  out.push(`<meta name="description" content="${escapeAttribute(LABELS.tagline.ja)}">`);
  out.push('<link rel="icon" href="/tenvo-icon-va.svg" type="image/svg+xml">');
  out.push('<link rel="stylesheet" href="/styles.css">');
  for (const lang of LANGUAGES) out.push(`<link rel="alternate" hreflang="${lang}" href="/${page.name}?lang=${lang}">`);
  out.push(`<script type="application/ld+json">${jsonLd(page)}</script>`);
  if (page.style) out.push(`<style nonce="__SHELL_STYLE_NONCE__">\n${page.style.trim()}\n</style>`);
  // Not deferred: it names the language before the body is drawn, so the other six never flash.
  out.push('<script src="/script.js"></script>');
  for (const script of page.scripts ?? []) out.push(`<script src="${script}" defer></script>`);
  out.push('</head>');
  out.push('<body>');
  out.push('<header class="site-header">');
  out.push('<a class="brand" href="/">Tenvo</a>');
  out.push(`<nav class="languages" aria-label="${escapeAttribute(LANGUAGES.map((lang) => LABELS.language[lang]).join(' · '))}">`);
  out.push('<ul>');
  for (const lang of LANGUAGES) {
    out.push(`<li><a href="?lang=${lang}#${lang}" hreflang="${lang}" lang="${lang}" data-set-lang="${lang}">${LANGUAGE_NAMES[lang]}</a></li>`);
  }
  out.push('</ul>');
  out.push('</nav>');
  out.push('</header>');
  out.push('<main>');
  for (const lang of LANGUAGES) out.push(article(page, lang, values));
  out.push('</main>');
  out.push('</body>');
  out.push('</html>');
  return `${out.join('\n')}\n`;
}

/**
 * The pages' style sheet: the client's own faces (the @font-face rules of
 * client/core/i18n/fonts.css, so the two never differ), then the pages' rules (pages.css).
 */
export function renderStyles() {
  const fonts = readFileSync(resolve(ROOT, 'client/core/i18n/fonts.css'), 'utf8');
  const faces = fonts.match(/@font-face \{[^}]*\}/g) ?? [];
  if (faces.length === 0) throw new Error('client/core/i18n/fonts.css declares no faces');
  const own = readFileSync(resolve(here, 'pages.css'), 'utf8');
  const head = '/* Made by tools/pages/build-pages.mjs from client/core/i18n/fonts.css (the faces) and\n   tools/pages/pages.css; edit those. */';
  return `${head}\n${faces.join('\n')}\n\n${own}`;
}

/** Every page as { file: 'privacy.html', text }. */
export function renderPages(config = releaseConfig()) {
  return PAGES.map((page) => ({ file: `${page.name}.html`, text: renderPage(page, config) }));
}

/** Every file this tool writes into assets/: the pages and their style sheet. */
export function renderAssets(config = releaseConfig()) {
  return [...renderPages(config), { file: 'styles.css', text: renderStyles() }];
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const check = process.argv.includes('--check');
  let stale = 0;
  for (const { file, text } of renderAssets()) {
    const target = resolve(ROOT, 'assets', file);
    if (check) {
      let current = '';
      try {
        current = readFileSync(target, 'utf8');
      } catch {
        // missing counts as stale
      }
      if (current !== text) {
        console.error(`assets/${file} differs from its texts: run node tools/pages/build-pages.mjs`);
        stale += 1;
      }
    } else {
      writeFileSync(target, text);
      console.log(`wrote assets/${file}`);
    }
  }
  process.exitCode = stale > 0 ? 1 : 0;
}
