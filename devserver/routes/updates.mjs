// The desktop update feed and its packages, steered by tests.
//   GET /api/desktop-updates/:target/:arch/:currentVersion   the offer (200) or 204
//   GET /downloads/latest.json                                the same offer as a static file (404 without one)
//   GET /downloads/packages/:version/:target-:arch/tenvo      the package bytes
// A release is { version, notes?, pubDate?, file, signature, tamper?, chunkBytes?, chunkDelayMs?,
// gate?, topLevel? }: `file` is the package on disk, `signature` the text of its .minisig file,
// `tamper` flips one byte of what is served (same length), and the chunk settings slow the
// download. With `gate` the download stops after its first piece until `openGate()` (admin:
// POST /__admin/updates/continue), so a test can watch the progress without racing it.
// `topLevel` answers url and signature at the top level instead of under platforms["linux-x86_64"].
import { createReadStream, statSync } from 'node:fs';
import { isAbsolute } from 'node:path';

const FEED = /^\/api\/desktop-updates\/([a-z0-9_]+)\/([a-z0-9_]+)\/([0-9A-Za-z.+-]+)$/;
const PACKAGE = /^\/downloads\/packages\/([0-9A-Za-z.+-]+)\/([a-z0-9_]+)-([a-z0-9_]+)\/tenvo$/;

function parts(version) {
  const cut = String(version).replace(/^[vV]/, '').split('-')[0].split('.');
  return [0, 1, 2].map((i) => {
    const n = Number.parseInt(cut[i] ?? '0', 10);
    return Number.isFinite(n) ? n : 0;
  });
}

export function compareVersions(a, b) {
  const [x, y] = [parts(a), parts(b)];
  for (let i = 0; i < 3; i += 1) if (x[i] !== y[i]) return x[i] < y[i] ? -1 : 1;
  return 0;
}

/** Checks a release as the admin API receives it; answers { release } or { error }. */
export function readRelease(input) {
  if (input === null) return { release: null };
  if (typeof input !== 'object' || Array.isArray(input)) return { error: 'a release is an object or null' };
  const { version, notes = '', pubDate = '2026-12-01T00:00:00Z', file, signature } = input;
  if (typeof version !== 'string' || !/^[0-9]+\.[0-9]+\.[0-9]+([-+][0-9A-Za-z.]+)?$/.test(version)) {
    return { error: 'version is a version number such as 1.4.0' };
  }
  if (typeof file !== 'string' || !isAbsolute(file)) return { error: 'file is an absolute path' };
  try {
    if (!statSync(file).isFile()) return { error: `not a file: ${file}` };
  } catch {
    return { error: `no such file: ${file}` };
  }
  if (typeof signature !== 'string' || signature === '') return { error: 'signature is the text of the .minisig file' };
  const number = (value, fallback) => (Number.isInteger(value) && value >= 0 ? value : fallback);
  return {
    release: {
      version,
      notes: String(notes),
      pubDate: String(pubDate),
      file,
      signature,
      tamper: input.tamper === true,
      gate: input.gate === true,
      topLevel: input.topLevel === true,
      chunkBytes: Math.max(1, number(input.chunkBytes, 1 << 20)),
      chunkDelayMs: number(input.chunkDelayMs, 0),
    },
  };
}

export function createUpdates() {
  let release = null;
  const downloads = [];
  // Streams held at the gate, resumed when it opens; a new release closes it again.
  let gateOpen = false;
  let waiting = [];
  const openGate = () => {
    gateOpen = true;
    const resume = waiting;
    waiting = [];
    resume.forEach((go) => go());
  };

  function offer(origin, target, arch) {
    const url = `${origin}/downloads/packages/${release.version}/${target}-${arch}/tenvo`;
    const base = { version: release.version, notes: release.notes, pub_date: release.pubDate };
    if (release.topLevel) return { ...base, url, signature: release.signature };
    return { ...base, platforms: { [`${target}-${arch}`]: { url, signature: release.signature } } };
  }

  function sendPackage(res) {
    const size = statSync(release.file).size;
    res.writeHead(200, {
      'content-type': 'application/octet-stream',
      'content-length': String(size),
      'cache-control': 'no-store',
    });
    const { tamper, chunkBytes, chunkDelayMs, gate } = release;
    const middle = Math.floor(size / 2);
    let offset = 0;
    let pieces = 0;
    const stream = createReadStream(release.file, { highWaterMark: chunkBytes });
    stream.on('data', (chunk) => {
      let piece = chunk;
      if (tamper && middle >= offset && middle < offset + chunk.length) {
        piece = Buffer.from(chunk);
        piece[middle - offset] ^= 0x01;
      }
      offset += chunk.length;
      pieces += 1;
      const held = gate && !gateOpen && pieces === 1;
      if (!res.write(piece) || chunkDelayMs > 0 || held) {
        stream.pause();
        const later = () => setTimeout(() => stream.resume(), chunkDelayMs);
        const resume = held ? () => waiting.push(later) : later;
        if (res.writableNeedDrain) res.once('drain', resume);
        else resume();
      }
    });
    stream.on('end', () => res.end());
    stream.on('error', () => res.destroy());
    res.on('close', () => stream.destroy());
  }

  return {
    /** The offered release, or null. */
    get release() {
      return release;
    },
    /** Sets (or with null clears) the offered release; throws on a malformed one. */
    setRelease(input) {
      const read = readRelease(input);
      if (read.error) throw new Error(read.error);
      release = read.release;
      gateOpen = false;
      return release;
    },
    /** Lets gated downloads go on. */
    openGate,
    /** Package downloads served, oldest first: { version, tampered }. */
    downloads,
    reset() {
      openGate();
      gateOpen = false;
      release = null;
      downloads.length = 0;
    },
    /** Answers true when it handled the request. */
    handle(req, res, url, origin, send) {
      if (req.method !== 'GET' && req.method !== 'HEAD') return false;
      const feed = FEED.exec(url.pathname);
      if (feed) {
        const [, target, arch, current] = feed;
        if (!release || compareVersions(current, release.version) >= 0) {
          res.writeHead(204, { 'cache-control': 'no-store' });
          res.end();
        } else {
          send(res, 200, offer(origin, target, arch), { 'cache-control': 'no-store' });
        }
        return true;
      }
      if (url.pathname === '/downloads/latest.json') {
        if (!release) send(res, 404, { error: 'Not found' });
        else send(res, 200, offer(origin, 'linux', 'x86_64'), { 'cache-control': 'no-store' });
        return true;
      }
      const pkg = PACKAGE.exec(url.pathname);
      if (pkg) {
        if (!release || pkg[1] !== release.version) {
          send(res, 404, { error: 'Not found' });
          return true;
        }
        downloads.push({ version: release.version, tampered: release.tamper });
        sendPackage(res);
        return true;
      }
      return false;
    },
  };
}
