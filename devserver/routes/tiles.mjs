// Stand-in for the map tile service: /svc/gsiTiles/xyz/<style>/<z>/<x>/<y>.png answers a small
// generated picture (a pale ground with a grid, in two alternating shades), so the job map has
// tiles on loopback. Made once per shade and kept.
import { deflateSync } from 'node:zlib';

const SIZE = 256;
const TILE_PATH = /^\/svc\/gsiTiles\/xyz\/[a-z0-9_]+\/(\d{1,2})\/(\d{1,6})\/(\d{1,6})\.png$/;

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(buffer) {
  let c = 0xffffffff;
  for (const byte of buffer) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

function tilePng([r, g, b]) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(SIZE, 0);
  header.writeUInt32BE(SIZE, 4);
  header[8] = 8; // bit depth
  header[9] = 2; // true colour
  const rows = Buffer.alloc((SIZE * 3 + 1) * SIZE);
  for (let y = 0; y < SIZE; y += 1) {
    const row = y * (SIZE * 3 + 1);
    for (let x = 0; x < SIZE; x += 1) {
      const line = x % 64 === 0 || y % 64 === 0;
      const at = row + 1 + x * 3;
      rows[at] = line ? r - 30 : r;
      rows[at + 1] = line ? g - 30 : g;
      rows[at + 2] = line ? b - 30 : b;
    }
  }
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  return Buffer.concat([signature, chunk('IHDR', header), chunk('IDAT', deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

let tiles = null;

/** Answers a tile request; false for any other path. */
export function handleTiles(req, res, url) {
  const match = TILE_PATH.exec(url.pathname);
  if (!match) return false;
  const [z, x, y] = match.slice(1).map(Number);
  if (z > 18 || x >= 2 ** z || y >= 2 ** z) {
    res.writeHead(404, { 'content-type': 'text/plain' });
    res.end('no such tile');
    return true;
  }
  tiles ??= [tilePng([238, 242, 236]), tilePng([230, 236, 240])];
  const body = tiles[(x + y) % 2];
  res.writeHead(200, { 'content-type': 'image/png', 'content-length': body.length, 'cache-control': 'max-age=3600' });
  res.end(req.method === 'HEAD' ? undefined : body);
  return true;
}
