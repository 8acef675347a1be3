import { useEffect, useRef, useState } from 'preact/hooks';
import { useStore } from '../store/useStore';
import { getInterfaceLanguage, interfaceLanguage, setInterfaceLanguage } from './interfaceLanguage';
import { LANGUAGE_CHOICES, type InterfaceLanguage, type LocalizedText } from './languages';
import { coreMessage } from './coreMessages';
import { useMessagesArrival } from './useMessages';
import './languageChooser.css';

/** The tagline in each language: the chooser shows the highlighted one's before its texts load. */
const TAGLINES: LocalizedText = {
  ja: '日本でのキャリアと暮らしの道しるべ',
  uz: "Yaponiyadagi yo'lingiz",
  en: 'Your Path in Japan',
  ru: 'Ваш путь в Японии',
  zh: '您在日本的职业与生活指南',
  vi: 'Con đường của bạn tại Nhật Bản',
  ne: 'जापानमा तपाईंको मार्ग',
};

/** How long the chosen card stays marked before the start continues. */
export const CHOOSER_CONTINUE_MS = 350;

export interface LanguageChooserProps {
  /** Keeps the choice (storage failures must not stop the switch). */
  readonly onStore: (lang: InterfaceLanguage) => void;
  /** Called once, CHOOSER_CONTINUE_MS after a choice. */
  readonly onDone: () => void;
  readonly setTimer?: (callback: () => void, ms: number) => unknown;
}

/** The first-start screen: one card per interface language; choosing one switches at once. */
export function LanguageChooser({ onStore, onDone, setTimer = (callback, ms) => window.setTimeout(callback, ms) }: LanguageChooserProps) {
  const lang = useStore(interfaceLanguage);
  const [chosen, setChosen] = useState(false);
  const cards = useRef<(HTMLButtonElement | null)[]>([]);
  useEffect(() => {
    cards.current[LANGUAGE_CHOICES.findIndex((choice) => choice.code === getInterfaceLanguage())]?.focus();
  }, []);

  const choose = (code: InterfaceLanguage) => {
    if (chosen) return;
    setChosen(true);
    setInterfaceLanguage(code);
    onStore(code);
    setTimer(onDone, CHOOSER_CONTINUE_MS);
  };

  const onKeyDown = (event: KeyboardEvent, index: number) => {
    const step = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 }[event.key];
    let next: number | undefined;
    if (step) next = (index + step + LANGUAGE_CHOICES.length) % LANGUAGE_CHOICES.length;
    else if (event.key === 'Home') next = 0;
    else if (event.key === 'End') next = LANGUAGE_CHOICES.length - 1;
    if (next === undefined) return;
    event.preventDefault();
    cards.current[next]?.focus();
  };

  useMessagesArrival();
  return (
    <div class="tenvo-lang" data-testid="language-chooser" lang={lang}>
      <div class="tenvo-lang__brand">
        <div class="tenvo-lang__mark" aria-hidden="true">
          T
        </div>
        <h1 class="tenvo-lang__name">TENVO</h1>
        <p class="tenvo-lang__tagline" data-testid="language-tagline">
          {TAGLINES[lang]}
        </p>
      </div>
      <div class="tenvo-lang__cards" role="group" aria-label={coreMessage(lang, 'chooseLanguage')}>
        {LANGUAGE_CHOICES.map((choice, index) => (
          <button
            key={choice.code}
            ref={(el) => {
              cards.current[index] = el;
            }}
            type="button"
            class={`tenvo-lang__card${choice.code === lang ? ' is-current' : ''}`}
            lang={choice.code}
            aria-pressed={choice.code === lang}
            aria-label={choice.label === choice.secondLine ? choice.label : `${choice.label} (${choice.secondLine})`}
            data-lang={choice.code}
            disabled={chosen && choice.code !== lang}
            onClick={() => choose(choice.code)}
            onKeyDown={(event) => onKeyDown(event, index)}
          >
            <span class="tenvo-lang__label">{choice.label}</span>
            <span class="tenvo-lang__second" lang="en">
              {choice.secondLine}
            </span>
          </button>
        ))}
      </div>
    </div>
  );
}
