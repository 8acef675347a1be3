import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../../../core/storage/safeStorage';
import { LEGACY_PANEL_KEY, mergeWeather, readSelectedHubs, SELECTED_COUNTRIES_KEY } from '../worldClockSettings';

const storeWith = (data: Record<string, string>) => {
  const backing = memoryStorage(data);
  return { store: safeStorage(() => backing), backing };
};

describe('chosen countries', () => {
  it.each([
    ['nothing stored: the language decides the first', {}, 'ru', ['russia', 'vietnam', 'nepal']],
    ['the shared key', { [SELECTED_COUNTRIES_KEY]: '["nepal","tashkent","KG","atlantis",3,"nepal"]' }, 'en', ['nepal', 'uzbekistan', 'kyrgyzstan']],
    ['broken JSON falls back', { [SELECTED_COUNTRIES_KEY]: '{' }, 'vi', ['vietnam', 'nepal']],
  ])('%s', (_label, data, lang, ids) => expect(readSelectedHubs(storeWith(data).store, lang)).toEqual(ids));

  it('folds the older panel key into the shared one, once', () => {
    const { store, backing } = storeWith({ [LEGACY_PANEL_KEY]: '["india","egypt"]' });
    expect(readSelectedHubs(store, 'en')).toEqual(['india', 'egypt']);
    expect(backing.data.has(LEGACY_PANEL_KEY)).toBe(false);
    expect(backing.data.get(SELECTED_COUNTRIES_KEY)).toBe('["india","egypt"]');
  });
});

it('never lets an estimate replace a measurement', () => {
  const measured = { tempNum: 3, temp: '3°C', iconType: 'snow' as const, estimate: false };
  const guess = { tempNum: 9, temp: '9°C', iconType: 'sun' as const, estimate: true };
  expect(mergeWeather({ japan: measured }, { japan: guess, uk: guess })).toEqual({ japan: measured, uk: guess });
  expect(mergeWeather({ japan: guess }, { japan: measured })).toEqual({ japan: measured });
});
