import { describe, expect, it } from 'vitest';
import { FSRSAlgorithm, generatorParameters, type Grade } from 'ts-fsrs';
import {
  DAY_MS,
  FSRS5_WEIGHTS,
  STEP_MS,
  intervalLabel,
  newCard,
  previewIntervals,
  scheduleCard,
  type StudyCard,
} from '../scheduler';

const T0 = Date.UTC(2026, 3, 1, 9, 0, 0);
const fresh = () => newCard('kanji', '聞', 'N5', T0);

describe('grading a new card', () => {
  it.each([
    // rating, state, due after (ms), stability, difficulty, lapses, mastery
    ['good', 'review', 3 * DAY_MS, 3.173, 5.282, 0, 38],
    ['easy', 'review', 16 * DAY_MS, 15.691, 3.225, 0, 72],
    ['hard', 'learning', DAY_MS, 1.184, 6.488, 0, 23],
    ['again', 'learning', STEP_MS, 0.403, 7.195, 1, 6],
    ['whatever', 'review', 3 * DAY_MS, 3.173, 5.282, 0, 38],
  ] as const)('%s', (rating, state, dueIn, stability, difficulty, lapses, mastery) => {
    const card = scheduleCard(fresh(), rating, T0);
    expect(card).toMatchObject({ state, stability, difficulty, lapses, mastery, reps: 1, lastReviewAt: T0 });
    expect(card.dueAt - T0).toBe(dueIn);
  });
});

describe('grading a review card three days after a 3-day interval', () => {
  const reviewed = scheduleCard(fresh(), 'good', T0);
  const at = T0 + 3 * DAY_MS;
  it.each([
    ['hard', 'review', 4],
    ['good', 'review', 11],
    ['easy', 'review', 36],
  ] as const)('%s → %s in %i days', (rating, state, days) => {
    const card = scheduleCard(reviewed, rating, at);
    expect(card.state).toBe(state);
    expect(card.scheduledDays).toBe(days);
    expect(card.dueAt).toBe(at + days * DAY_MS);
  });
  it('again → relearning in 10 minutes, stability about 1.027, one lapse', () => {
    const card = scheduleCard(reviewed, 'again', at);
    expect(card).toMatchObject({ state: 'relearning', lapses: 1, dueAt: at + STEP_MS });
    expect(card.stability).toBeCloseTo(1.027, 3);
  });
});

describe('a card failed and graded again ten minutes later', () => {
  const failed = scheduleCard(fresh(), 'again', T0);
  const at = T0 + STEP_MS;
  it.each([
    ['hard', 'learning', 1],
    ['easy', 'review', 2],
    ['again', 'learning', 10 / 1440],
  ] as const)('%s → %s, %s days', (rating, state, days) => {
    const card = scheduleCard(failed, rating, at);
    expect(card.state).toBe(state);
    expect(card.scheduledDays).toBeCloseTo(days, 9);
  });
});

it.each([
  [10 / 1440, '10m'],
  [3, '3d'],
  [36, '5w'],
  [120, '4mo'],
  [400, '1.1y'],
  [0.0001, '1m'],
])('interval label of %f days is %s', (days, label) => {
  expect(intervalLabel(days)).toBe(label);
});

it('previews the four ratings without changing the card', () => {
  const card = fresh();
  const preview = previewIntervals(card, T0);
  expect(Object.fromEntries(Object.entries(preview).map(([r, p]) => [r, p.label]))).toEqual({
    again: '10m',
    hard: '1d',
    good: '3d',
    easy: '2w',
  });
  expect(card).toEqual(fresh());
});

// Oracle: the memory model (difficulty, stability, retrievability, intervals) must agree with
// ts-fsrs given the same FSRS-5 weights. The step rules on top (10-minute steps, review spreads)
// are ours and checked by the tables above; where they reduce to the plain interval the due
// dates must agree too.
describe('agreement with the reference FSRS implementation', () => {
  // FSRS-5 in the reference's 21-weight form: no stability term in the same-day rule (w19 = 0)
  // and the FSRS-5 decay (w20 = 0.5).
  const oracle = new FSRSAlgorithm(
    generatorParameters({ w: [...FSRS5_WEIGHTS, 0, 0.5], request_retention: 0.9, enable_fuzz: false }),
  );
  // The reference ships only the FSRS-6 same-day rule (a stability term with w19 ≥ 0.01 and a
  // floor of 1 on the growth for hard); FSRS-5's rule is this one line.
  const W = FSRS5_WEIGHTS;
  const fsrs5SameDay = (s: number, g: number) => Math.max(0.1, Math.max(0.1, s) * Math.exp(W[17]! * (g - 3 + W[18]!)));
  const S_CAP = 36_500; // the reference caps stability at 100 years
  const r3 = (x: number) => Math.round(x * 1000) / 1000;

  function seeded(seed: number) {
    let state = seed >>> 0;
    return () => {
      state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
      return state / 2 ** 32;
    };
  }

  it('agrees on 10,000 random review histories', { timeout: 60_000 }, () => {
    const random = seeded(20260401);
    let compared = 0;
    for (let history = 0; history < 10_000; history++) {
      let card: StudyCard = fresh();
      let now = T0;
      // The reference state carried at full precision, then rounded as we store it.
      let refD = 0;
      let refS = 0;
      const reviews = 1 + Math.floor(random() * 12);
      for (let step = 0; step < reviews; step++) {
        const g = (1 + Math.floor(random() * 4)) as Grade;
        const rating = (['again', 'hard', 'good', 'easy'] as const)[g - 1]!;
        const wasNew = card.state === 'new';
        const t = wasNew ? 0 : (now - card.lastReviewAt!) / DAY_MS;
        const next = scheduleCard(card, rating, now);
        if (wasNew) {
          refD = oracle.init_difficulty(g);
          refS = oracle.init_stability(g);
        } else {
          refD = card.difficulty;
          refS = card.stability;
          const r = oracle.forgetting_curve(t, refS);
          const d2 = oracle.next_difficulty(refD, g);
          if (card.state === 'review') {
            refS = g === 1 ? oracle.next_forget_stability(d2, refS, r) : oracle.next_recall_stability(d2, refS, r, g);
          } else if (g === 1 || t < 1) {
            refS = fsrs5SameDay(refS, g);
          } else {
            refS = oracle.next_recall_stability(d2, refS, r, g);
          }
          refD = d2;
        }
        // FSRS-5 floors stability at 0.1; the reference floors it at 0.001.
        refS = Math.max(0.1, refS);
        if (refS >= S_CAP) break;
        // Stored values are rounded to 3 decimals. The reference rounds its intermediates
        // (retrievability among them) to 8 decimals, so a value on a rounding boundary, or a
        // stability of thousands of days, may land a unit or two apart.
        expect(Math.abs(next.difficulty - r3(refD))).toBeLessThanOrEqual(0.0010001);
        expect(Math.abs(next.stability - r3(refS))).toBeLessThanOrEqual(0.0010001 + 1e-7 * refS);
        const plain = (wasNew && g === 3) || (!wasNew && card.state !== 'review' && g === 3);
        if (plain) expect(next.scheduledDays).toBe(oracle.next_interval(refS, 0));
        compared++;
        card = next;
        // The learner comes back around the due time: early, on time or late.
        const lateness = 0.3 + random() * 1.7;
        now = next.dueAt === next.lastReviewAt! + STEP_MS ? next.dueAt + Math.floor(random() * 2 * DAY_MS) : next.lastReviewAt! + Math.round((next.dueAt - next.lastReviewAt!) * lateness);
      }
    }
    expect(compared).toBeGreaterThan(50_000);
  });
});

it('the client never imports the reference implementation outside its tests', async () => {
  const { readdirSync, readFileSync, statSync } = await import('node:fs');
  const { join } = await import('node:path');
  const root = join(__dirname, '..', '..', '..');
  const offenders: string[] = [];
  const walk = (dir: string) => {
    for (const name of readdirSync(dir)) {
      if (name === 'node_modules' || name === 'dist' || name === '__tests__' || name === 'tests') continue;
      const path = join(dir, name);
      if (statSync(path).isDirectory()) walk(path);
      else if (/\.(ts|tsx)$/.test(name) && readFileSync(path, 'utf8').includes("'ts-fsrs'")) offenders.push(path);
    }
  };
  walk(root);
  expect(offenders).toEqual([]);
});
