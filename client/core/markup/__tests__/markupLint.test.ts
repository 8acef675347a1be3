import { describe, expect, it } from 'vitest';
import { findMarkupSinks, lintClient } from '../../../../tools/lint-markup.mjs';

describe('markup lint', () => {
  it.each([
    ['innerHTML assignment', 'el.innerHTML = userText;', ['innerHTML']],
    ['innerHTML by bracket', "el['innerHTML'] = userText;", ['innerHTML']],
    ['outerHTML', 'node.outerHTML = x;', ['outerHTML']],
    ['insertAdjacentHTML', "el.insertAdjacentHTML('beforeend', x);", ['insertAdjacentHTML']],
    ['document.write', 'document.write(x); window.document.writeln(x);', ['document.write', 'document.writeln']],
    ['JSX dangerouslySetInnerHTML', 'const v = <div dangerouslySetInnerHTML={{ __html: x }} />;', ['dangerouslySetInnerHTML']],
    ['props object with dangerouslySetInnerHTML', 'h("div", { dangerouslySetInnerHTML: { __html: x } });', ['dangerouslySetInnerHTML']],
    ['text is fine', 'el.textContent = x; const s = "innerHTML"; stream.write(x);', []],
  ])('%s', (_name, code, expected) => {
    expect(findMarkupSinks('sample.tsx', code).map((hit) => hit.what)).toEqual(expected);
  });

  it('finds nothing in the client outside the sanitiser', () => {
    expect(lintClient()).toEqual([]);
  }, 60_000); // reads every file of the client
});
