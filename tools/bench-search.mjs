// Search figure, printed by the client benchmark (make bench):
//   match_10k_vs_scan  time to run a prefecture + city + station + free-text filter over 10,000
//                      job listings with warm caches, divided by the time of a bare substring scan
//                      of the same listings' search texts (same run, medians)
// Run alone: node tools/bench-search.mjs
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { generateJobs } from '../devserver/listingData.mjs';

const root = resolve(import.meta.dirname, '..');

async function loadSearch() {
  const esbuild = createRequire(join(root, 'client', 'package.json'))('esbuild');
  const out = await esbuild.build({
    stdin: {
      contents: [
        "export { filterListings } from './jobs/search/filterListings';",
        "export { buildLocationSearchText } from './jobs/search/searchText';",
        "export { normalizeJobListing } from './jobs/listings/jobListing';",
      ].join('\n'),
      resolveDir: join(root, 'client'),
      loader: 'ts',
    },
    bundle: true,
    format: 'esm',
    platform: 'node',
    write: false,
    logLevel: 'error',
  });
  const dir = mkdtempSync(join(tmpdir(), 'tenvo-search-bench-'));
  const file = join(dir, 'search.mjs');
  writeFileSync(file, out.outputFiles[0].text);
  try {
    return await import(pathToFileURL(file).href);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[sorted.length >> 1];
};

export async function matchVsScan() {
  const search = await loadSearch();
  const listings = generateJobs(10_000, 7).map((record) => search.normalizeJobListing(record));
  const lang = 'en';
  const texts = listings.map((listing) => search.buildLocationSearchText(listing, lang));
  // Wide enough that every stage runs for many listings: Osaka, four of its cities, a handful
  // of stations, and a word most Osaka listings carry.
  const criteria = {
    location: {
      selectedPrefecture: 'osaka',
      selectedCities: ['大阪市', '堺市', '東大阪市', '豊中市'],
      selectedStations: ['大阪駅', '天王寺', '新今宮駅', '梅田', '難波', '京橋', '鶴橋', '弁天町'],
    },
    query: 'osaka',
    language: lang,
  };
  const filter = () => search.filterListings(listings, criteria).length;
  const scan = () => {
    let n = 0;
    for (const text of texts) if (text.includes('osaka')) n += 1;
    return n;
  };
  if (filter() === 0) throw new Error('the search figure needs a filter that keeps some listings');
  // Warm every cache (parsed places, search texts) and the JIT.
  for (let i = 0; i < 20; i += 1) {
    filter();
    scan();
  }
  const time = (fn) => {
    const start = process.hrtime.bigint();
    fn();
    return Number(process.hrtime.bigint() - start);
  };
  const filtered = [];
  const scanned = [];
  for (let i = 0; i < 60; i += 1) {
    filtered.push(time(filter));
    scanned.push(time(scan));
  }
  return median(filtered) / median(scanned);
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  console.log(`match_10k_vs_scan: ${(await matchVsScan()).toFixed(2)}`);
}
