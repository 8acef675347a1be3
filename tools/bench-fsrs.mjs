// Review scheduling figure, printed as "name: value" (make bench):
//   fsrs_vs_oracle   time our scheduler takes to grade 100,000 reviews divided by the time the
//                    ts-fsrs package (the test oracle, FSRS-5 weights, no fuzz) takes for the same
//                    reviews in the same run; median of 5 rounds; target ≤ 1.0
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const clientDir = join(resolve(here, '..'), 'client');
const clientRequire = createRequire(join(clientDir, 'package.json'));
const REVIEWS = 100_000;
const PER_HISTORY = 10;
const ROUNDS = 5;
const DAY = 86_400_000;

async function ourScheduler() {
  const esbuild = clientRequire('esbuild');
  const out = await esbuild.build({
    entryPoints: [join(clientDir, 'study', 'progress', 'scheduler.ts')],
    bundle: true,
    format: 'esm',
    target: 'es2022',
    write: false,
  });
  return import(`data:text/javascript;base64,${Buffer.from(out.outputFiles[0].text).toString('base64')}`);
}

function grades() {
  let seed = 7;
  const list = new Uint8Array(REVIEWS);
  for (let i = 0; i < REVIEWS; i++) {
    seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
    list[i] = 1 + (seed % 4);
  }
  return list;
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

const ours = await ourScheduler();
const oracle = await import(pathToFileURL(clientRequire.resolve('ts-fsrs')).href);
const scheduler = oracle.fsrs(oracle.generatorParameters({ w: [...ours.FSRS5_WEIGHTS, 0, 0.5], request_retention: 0.9, enable_fuzz: false }));
const list = grades();
const RATING_NAMES = ['', 'again', 'hard', 'good', 'easy'];
const T0 = Date.UTC(2026, 3, 1);

function runOurs() {
  const started = performance.now();
  for (let h = 0; h < REVIEWS; h += PER_HISTORY) {
    let card = ours.newCard('kanji', '聞', 'N5', T0);
    let now = T0;
    for (let i = h; i < h + PER_HISTORY; i++) {
      card = ours.scheduleCard(card, RATING_NAMES[list[i]], now);
      now = card.dueAt;
    }
  }
  return performance.now() - started;
}

function runOracle() {
  const started = performance.now();
  for (let h = 0; h < REVIEWS; h += PER_HISTORY) {
    let card = oracle.createEmptyCard(new Date(T0));
    let now = new Date(T0);
    for (let i = h; i < h + PER_HISTORY; i++) {
      card = scheduler.next(card, now, list[i]).card;
      now = card.due.getTime() > now.getTime() ? card.due : new Date(now.getTime() + DAY);
    }
  }
  return performance.now() - started;
}

runOurs();
runOracle();
const ratios = [];
for (let round = 0; round < ROUNDS; round++) ratios.push(runOurs() / runOracle());
console.log(`fsrs_vs_oracle: ${median(ratios).toFixed(3)}`);
