import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installDom } from '../../session/__tests__/dom';
import { getInterfaceLanguage, setInterfaceLanguage } from '../interfaceLanguage';
import { LanguageSettingsRow } from '../LanguageSettingsRow';

describe('the language row of the settings', () => {
  let dom: ReturnType<typeof installDom>;
  const select = () => dom.root.querySelector('select') as HTMLSelectElement;
  const choose = (value: string) =>
    act(() => {
      for (const option of select().querySelectorAll('option')) option.toggleAttribute('selected', option.value === value);
      select().dispatchEvent(new dom.document.defaultView!.Event('change'));
    });

  beforeEach(() => {
    setInterfaceLanguage('ja');
    dom = installDom();
  });
  afterEach(() => {
    dom.unmount();
    setInterfaceLanguage('ja');
  });

  it('switches the whole interface at once, stores the choice, and follows switches made elsewhere', () => {
    const stored: string[] = [];
    dom.mount(<LanguageSettingsRow onStore={(lang) => stored.push(lang)} />);
    expect(dom.root.textContent).toContain('言語を変更');
    choose('ru');
    expect(getInterfaceLanguage()).toBe('ru');
    expect(stored).toEqual(['ru']);
    expect(dom.root.querySelector('span')?.textContent).toBe('Сменить язык');
    act(() => setInterfaceLanguage('vi'));
    expect(dom.root.querySelector('span')?.textContent).toBe('Đổi ngôn ngữ');
  });

  it('still switches when the choice cannot be stored, and ignores values that are not languages', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    dom.mount(
      <LanguageSettingsRow
        onStore={() => {
          throw new Error('storage full');
        }}
      />,
    );
    choose('ne');
    expect(getInterfaceLanguage()).toBe('ne');
    expect(warn).toHaveBeenCalled();
    choose('fr');
    expect(getInterfaceLanguage()).toBe('ne');
    warn.mockRestore();
  });
});
