import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { installDom } from '../../core/session/__tests__/dom';
import { OptionPicker } from '../OptionPicker';

let dom: ReturnType<typeof installDom> | null = null;
afterEach(() => {
  dom?.unmount();
  dom = null;
});

function open(props: Partial<Parameters<typeof OptionPicker>[0]> = {}) {
  dom = installDom();
  const chosen: string[] = [];
  let closed = 0;
  dom.mount(
    <OptionPicker
      title="市区町村"
      options={['横浜市', { value: 'kawasaki', label: '川崎市', country: 'JP' }, '相模原市']}
      selected="KAWASAKI"
      lang="ja"
      onSelect={(value) => chosen.push(value)}
      onClose={() => (closed += 1)}
      {...props}
    />,
  );
  const document = dom.document;
  const type = (input: HTMLInputElement, value: string) =>
    act(() => {
      input.value = value;
      input.dispatchEvent(new window.Event('input', { bubbles: true }));
    });
  // A plain click event: linkedom's click() delivers a bubbling click to the target twice.
  const click = (node: Element) => act(() => void node.dispatchEvent(new window.Event('click')));
  const labels = () => [...document.querySelectorAll('.tenvo-picker__label')].map((node) => node.textContent);
  return { document, chosen, closed: () => closed, type, labels, click };
}

describe('option picker', () => {
  it('marks the current option by value or label in any case, and chooses on click', () => {
    const { document, chosen, click } = open();
    const current = document.querySelector('.tenvo-picker__option--current');
    expect(current?.querySelector('.tenvo-picker__label')?.textContent).toBe('川崎市');
    click(document.querySelectorAll('.tenvo-picker__option')[2]!);
    expect(chosen).toEqual(['相模原市']);
  });

  it('narrows the list by label or value and says when nothing is left', () => {
    const { document, type, labels } = open();
    const search = document.querySelector('.tenvo-picker__search') as HTMLInputElement;
    expect(search.getAttribute('placeholder')).toBe('地域を検索...');
    type(search, 'KAWA');
    expect(labels()).toEqual(['川崎市']);
    type(search, '札幌');
    expect(labels()).toEqual([]);
    expect(document.querySelector('.tenvo-picker__empty')?.textContent).toBe('該当する項目がありません');
  });

  it('takes a typed value when custom entry is allowed, and closes on Escape', () => {
    const { document, chosen, closed, type, click } = open({ allowCustom: true, lang: 'en' });
    expect(document.querySelector('.tenvo-picker__custom-heading')?.textContent).toBe('Other (Custom input):');
    const field = document.querySelector('#tenvo-picker-custom') as HTMLInputElement;
    const select = document.querySelector('.tenvo-picker__custom-row button') as HTMLButtonElement;
    expect(select.disabled).toBe(true);
    type(field, '  鎌倉市 ');
    click(select);
    expect(chosen).toEqual(['鎌倉市']);
    act(() => void document.dispatchEvent(Object.assign(new window.Event('keydown'), { key: 'Escape' })));
    expect(closed()).toBe(1);
  });
});
