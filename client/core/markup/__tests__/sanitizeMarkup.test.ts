import { DOMParser as LinkedomParser, parseHTML } from 'linkedom';
import { describe, expect, it } from 'vitest';
import { sanitizeToFragment, type MarkupParser } from '../sanitizeMarkup';

const parser = new LinkedomParser() as unknown as MarkupParser;

function clean(markup: string): string {
  const { document } = parseHTML('<!doctype html><html><body><div id="out"></div></body></html>');
  const out = document.getElementById('out')!;
  out.appendChild(sanitizeToFragment(markup, document as unknown as Document, parser));
  return out.toString().replace(/^<div id="out">|<\/div>$/g, '');
}

describe('sanitizeToFragment', () => {
  it.each([
    ['keeps formatting', '<p>Hello <b>driver</b><br>next</p>', '<p>Hello <b>driver</b><br>next</p>'],
    ['drops scripts with their content', 'a<script>alert(1)</script>b', 'ab'],
    ['drops event handlers and styles', '<p onclick="x()" style="color:red">t</p>', '<p>t</p>'],
    ['unwraps unknown elements, keeping their text', '<div><font>kept</font></div>', 'kept'],
    ['drops images that could load or run', '<img src=x onerror="alert(1)">after', 'after'],
    ['keeps web links, opened apart', '<a href="https://tenvo.jp/a">x</a>', '<a rel="noopener noreferrer" target="_blank" href="https://tenvo.jp/a">x</a>'],
    ['strips script links', '<a href="javascript:alert(1)">x</a>', '<a>x</a>'],
    ['keeps text that looks like markup as text', '&lt;b&gt;not bold&lt;/b&gt;', '&lt;b&gt;not bold&lt;/b&gt;'],
    ['drops svg payloads', '<svg><script>alert(1)</script></svg>ok', 'ok'],
  ])('%s', (_name, markup, expected) => {
    expect(clean(markup)).toBe(expected);
  });
});
