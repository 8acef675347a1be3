// The static pages of assets/ (guide, privacy, terms, support, tokushoho, delete-account): made
// from their texts, every language with the same shape, and fit for the shell's page policy.
import { readFileSync, statSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { ROOT, releaseConfig, renderAssets, renderPages } from '../../../tools/pages/build-pages.mjs';
import { PAGE_FILES, catalogueEntries, checkPage, checkPages, fontCharacters, missingGlyphs, resolveEntry } from '../../../tools/pages/check-pages.mjs';

const config = releaseConfig();
const assets = join(ROOT, 'assets');
const read = (file: string) => readFileSync(join(assets, file), 'utf8');

describe('static pages', () => {
  it('are what tools/pages/build-pages.mjs makes of their texts and the client\'s faces', () => {
    for (const { file, text } of renderAssets()) expect(read(file), `assets/${file} is stale: run node tools/pages/build-pages.mjs`).toBe(text);
  });

  it('pass every check: languages, sections, the one JSON-LD script, links', () => {
    expect(checkPages({ supportEmail: config.supportEmail })).toEqual([]);
  });

  it('resolve their addresses as the catalogue does', () => {
    const entries = catalogueEntries();
    expect(
      ['/privacy', '/guide/', '/privacy.html?lang=ru', '/', '/guide-assets/jobs.webp', '/fonts/tenvo-ja.ttf', '/guide-assets', '/nothing'].map((path) => resolveEntry(path, entries)),
    ).toEqual(['/privacy.html', '/guide.html', '/privacy.html', '/index.html', '/guide-assets/jobs.webp', '/fonts/tenvo-ja.ttf', null, null]);
  });

  // One real page with one fault each: the check must name it.
  const privacy = read('privacy.html');
  const article = (lang: string) => new RegExp(`<article id="${lang}"[\\s\\S]*?</article>\\n`);
  it.each([
    ['a second inline script', (p: string) => p.replace('</head>', '<script>window.x = 1;</script>\n</head>'), 'has 2 inline scripts, not one'],
    ['an executable inline script', (p: string) => p.replace('type="application/ld+json"', 'type="text/javascript"'), 'would not run under the page policy'],
    ['broken structured data', (p: string) => p.replace('"@type":"WebPage"', '"@type":WebPage'), 'structured data is not JSON'],
    ['an inline handler', (p: string) => p.replace('<a class="brand" href="/">', '<a class="brand" href="/" onclick="go()">'), 'inline handler onclick on <a>'],
    ['a style attribute', (p: string) => p.replace('<h1>', '<h1 style="color:red">'), 'style attribute on <h1>'],
    ['a style element where the page has none', (p: string) => p.replace('</head>', '<style nonce="__SHELL_STYLE_NONCE__">p{}</style>\n</head>'), 'has 1 style elements, expected 0'],
    ['a missing language', (p: string) => p.replace(article('ne'), ''), 'articles in ja, uz, en, ru, zh, vi, not ja, uz, en, ru, zh, vi, ne'],
    ['a language without one section', (p: string) => p.replace(/<section id="vi-sharing"[\s\S]*?<\/section>\n/, ''), 'article vi has the sections'],
    ['a language without one list item', (p: string) => p.replace(/(<section id="zh-choices"[\s\S]*?)<li>[^\n]*<\/li>\n/, '$1'), 'article zh has section='],
    ['an empty section', (p: string) => p.replace(/(<h2 id="ru-contact-h">[^<]*<\/h2>\n)<p>[^\n]*<\/p>/, '$1<p> </p>'), 'article ru: section contact is empty'],
    ['a link outside the catalogue', (p: string) => p.replace('href="/delete-account#en"', 'href="/delete-acount#en"'), 'link /delete-acount#en is not in the catalogue'],
    ['a link to an id the page lacks', (p: string) => p.replace('href="/delete-account#en"', 'href="/delete-account#english"'), 'link /delete-account#english names no id on /delete-account.html'],
    ['an in-page link to nothing', (p: string) => p.replace('href="#en-device"', 'href="#en-devices"'), 'link #en-devices names no id on the page'],
    ['a language link to no language', (p: string) => p.replace('href="?lang=ru#ru"', 'href="?lang=de#ru"'), 'link ?lang=de#ru names no interface language'],
    ['another mail address', (p: string) => p.replace(`mailto:${config.supportEmail}`, 'mailto:someone@example.com'), 'mails mailto:someone@example.com, not the support address'],
    ['a web link', (p: string) => p.replace('<a class="brand" href="/">', '<a class="brand" href="https://example.com/">'), 'link https://example.com/ leaves the app'],
  ])('catch %s', (_name, spoil, problem) => {
    const spoilt = spoil(privacy);
    expect(spoilt).not.toBe(privacy);
    const pages = new Map(PAGE_FILES.map((file) => [`/${file}`, read(file)]));
    const problems = checkPage('privacy.html', spoilt, { entries: catalogueEntries(), pages, supportEmail: config.supportEmail });
    expect(problems.join('\n')).toContain(problem);
  });

  it('name every outside service of the configuration in every language of the privacy policy', () => {
    const hosts = [config.apiOrigin, ...Object.values(config.services)].map((origin) => origin.replace(/^https?:\/\//, ''));
    for (const lang of ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne']) {
      const text = privacy.match(article(lang))?.[0] ?? '';
      expect(hosts.filter((host) => !text.includes(host)), lang).toEqual([]);
    }
  });

  it('refuse to build while an outside service has no stated purpose', () => {
    expect(() => renderPages({ ...config, services: { ...config.services, newTracker: 'https://tracker.example' } })).toThrow(/newTracker/);
  });

  it('use only characters the embedded fonts draw, so no language shows boxes on a bare machine', () => {
    // The reader itself, on the Chinese subset: 中 is in it, 浏 (not among the common hanzi) is not.
    const zh = fontCharacters(readFileSync(join(assets, 'fonts/tenvo-zh.ttf')));
    expect([zh.has(0x4e2d), zh.has(0x6d4f)]).toEqual([true, false]);
    expect(missingGlyphs()).toEqual([]);
  });

  it('keep the guide pictures small enough to embed', () => {
    const dir = join(assets, 'guide-assets');
    const total = readdirSync(dir).reduce((sum, name) => sum + statSync(join(dir, name)).size, 0);
    expect(total).toBeLessThan(600 * 1024);
  });
});
