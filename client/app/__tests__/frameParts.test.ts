import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../../core/storage/safeStorage';
import { badgeText, isDrag, nearestSlot } from '../bottomBarDrag';
import { visibleTabs } from '../../core/navigation/tabs';
import { readSoundSettings } from '../tapFeedback';
import { addNote, readNotes, removeNote } from '../wingNotes';

describe('frame parts', () => {
  it('counts a drag of 12 pixels or less as a tap and snaps a drag to the nearest of the visible tabs', () => {
    expect([10, -12, 12.5, -40].map(isDrag)).toEqual([false, false, true, true]);
    expect([0, 99, 100, 399, 400, 1000, -5].map((x) => nearestSlot(x, 400, 4))).toEqual([0, 0, 1, 3, 3, 3, 0]);
  });

  it.each([
    [0, null],
    [-1, null],
    [1, '1'],
    [9, '9'],
    [10, '9+'],
    [Number.NaN, null],
  ])('unread %s shows %s', (count, text) => {
    expect(badgeText(count)).toBe(text);
  });

  it('hides the jobs and academy tabs by their switches only', () => {
    expect(visibleTabs(() => true)).toEqual(['home', 'jobs', 'service', 'academy', 'profile']);
    expect(visibleTabs((key) => key !== 'academy')).toEqual(['home', 'jobs', 'service', 'profile']);
  });

  it.each([
    [{}, { sound: true, vibration: true }],
    [{ tenvo_sound: 'false' }, { sound: false, vibration: false }],
    [{ tenvo_sound_settings: '{"sound":false}', tenvo_sound: 'true' }, { sound: false, vibration: true }],
    [{ tenvo_sound_settings: '{"enabled":false}' }, { sound: false, vibration: false }],
    [{ tenvo_sound_settings: 'garbage', tenvo_sound: 'off' }, { sound: false, vibration: false }],
  ])('sound settings %o', (stored, settings) => {
    expect(readSoundSettings(safeStorage(() => memoryStorage(stored)))).toEqual(settings);
  });

  it('adds and removes notes, and never overwrites a record it cannot read', () => {
    const backing = memoryStorage();
    const store = safeStorage(() => backing);
    const notes = addNote(store, 'k', '  車検 ', 1)!;
    expect(notes.map((note) => note.text)).toEqual(['車検']);
    expect(addNote(store, 'k', '   ', 2)).toBeNull();
    expect(removeNote(store, 'k', notes[0]!.id)).toEqual([]);
    backing.data.set('k', '{"not":"a list"}');
    expect(addNote(store, 'k', 'new', 3)).toBeNull();
    expect(readNotes(store, 'k')).toEqual([]);
    expect(backing.data.get('k')).toBe('{"not":"a list"}');
  });
});
