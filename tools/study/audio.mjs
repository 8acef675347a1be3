// Writes the study audio of a few units: assets/audio/kotoba/manifest.json, one clip index and
// one MP3 per unit and language. Japanese speaks each word (its reading) and its example with
// Open JTalk and the "Mei" voice; other languages speak the meaning with eSpeak NG, for languages
// whose meanings in the unit are all their own (an English stand-in is not read out in another
// voice).
//   apt-get install open-jtalk open-jtalk-mecab-naist-jdic espeak-ng sox lame   # tools/setup.sh has them
//   cd tools/study && ./fetch-voice.sh && node audio.mjs
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { here } from './sources.mjs';

const root = join(here, '..', '..');
const out = join(root, 'assets', 'audio', 'kotoba');
const UNITS = ['n5_01', 'n2_01'];
const RATE = 24000;
const GAP_MS = 80;
const BITRATE = 32;
const VOICE = process.env.MEI_VOICE ?? join(here, '.cache', 'mei', 'mei_normal.htsvoice');
const DICTIONARY = process.env.OPEN_JTALK_DIC ?? '/var/lib/mecab/dic/open-jtalk/naist-jdic';
// eSpeak NG voices, female variant, for the languages that may have audio.
const ESPEAK = { en: 'en-us+f3', ru: 'ru+f3', vi: 'vi+f3', pt: 'pt-br+f3', id: 'id+f3', hi: 'hi+f3', ne: 'ne+f3', tl: 'en-us+f3' };
const updatedAt = process.env.STUDY_GENERATED_AT ?? new Date().toISOString().replace(/\.\d+Z$/, 'Z');

const readJson = (path) => JSON.parse(readFileSync(join(root, path), 'utf8'));
const core = readJson('assets/data/kotoba/core_units.json');
const tables = Object.fromEntries(['ja', 'en', ...Object.keys(ESPEAK)].map((l) => [l, readJson(`assets/data/kotoba/i18n_${l}.json`)]));
const engineVersion = (cmd, args) => execFileSync(cmd, args).toString().split('\n')[0].trim();
const help = spawnSync('open_jtalk', ['-h']);
const openJtalkEngine = `open_jtalk ${/Version (\d+\.\d+)/.exec(`${help.stdout}${help.stderr}`)?.[1] ?? ''}`.trim();
const espeakEngine = `espeak-ng ${/(\d+\.\d+)/.exec(engineVersion('espeak-ng', ['--version']))?.[1] ?? ''}`.trim();

const work = mkdtempSync(join(tmpdir(), 'tenvo-study-audio-'));
mkdirSync(out, { recursive: true });
let counter = 0;

/** One clip as 16-bit mono WAV at the study rate; answers its path and length in samples. */
function synthesize(lang, text) {
  const raw = join(work, `raw${counter}.wav`);
  const clip = join(work, `clip${counter++}.wav`);
  if (lang === 'ja') {
    const input = join(work, 'input.txt');
    writeFileSync(input, `${text}\n`);
    execFileSync('open_jtalk', ['-x', DICTIONARY, '-m', VOICE, '-ow', raw, input]);
  } else {
    execFileSync('espeak-ng', ['-v', ESPEAK[lang], '-w', raw, text]);
  }
  execFileSync('sox', [raw, '-r', String(RATE), '-c', '1', '-b', '16', clip]);
  const samples = Number(execFileSync('soxi', ['-s', clip]).toString().trim());
  return { clip, samples };
}

function unitAudio(level, unitNumber, unitKey, words, lang) {
  const clips = [];
  for (const [id, word, reading, , , , , example] of words) {
    if (lang === 'ja') {
      clips.push({ key: `${id}:w`, trackKey: id, ...synthesize('ja', reading || word) });
      clips.push({ key: `${id}:e`, trackKey: `${id}:e`, ...synthesize('ja', example) });
    } else {
      clips.push({ key: `${id}:m`, trackKey: id, ...synthesize(lang, tables[lang][id][0]) });
    }
  }
  const gap = join(work, 'gap.wav');
  execFileSync('sox', ['-n', '-r', String(RATE), '-c', '1', '-b', '16', gap, 'trim', '0', String(GAP_MS / 1000)]);
  const parts = clips.flatMap((c, i) => (i ? [gap, c.clip] : [c.clip]));
  const joined = join(work, `u_${unitKey}.${lang}.wav`);
  execFileSync('sox', [...parts, joined]);
  const file = `u_${unitKey}.${lang}.mp3`;
  execFileSync('lame', ['--quiet', '-m', 'm', '-b', String(BITRATE), '--resample', String(RATE / 1000), joined, join(out, file)]);
  let at = 0;
  const byKey = {};
  const track = {};
  clips.forEach((c, i) => {
    const startMs = Math.round(((at + (i ? (GAP_MS * RATE) / 1000 : 0)) / RATE) * 1000);
    at += (i ? (GAP_MS * RATE) / 1000 : 0) + c.samples;
    const endMs = Math.round((at / RATE) * 1000);
    byKey[c.key] = { startMs, endMs, durationMs: endMs - startMs };
    track[c.trackKey] = [startMs, endMs];
  });
  const durationMs = Math.round((at / RATE) * 1000);
  const voice = lang === 'ja' ? 'open_jtalk:mei_normal' : `espeak-ng:${ESPEAK[lang]}`;
  const engine = lang === 'ja' ? openJtalkEngine : espeakEngine;
  const bytes = statSync(join(out, file)).size;
  return { file, voice, engine, durationMs, bytes, clipCount: clips.length, byKey, track };
}

const units = {};
for (const unitKey of UNITS) {
  const level = unitKey.slice(0, 2).toUpperCase();
  const row = core.levels[level].find((u) => u[1] === unitKey);
  const [unitNumber, , words] = row;
  // Languages whose meanings of every word in the unit are their own, not the English stand-in.
  const langs = ['ja', 'en', ...Object.keys(ESPEAK).filter((l) => l !== 'en' && words.every(([id]) => tables[l][id][0] !== tables.en[id][0]))];
  const results = Object.fromEntries(langs.map((lang) => [lang, unitAudio(level, unitNumber, unitKey, words, lang)]));
  const base = `/audio/kotoba/u_${unitKey}`;
  writeFileSync(join(out, `u_${unitKey}.idx.json`), `${JSON.stringify({
    unitKey, unitId: `u_${unitKey}`, level, unitNumber, persona: 'female', gapMs: GAP_MS,
    clips: Object.fromEntries(langs.map((l) => [l, results[l].byKey])),
    tracks: Object.fromEntries(langs.map((l) => [l, {
      file: `/audio/kotoba/${results[l].file}`, voice: results[l].voice, engine: results[l].engine, persona: 'female',
      durationMs: results[l].durationMs, bytes: results[l].bytes, clipCount: results[l].clipCount, clips: results[l].track,
    }])),
    updatedAt,
  })}\n`);
  units[unitKey] = {
    unitId: `u_${unitKey}`, level, unitNumber, wordCount: words.length, persona: 'female', personas: ['female'],
    idx: `${base}.idx.json`, langs,
    files: Object.fromEntries(langs.map((l) => [l, `/audio/kotoba/${results[l].file}`])),
    meta: Object.fromEntries(langs.map((l) => [l, {
      file: results[l].file, bytes: results[l].bytes, durationMs: results[l].durationMs, clipCount: results[l].clipCount,
      voice: results[l].voice, engine: results[l].engine, persona: 'female',
    }])),
  };
  console.log(`${unitKey}: ${langs.map((l) => `${l} ${results[l].clipCount} clips ${(results[l].durationMs / 1000).toFixed(1)} s`).join(', ')}`);
}
writeFileSync(join(out, 'manifest.json'), `${JSON.stringify({
  version: 1, updatedAt, basePath: '/audio/kotoba', persona: 'female',
  format: { codec: 'mp3', bitrateKbps: BITRATE, sampleRateHz: RATE, channels: 1, gapMs: GAP_MS }, units,
}, null, 2)}\n`);
writeFileSync(join(out, 'ATTRIBUTION.json'), `${JSON.stringify({
  updatedAt,
  sources: [
    { name: 'HTS voice "Mei" (MMDAgent), spoken with Open JTalk', license: 'CC BY 3.0', licenseUrl: 'https://creativecommons.org/licenses/by/3.0/', rightsHolder: 'Nagoya Institute of Technology', homepage: 'https://www.mmdagent.jp/' },
    { name: 'eSpeak NG (meanings)', license: 'GPL-3.0-or-later (the engine; its output is not covered)', licenseUrl: 'https://github.com/espeak-ng/espeak-ng', rightsHolder: 'eSpeak NG contributors', homepage: 'https://github.com/espeak-ng/espeak-ng' },
    { name: 'Texts: the study vocabulary (see /data/kotoba/ATTRIBUTION.json)', license: 'CC BY-SA 4.0', licenseUrl: 'https://creativecommons.org/licenses/by-sa/4.0/', rightsHolder: 'see /data/kotoba/ATTRIBUTION.json', homepage: 'https://tatoeba.org/' },
  ],
}, null, 2)}\n`);
rmSync(work, { recursive: true, force: true });
