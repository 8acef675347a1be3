import { expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../../../core/storage/safeStorage';
import { encodeStroke, loadBookmark, loadInk, saveBookmark, saveInk } from '../bookmarkInk';

const store = () => {
  const memory = memoryStorage();
  return safeStorage(() => memory);
};
const line = (n: number) => Array.from({ length: n }, (_, i) => ({ x: i / (n - 1), y: 0.5 }));

it('resamples a stroke of 100 points to 64, keeping both ends, and clamps and drops bad points', () => {
  const flat = encodeStroke(line(100));
  expect(flat).toHaveLength(128);
  expect(flat.slice(0, 2)).toEqual([0, 128]);
  expect(flat.slice(-2)).toEqual([255, 128]);
  expect(encodeStroke([{ x: -1, y: 2 }, { x: Number.NaN, y: 0 }])).toEqual([0, 255]);
});

it('keeps the last 24 strokes; an empty drawing deletes the entry', () => {
  const storage = store();
  const strokes = Array.from({ length: 30 }, () => line(3));
  expect(saveInk(storage, 'ink', '聞', strokes, 1)).toHaveLength(24);
  expect(loadInk(storage, 'ink', '聞')[0]![2]).toEqual({ x: 1, y: 128 / 255 });
  saveInk(storage, 'ink', '聞', [], 2);
  expect(loadInk(storage, 'ink', '聞')).toEqual([]);
});

it('the 61st character evicts the one drawn longest ago', () => {
  const storage = store();
  for (let i = 0; i < 61; i++) saveInk(storage, 'ink', `c${i}`, [line(2)], 1000 + i);
  expect(loadInk(storage, 'ink', 'c0')).toEqual([]);
  expect(loadInk(storage, 'ink', 'c1')).toHaveLength(1);
  expect(loadInk(storage, 'ink', 'c60')).toHaveLength(1);
});

it('stores the bookmark with defaults and reads damaged text as none', () => {
  const storage = store();
  expect(saveBookmark(storage, 'bm', { mode: 'vocab', pageIdx: -3 }, 5)).toEqual({ mode: 'vocab', packId: 'N5', pageIdx: 0, charOrWord: '', updatedAt: 5 });
  expect(loadBookmark(storage, 'bm')?.mode).toBe('vocab');
  storage.write('bm', '{oops');
  expect(loadBookmark(storage, 'bm')).toBeNull();
});
