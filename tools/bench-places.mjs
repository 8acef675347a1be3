// Prints the place figures:
//   places_detect_us   median time of detectPrefectureFromAddress plus a city look-up, over
//                      10,000 addresses built from the shipped data (microseconds)
//   places_data_kb     Brotli size of the chunk(s) the place registry loads on first use
//   places_data_lazy   1 when none of that data is in the entry chunk (it loads only when needed)
// Bundles the client modules with the client's own esbuild, in a temporary folder.
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { brotliCompressSync, constants } from 'node:zlib';

const root = resolve(import.meta.dirname, '..');
const require = createRequire(join(root, 'client', 'package.json'));
const esbuild = require('esbuild');
const out = mkdtempSync(join(tmpdir(), 'tenvo-places-bench-'));

try {
  // What the browser gets: the entry point that screens import, with the registry split off.
  await esbuild.build({
    entryPoints: { entry: join(root, 'client/jobs/places.ts') },
    bundle: true, splitting: true, format: 'esm', minify: true, charset: 'utf8', outdir: join(out, 'web'), logLevel: 'error',
  });
  const files = readdirSync(join(out, 'web')).filter((f) => f.endsWith('.js'));
  const marker = '高輪ゲートウェイ';
  const entry = readFileSync(join(out, 'web', 'entry.js'), 'utf8');
  const lazy = files.filter((f) => f !== 'entry.js').map((f) => readFileSync(join(out, 'web', f)));
  const brotli = lazy.reduce(
    (n, bytes) => n + brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
    0,
  );
  const lazyHasData = lazy.some((bytes) => bytes.toString('utf8').includes(marker));

  await esbuild.build({
    stdin: {
      contents: `export { detectPrefectureFromAddress } from './jobs/detectPrefecture';
        export { findCity, PLACE_DATA } from './jobs/placeRegistry';
        export { PREFECTURES } from './jobs/japanRegions';`,
      resolveDir: join(root, 'client'), loader: 'ts',
    },
    bundle: true, format: 'esm', platform: 'node', outfile: join(out, 'node.mjs'), logLevel: 'error',
  });
  const { detectPrefectureFromAddress, findCity, PLACE_DATA, PREFECTURES } = await import(pathToFileURL(join(out, 'node.mjs')).href);

  const addresses = [];
  const places = PREFECTURES.flatMap((p) =>
    (PLACE_DATA.municipalities[p.id.toLowerCase()] ?? []).map((m) => ({ pref: p, city: m.kanji })),
  );
  for (let i = 0; addresses.length < 10000; i++) {
    const { pref, city } = places[i % places.length];
    const block = `${(i % 9) + 1}-${(i % 27) + 1}-${(i % 13) + 1}`;
    const form = i % 4;
    const text =
      form === 0 ? `〒100-0001 ${pref.ja}${city}${block}`
      : form === 1 ? `${city}${block} マンション${i % 300}号`
      : form === 2 ? `${block} ${city}, ${pref.id}, Japan`
      : `${pref.ja.replace(/[都府県]$/, '')}の${city}駅前 ${block}`;
    addresses.push({ text, city });
  }
  const times = [];
  let found = 0;
  for (let round = 0; round < 3; round++) {
    for (const { text, city } of addresses) {
      const t0 = process.hrtime.bigint();
      const pref = detectPrefectureFromAddress(text);
      const entry = findCity(city);
      const t1 = process.hrtime.bigint();
      if (round === 2) {
        times.push(Number(t1 - t0) / 1000);
        if (pref && entry) found++;
      }
    }
  }
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(`places_detect_us: ${median.toFixed(2)}`);
  console.log(`places_detect_found: ${found}/${addresses.length}`);
  console.log(`places_data_kb: ${(brotli / 1024).toFixed(1)}`);
  console.log(`places_data_lazy: ${!entry.includes(marker) && lazyHasData ? 1 : 0}`);
} finally {
  rmSync(out, { recursive: true, force: true });
}
