import { describe, expect, it } from 'vitest';
import { compactDocument, localDate, mergeDocuments, normaliseDocument, readTime, statsAfterGrading, yesterdayOf } from '../progressDocument';
import { newCard, scheduleCard } from '../scheduler';

const NOW = new Date(2026, 3, 10, 12, 0, 0).getTime();
const DAY = 86_400_000;

it.each([
  [0, null],
  [-5, null],
  [Number.NaN, null],
  [1_700_000_000, 1_700_000_000_000],
  [1_700_000_000_000, 1_700_000_000_000],
  ['1700000000', 1_700_000_000_000],
  ['2026-04-10T00:00:00Z', Date.UTC(2026, 3, 10)],
  ['soon', null],
  [null, null],
])('reads the time %s as %s', (value, ms) => {
  expect(readTime(value)).toBe(ms);
});

describe('reading a damaged document repairs or drops card by card', () => {
  const doc = normaliseDocument(
    {
      version: 1,
      cards: {
        'kanji:聞': { state: 'mystery', stability: -3, difficulty: Number.NaN, reps: 2, lastReviewAt: NOW - DAY },
        'v:v_n5_009': ['N4', 2, 4.5, 3.17, 1, 0, 1_775_000_000, 1_775_100_000, 3, 38],
        'vocab:': { state: 'review' },
        水: { itemType: 'vocab', itemId: 'v_n5_001', reps: 1, lastReviewAt: NOW - DAY },
        'kanji:火': { state: 'review', lastReviewAt: NOW + 365 * DAY, stability: 4 },
        'kanji:木': 'garbage',
        'k:月': { lastReviewAt: NOW - 2 * DAY, stability: 2, state: 'review' },
        月: { lastReviewAt: NOW - DAY, stability: 5, state: 'review' },
      },
      notes: { 聞: { note: 'listen', bestTestScore: 70, updatedAt: 1_775_000_000 }, 水: 7 },
      totalReviews: 40,
      stats: { totalReviews: 12, streakDays: 4, lastStudyDate: localDate(NOW - 2 * DAY) },
    },
    NOW,
  );

  it('keeps the readable cards under rebuilt keys and drops the rest', () => {
    expect(Object.keys(doc.cards).sort()).toEqual(['kanji:月', 'kanji:火', 'kanji:聞', 'vocab:v_n5_001', 'vocab:v_n5_009'].sort());
  });
  it('repairs unknown states, negative stability, NaN difficulty and future times', () => {
    expect(doc.cards['kanji:聞']).toMatchObject({ state: 'review', stability: 0, difficulty: 5, reps: 2 });
    expect(doc.cards['kanji:火']!.lastReviewAt).toBe(NOW);
  });
  it('reads the compact form with times in seconds', () => {
    expect(doc.cards['vocab:v_n5_009']).toMatchObject({
      jlpt: 'N4',
      state: 'review',
      stability: 3.17,
      lastReviewAt: 1_775_000_000_000,
      dueAt: 1_775_100_000_000,
      mastery: 38,
    });
  });
  it('of duplicate keys keeps the card reviewed last', () => {
    expect(doc.cards['kanji:月']!.stability).toBe(5);
  });
  it('normalises notes and stats', () => {
    expect(doc.notes['聞']).toMatchObject({ note: 'listen', mastery: 70, updatedAt: 1_775_000_000_000, noteUpdatedAt: 1_775_000_000_000 });
    expect(doc.notes['水']).toBeUndefined();
    expect(doc.stats).toMatchObject({ totalReviews: 40, streakDays: 0, activeStreakDays: 0 });
  });
  it('reads 50,000 cards', () => {
    const cards: Record<string, unknown> = {};
    for (let i = 0; i < 50_000; i++) cards[`vocab:w${i}`] = ['N3', 2, 5, 3, 1, 0, 1_775_000_000, 1_775_100_000, 3, 38];
    expect(Object.keys(normaliseDocument({ cards }, NOW).cards)).toHaveLength(50_000);
  });
  it.each([null, 'text', [], 42])('reads %s as the empty document', (input) => {
    expect(normaliseDocument(input, NOW)).toMatchObject({ cards: {}, notes: {}, stats: { totalReviews: 0, lastStudyDate: '' } });
  });
});

it('sends cards compact and reads them back unchanged to the wire precision', () => {
  const card = scheduleCard(newCard('kanji', '聞', 'N5', NOW), 'good', NOW);
  const doc = normaliseDocument({ cards: { [card.key]: card }, notes: { 空: { note: ' ' }, 聞: { note: 'x', updatedAt: NOW } } }, NOW);
  const wire = compactDocument(doc);
  expect(wire.cards['kanji:聞']).toEqual(['N5', 2, 5.28, 3.17, 1, 0, NOW / 1000, NOW / 1000 + 3 * 86_400, 3, 38]);
  expect(Object.keys(wire.notes)).toEqual(['聞']);
  expect(normaliseDocument(wire, NOW).cards['kanji:聞']).toMatchObject({ lastReviewAt: NOW, dueAt: card.dueAt, state: 'review' });
});

describe('merging', () => {
  const card = (lastReviewAt: number, stability: number) => ({ state: 'review', lastReviewAt, stability });
  it.each([
    ['the later review wins', card(NOW - DAY, 1), card(NOW - 2 * DAY, 2), 1],
    ['from either side', card(NOW - 2 * DAY, 1), card(NOW - DAY, 2), 2],
    ['equal times keep the first', card(NOW - DAY, 1), card(NOW - DAY, 2), 1],
  ])('cards: %s', (_name, a, b, stability) => {
    const merged = mergeDocuments({ cards: { 'kanji:聞': a } }, { cards: { 'kanji:聞': b } }, NOW);
    expect(merged.cards['kanji:聞']!.stability).toBe(stability);
  });

  it.each([
    ['a note cleared later stays cleared', { note: 'x', noteUpdatedAt: 100 }, { note: '', noteUpdatedAt: 200 }, ''],
    ['a note cleared earlier is restored', { note: 'x', noteUpdatedAt: 300 }, { note: '', noteUpdatedAt: 200 }, 'x'],
    ['a note written later wins', { note: 'old', noteUpdatedAt: 100 }, { note: 'new', noteUpdatedAt: 200 }, 'new'],
    ['an older text loses', { note: 'new', noteUpdatedAt: 300 }, { note: 'old', noteUpdatedAt: 200 }, 'new'],
    ['text arrives where none was', { traceCount: 3, updatedAt: 5 }, { note: 'hi', updatedAt: 9 }, 'hi'],
  ])('notes: %s', (_name, a, b, text) => {
    const merged = mergeDocuments({ notes: { 聞: a } }, { notes: { 聞: b } }, NOW);
    expect(merged.notes['聞']!.note).toBe(text);
  });

  it('takes maxima and flags by rule', () => {
    const merged = mergeDocuments(
      { notes: { 聞: { traceCount: 5, bestTestScore: 40, readingLocked: true, starred: true, updatedAt: 100 } }, stats: { totalReviews: 9, bestSprintScore: 3 } },
      { notes: { 聞: { traceCount: 2, bestTestScore: 80, readingLocked: 3, starred: false, updatedAt: 200 } }, stats: { totalReviews: 4, bestSprintScore: 7 } },
      NOW,
    );
    expect(merged.notes['聞']).toMatchObject({ traceCount: 5, bestTestScore: 80, mastery: 80, readingLocked: 3, starred: false });
    expect(merged.stats).toMatchObject({ totalReviews: 9, bestSprintScore: 7 });
    expect(merged.updatedAt).toBe(NOW);
  });

  it('keeps the later study date; a streak that had lapsed counts for nothing', () => {
    const merged = mergeDocuments(
      { stats: { streakDays: 9, lastStudyDate: localDate(NOW - 5 * DAY) } },
      { stats: { streakDays: 2, lastStudyDate: yesterdayOf(NOW) } },
      NOW,
    );
    expect(merged.stats).toMatchObject({ streakDays: 2, lastStudyDate: yesterdayOf(NOW) });
  });
});

it.each([
  ['today', 0, 4, 4],
  ['yesterday', 1, 4, 5],
  ['two days ago', 2, 4, 1],
  ['never', -1, 0, 1],
])('a grading after studying %s (%i days ago, streak %i) makes the streak %i', (_name, daysAgo, streak, next) => {
  const lastStudyDate = daysAgo < 0 ? '' : localDate(NOW - daysAgo * DAY);
  const stats = statsAfterGrading({ totalReviews: 3, streakDays: streak, activeStreakDays: streak, lastStudyDate, bestSprintScore: 0 }, NOW, false);
  expect(stats).toMatchObject({ streakDays: next, lastStudyDate: localDate(NOW), totalReviews: 4 });
});
