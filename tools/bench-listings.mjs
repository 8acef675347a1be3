// Listing figure, printed by the client benchmark (make bench):
//   normalize_jobs_vs_parse  time to turn 10,000 varied server job records into job listings,
//                            divided by the time to JSON.parse their payload (same run, medians)
// Run alone: node tools/bench-listings.mjs
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const root = resolve(import.meta.dirname, '..');

async function loadNormalizer() {
  const esbuild = createRequire(join(root, 'client', 'package.json'))('esbuild');
  const out = await esbuild.build({
    entryPoints: [join(root, 'client', 'jobs', 'listings', 'jobListing.ts')],
    bundle: true,
    format: 'esm',
    platform: 'node',
    write: false,
    logLevel: 'error',
  });
  const dir = mkdtempSync(join(tmpdir(), 'tenvo-listings-bench-'));
  const file = join(dir, 'jobListing.mjs');
  writeFileSync(file, out.outputFiles[0].text);
  try {
    return await import(pathToFileURL(file).href);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

function seeded(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const PREFECTURES = [['Osaka', '大阪府', '大阪市北区'], ['Aichi', '愛知県', '名古屋市中区'], ['Tokyo', '東京都', '江東区'], ['Fukuoka', '福岡県', '北九州市'], ['Saitama', '埼玉県', 'さいたま市']];
const TYPES = ['正社員', 'fulltime', 'emp_part', '契約社員', '派遣', 'アルバイト・パート'];
const LICENSES = ['大型', '中型', '準中型', '普通', 'けん引', '大型二種'];

/** Server job records in the shapes the platform has sent over the years. */
function serverJobs(count) {
  const random = seeded(2026);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const jobs = [];
  for (let i = 0; i < count; i += 1) {
    const [prefecture, kanji, city] = pick(PREFECTURES);
    const min = 180000 + Math.floor(random() * 30) * 5000;
    const base = {
      id: random() < 0.5 ? i : `job_${i}`,
      title: `${pick(['大型トラックドライバー', '4t配送', 'Trailer driver', 'ルート配送'])} ${i}`,
      company: `${pick(['Sakura', '山田運送', 'Kanto Logistics'])} ${i % 300}`,
      createdAt: new Date(Date.UTC(2026, 0, 1) + i * 60000).toISOString(),
      authorId: `u${i % 500}`,
      licenses: [pick(LICENSES), pick(LICENSES)],
      description: '未経験歓迎。寮あり。'.repeat(1 + (i % 4)),
      tags: ['寮あり', '日払い可'].slice(0, i % 3),
      status: pick(['active', 'active', 'active', 'pending', 'Paused']),
    };
    const shape = i % 4;
    if (shape === 0) {
      jobs.push({ ...base, salary: { min, max: min + 50000 }, employmentType: pick(TYPES), location: { prefecture, city, addressLine: `${i % 9}-1-2`, lat: 35.6812, lng: 139.7671, nearestStation: pick(['梅田駅', 'マイカー通勤可']) }, conditions: { workShift: '日勤', socialInsurance: true, acceptedSswLanes: ['A', 'C'], acceptsAgencyPitches: true }, contact: { phone: '03-1234-5678', callReceptionStyle: '一般公開' } });
    } else if (shape === 1) {
      jobs.push({ ...base, minSalary: String(min), maxSalary: min + 30000, type: pick(TYPES), prefecture, city, lat: 34.69 + random(), lng: 135.5 + random(), nearest_station: '栄駅', walkMinutes: 5, hasShoukai: true, shoukaiFee: 50000 });
    } else if (shape === 2) {
      jobs.push({ ...base, salary: `${min} / oyiga`, location: `${kanji}${city}${i % 9}丁目`, payType: 'Monthly', shoukai: { enabled: true, amount: 30000 }, branches: [{ name: '本社', phone: '06-0000-0000', phonePublic: false, prefecture: kanji }, { name: '支店', phone_public: true, walk_minutes: '7' }] });
    } else {
      jobs.push({ ...base, salary: `日給${(min / 20).toLocaleString('ja-JP')}円`, salaryType: 'daily', location: { prefecture: kanji, city }, isContractVerified: true, registryChecked: true, agencyDisclosure: { name: 'Agency' }, candidate_fee_yen: '0' });
    }
  }
  return jobs;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

const timeMs = (fn) => {
  const start = process.hrtime.bigint();
  fn();
  return Number(process.hrtime.bigint() - start) / 1e6;
};

export async function normalizeJobsVsParse(count = 10_000, rounds = 15) {
  const { normalizeJobListing } = await loadNormalizer();
  const payload = JSON.stringify(serverJobs(count));
  const records = JSON.parse(payload);
  let sink = 0;
  const parse = () => {
    sink += JSON.parse(payload).length;
  };
  const normalize = () => {
    for (const record of records) if (normalizeJobListing(record)) sink += 1;
  };
  for (let i = 0; i < 3; i += 1) {
    parse();
    normalize();
  }
  const parseTimes = [];
  const normalizeTimes = [];
  for (let i = 0; i < rounds; i += 1) {
    parseTimes.push(timeMs(parse));
    normalizeTimes.push(timeMs(normalize));
  }
  if (sink === 0) throw new Error('nothing normalised');
  return median(normalizeTimes) / median(parseTimes);
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  console.log(`normalize_jobs_vs_parse: ${(await normalizeJobsVsParse()).toFixed(2)}`);
}
