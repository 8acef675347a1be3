import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installDom } from '../../session/__tests__/dom';
import { getInterfaceLanguage, setInterfaceLanguage } from '../interfaceLanguage';
import { CHOOSER_CONTINUE_MS, LanguageChooser } from '../LanguageChooser';

describe('LanguageChooser', () => {
  let dom: ReturnType<typeof installDom>;
  let timers: { callback: () => void; ms: number }[];
  let stored: string[];
  let done: ReturnType<typeof vi.fn>;

  const cards = () => [...dom.root.querySelectorAll('button')] as HTMLButtonElement[];
  const card = (lang: string) => dom.root.querySelector(`button[data-lang="${lang}"]`) as HTMLButtonElement;
  const tagline = () => dom.root.querySelector('[data-testid="language-tagline"]')?.textContent;

  beforeEach(() => {
    setInterfaceLanguage('ja');
    dom = installDom();
    timers = [];
    stored = [];
    done = vi.fn();
    dom.mount(
      <LanguageChooser onStore={(lang) => stored.push(lang)} onDone={done} setTimer={(callback, ms) => timers.push({ callback, ms })} />,
    );
  });
  afterEach(() => {
    dom.unmount();
    setInterfaceLanguage('ja');
  });

  it('shows the mark, the name, the tagline of the current language and one card per language', () => {
    expect(dom.root.querySelector('h1')?.textContent).toBe('TENVO');
    expect(tagline()).toBe('日本でのキャリアと暮らしの道しるべ');
    expect(cards().map((b) => b.textContent)).toEqual([
      '日本語Japanese',
      'EnglishEnglish',
      'РусскийRussian',
      'Tiếng ViệtVietnamese',
      '简体中文Chinese (Simplified)',
      'नेपालीNepali',
      'OʻzbekchaUzbek',
    ]);
    expect(cards().filter((b) => b.getAttribute('aria-pressed') === 'true').map((b) => b.dataset.lang)).toEqual(['ja']);
    expect(dom.root.querySelector('[role="group"]')?.getAttribute('aria-label')).toBe('言語を選んでください');
  });

  it('switches at once on a choice, keeps it, and continues 350 ms later, once', () => {
    act(() => card('ru').click());
    expect(getInterfaceLanguage()).toBe('ru');
    expect(stored).toEqual(['ru']);
    expect(tagline()).toBe('Ваш путь в Японии');
    expect(card('ru').getAttribute('aria-pressed')).toBe('true');
    expect(dom.root.querySelector('[role="group"]')?.getAttribute('aria-label')).toBe('Выберите язык');
    expect(timers.map((t) => t.ms)).toEqual([CHOOSER_CONTINUE_MS]);
    expect(CHOOSER_CONTINUE_MS).toBe(350);
    expect(done).not.toHaveBeenCalled();

    // A second click while the screen fades out changes nothing.
    act(() => card('vi').click());
    expect(getInterfaceLanguage()).toBe('ru');
    expect(stored).toEqual(['ru']);

    timers[0]?.callback();
    expect(done).toHaveBeenCalledTimes(1);
  });
});
