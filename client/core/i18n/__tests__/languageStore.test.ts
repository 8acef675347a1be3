import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage, type StorageLike } from '../../storage/safeStorage';
import { setInterfaceLanguage } from '../interfaceLanguage';
import { followSpeechLanguage, isLanguageChooserDue, keepLanguageIfUnset, startLanguage, startSpeechLanguage, storeLanguageChoice } from '../languageStore';

const storageWith = (data: Record<string, string> = {}) => {
  const store = memoryStorage(data);
  return { store, storage: safeStorage(() => store) };
};

const brokenStore: StorageLike = {
  getItem: () => {
    throw new Error('denied');
  },
  setItem: () => {
    throw new Error('quota');
  },
  removeItem: () => undefined,
};

describe('start language', () => {
  it.each([
    ['?lang=ru', { tenvo_lang: 'uz' }, 'ru'],
    ['', { tenvo_lang: 'uz' }, 'uz'],
    ['?lang=fr', { tenvo_lang: 'vi' }, 'vi'],
    ['?lang=fr', {}, 'ja'],
    ['?lang=ne&x=1', {}, 'ne'],
    ['?lang=', { tenvo_lang: 'zh' }, 'zh'],
    ['', { tenvo_lang: 'klingon' }, 'ja'],
    ['', {}, 'ja'],
  ])('%s with %j starts in %s', (search, stored, lang) => {
    expect(startLanguage(search, storageWith(stored).storage)).toBe(lang);
  });

  it('does not store the address language: the next start uses the stored one', () => {
    const { storage, store } = storageWith({ tenvo_lang: 'uz' });
    expect(startLanguage('?lang=ru', storage)).toBe('ru');
    expect(store.data.get('tenvo_lang')).toBe('uz');
    expect(startLanguage('', storage)).toBe('uz');
  });

  it('starts in Japanese when storage fails', () => {
    expect(startLanguage('', safeStorage(() => brokenStore))).toBe('ja');
  });
});

describe('language chooser due', () => {
  it.each([
    ['/', {}, true],
    ['/jobs', {}, true],
    ['/', { tenvo_lang: 'en' }, false],
    ['/', { tenvo_lang: 'fr' }, true],
    ['/kanji', {}, false],
    ['/kanji/', {}, false],
    ['/kanji/%E6%97%A5', {}, false],
    ['/kanji/日', {}, false],
    ['/kanji/%E6%97%A5%E6%9C%AC', {}, true],
    ['/kanji/%E6', {}, true],
    ['/vocab', {}, false],
    ['/vocabulary', {}, true],
    ['/x/kanji', {}, true],
  ])('%s with %j: %s', (path, stored, due) => {
    expect(isLanguageChooserDue(path, storageWith(stored).storage)).toBe(due);
  });
});

describe('stored choices', () => {
  it('keeps the choice and marks it as picked by the user', () => {
    const { storage, store } = storageWith();
    storeLanguageChoice(storage, 'vi');
    expect(Object.fromEntries(store.data)).toEqual({ tenvo_lang: 'vi', tenvo_lang_selected: 'true' });
    expect(isLanguageChooserDue('/', storage)).toBe(false);
  });

  it.each([
    [{}, 'zh'],
    [{ tenvo_lang: 'uz' }, 'uz'],
    [{ tenvo_lang: 'fr' }, 'zh'],
  ])('entering with %j keeps %s', (stored, kept) => {
    const { storage, store } = storageWith(stored);
    keepLanguageIfUnset(storage, 'zh');
    expect(store.data.get('tenvo_lang')).toBe(kept);
  });

  it('a failing store does not throw', () => {
    expect(() => storeLanguageChoice(safeStorage(() => brokenStore), 'vi')).not.toThrow();
  });

  it.each([
    [{ tenvo_speech_lang: 'ko' }, 'ko'],
    [{}, 'vi'],
    [{ tenvo_speech_lang: '' }, 'vi'],
    [{ tenvo_speech_lang: 'not-a-code' }, 'vi'],
  ])('the speech language at start with %j is %s', (stored, lang) => {
    expect(startSpeechLanguage(storageWith(stored).storage, 'vi')).toBe(lang);
  });

  it('the speech language follows each change of the interface language', () => {
    setInterfaceLanguage('ja');
    const { storage, store } = storageWith({ tenvo_speech_lang: 'en' });
    const stop = followSpeechLanguage(storage, 'ja');
    setInterfaceLanguage('ja');
    expect(store.data.get('tenvo_speech_lang')).toBe('en');
    setInterfaceLanguage('ne');
    expect(store.data.get('tenvo_speech_lang')).toBe('ne');
    stop();
    setInterfaceLanguage('ru');
    expect(store.data.get('tenvo_speech_lang')).toBe('ne');
    setInterfaceLanguage('ja');
  });
});
