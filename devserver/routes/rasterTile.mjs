// Paints a 256 px raster tile from the base-map features of one tile (tile coordinates, extent
// 4096): land polygons filled by scanline, lines stamped with a round pen, points as dots.
// Three palettes stand in for the pale, standard and photo services.
import { deflateSync } from 'node:zlib';
import jpeg from 'jpeg-js';

const SIZE = 256;
const SCALE = SIZE / 4096;

export const PALETTES = {
  pale: { water: [214, 228, 240], land: [247, 247, 244], border: [176, 176, 182], motorway: [146, 196, 146], motorwayFrom: 7, rail: [160, 160, 168], station: [120, 120, 130] },
  std: { water: [170, 206, 236], land: [242, 239, 229], border: [150, 120, 160], motorway: [56, 160, 72], motorwayFrom: 6, rail: [84, 84, 90], station: [40, 40, 48] },
  seamlessphoto: { water: [22, 38, 62], land: [64, 82, 52], border: [120, 120, 104], motorway: [182, 178, 166], motorwayFrom: 9, rail: [150, 146, 138], station: [210, 206, 196], grain: true },
};

function canvas(colour) {
  const pixels = Buffer.alloc(SIZE * SIZE * 4);
  for (let i = 0; i < SIZE * SIZE; i += 1) {
    pixels[i * 4] = colour[0];
    pixels[i * 4 + 1] = colour[1];
    pixels[i * 4 + 2] = colour[2];
    pixels[i * 4 + 3] = 255;
  }
  return pixels;
}

function blend(pixels, x, y, colour, alpha = 1) {
  if (x < 0 || y < 0 || x >= SIZE || y >= SIZE) return;
  const at = (y * SIZE + x) * 4;
  for (let c = 0; c < 3; c += 1) pixels[at + c] = Math.round(pixels[at + c] * (1 - alpha) + colour[c] * alpha);
}

/** Even-odd scanline fill of all rings of the features at once (holes and islands included). */
function fillPolygons(pixels, features, colour) {
  const edges = [];
  for (const feature of features) {
    for (const ring of feature.geometry) {
      for (let i = 0; i < ring.length; i += 1) {
        const [x1, y1] = ring[i];
        const [x2, y2] = ring[(i + 1) % ring.length];
        if (y1 !== y2) edges.push([x1 * SCALE, y1 * SCALE, x2 * SCALE, y2 * SCALE]);
      }
    }
  }
  const crossings = [];
  for (let row = 0; row < SIZE; row += 1) {
    const y = row + 0.5;
    crossings.length = 0;
    for (const [x1, y1, x2, y2] of edges) {
      if ((y1 <= y && y2 > y) || (y2 <= y && y1 > y)) crossings.push(x1 + ((y - y1) / (y2 - y1)) * (x2 - x1));
    }
    crossings.sort((a, b) => a - b);
    for (let k = 0; k + 1 < crossings.length; k += 2) {
      const from = Math.max(0, Math.ceil(crossings[k] - 0.5));
      const to = Math.min(SIZE - 1, Math.floor(crossings[k + 1] - 0.5));
      for (let x = from; x <= to; x += 1) blend(pixels, x, row, colour);
    }
  }
}

function dot(pixels, cx, cy, radius, colour, alpha = 1) {
  const r = Math.ceil(radius);
  for (let dy = -r; dy <= r; dy += 1) {
    for (let dx = -r; dx <= r; dx += 1) {
      if (dx * dx + dy * dy <= radius * radius) blend(pixels, Math.round(cx + dx), Math.round(cy + dy), colour, alpha);
    }
  }
}

function penOffsets(width) {
  const radius = width / 2;
  const r = Math.ceil(radius);
  const offsets = [];
  for (let dy = -r; dy <= r; dy += 1) {
    for (let dx = -r; dx <= r; dx += 1) if (dx * dx + dy * dy <= radius * radius + 0.25) offsets.push([dx, dy]);
  }
  return offsets;
}

function strokeLines(pixels, features, colour, width, alpha = 1) {
  const mask = new Uint8Array(SIZE * SIZE);
  const pen = penOffsets(width);
  const margin = Math.ceil(width);
  for (const feature of features) {
    for (const path of feature.geometry) {
      for (let i = 1; i < path.length; i += 1) {
        const x1 = path[i - 1][0] * SCALE;
        const y1 = path[i - 1][1] * SCALE;
        const x2 = path[i][0] * SCALE;
        const y2 = path[i][1] * SCALE;
        if (Math.max(x1, x2) < -margin || Math.min(x1, x2) > SIZE + margin || Math.max(y1, y2) < -margin || Math.min(y1, y2) > SIZE + margin) continue;
        const steps = Math.max(1, Math.ceil(Math.hypot(x2 - x1, y2 - y1)));
        for (let s = 0; s <= steps; s += 1) {
          const cx = Math.round(x1 + ((x2 - x1) * s) / steps);
          const cy = Math.round(y1 + ((y2 - y1) * s) / steps);
          for (const [dx, dy] of pen) {
            const x = cx + dx;
            const y = cy + dy;
            if (x >= 0 && y >= 0 && x < SIZE && y < SIZE) mask[y * SIZE + x] = 1;
          }
        }
      }
    }
  }
  for (let i = 0; i < mask.length; i += 1) if (mask[i]) blend(pixels, i % SIZE, Math.floor(i / SIZE), colour, alpha);
}

/** RGBA pixels of the tile at zoom z in the palette's colours. */
export function paintTile(tile, z, palette) {
  const pixels = canvas(palette.water);
  if (tile.land) fillPolygons(pixels, tile.land.features, palette.land);
  if (palette.grain) {
    // A little texture so the photo stand-in does not read as a flat drawing.
    for (let i = 0; i < SIZE * SIZE; i += 1) {
      const n = ((i * 2654435761) >>> 24) % 13;
      for (let c = 0; c < 3; c += 1) pixels[i * 4 + c] = Math.max(0, Math.min(255, pixels[i * 4 + c] + n - 6));
    }
  }
  if (tile.boundary) strokeLines(pixels, tile.boundary.features, palette.border, z >= 9 ? 1.6 : 1, 0.8);
  if (tile.railway && z >= 9) strokeLines(pixels, tile.railway.features, palette.rail, z >= 12 ? 2 : 1.2);
  if (tile.transportation && z >= palette.motorwayFrom) strokeLines(pixels, tile.transportation.features, palette.motorway, z >= 12 ? 4 : z >= 9 ? 2.6 : 1.6);
  if (tile.station && z >= 12) {
    for (const feature of tile.station.features) {
      const [x, y] = feature.geometry[0];
      dot(pixels, x * SCALE, y * SCALE, z >= 14 ? 3.5 : 2.5, palette.station);
    }
  }
  return pixels;
}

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

/** A PNG of RGBA pixels; `alpha` false writes RGB (smaller, for opaque tiles). */
export function encodePng(pixels, width, height, { alpha = false } = {}) {
  const channels = alpha ? 4 : 3;
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = alpha ? 6 : 2;
  const rows = Buffer.alloc((width * channels + 1) * height);
  for (let y = 0; y < height; y += 1) {
    const row = y * (width * channels + 1);
    for (let x = 0; x < width; x += 1) {
      for (let c = 0; c < channels; c += 1) rows[row + 1 + x * channels + c] = pixels[(y * width + x) * 4 + c];
    }
  }
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  return Buffer.concat([signature, chunk('IHDR', header), chunk('IDAT', deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

export const encodeJpeg = (pixels) => jpeg.encode({ data: pixels, width: SIZE, height: SIZE }, 82).data;
export const TILE_PIXELS = SIZE;
