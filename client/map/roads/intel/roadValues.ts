// Reading map-data tag values: speeds, heights, weights and widths, compass directions.

export const STANDARD_SPEEDS: readonly number[] = [15, 20, 30, 40, 50, 60, 70, 80, 100, 110, 120];

function firstNumber(text: string): number | null {
  const m = /-?\d+(?:\.\d+)?/.exec(text);
  return m ? Number(m[0]) : null;
}

/** A speed limit in km/h, kept only when it is a standard Japanese limit. */
export function parseSpeed(value: unknown): number | null {
  const text = typeof value === 'number' ? String(value) : typeof value === 'string' ? value.trim() : '';
  if (!text) return null;
  const lower = text.toLowerCase();
  let n: number | null;
  if (lower === 'jp:express' || lower === 'motorway') n = 100;
  else if (lower === 'jp:nsl' || lower === 'national') n = 60;
  else if (lower === 'jp:urban') n = 40;
  else n = firstNumber(text);
  return n !== null && STANDARD_SPEEDS.includes(n) ? n : null;
}

const round2 = (v: number): number => Math.round(v * 100) / 100;

/** A height or width in metres (feet and inches, centimetres read too); null unless 0 < value < 10. */
export function parseLength(value: unknown): number | null {
  const text = typeof value === 'number' ? String(value) : typeof value === 'string' ? value.trim() : '';
  if (!text) return null;
  const imperial = /^(\d+(?:\.\d+)?)\s*'\s*(?:(\d+(?:\.\d+)?)\s*"?)?$/.exec(text);
  let m: number | null;
  if (imperial) m = Number(imperial[1]) * 0.3048 + Number(imperial[2] ?? 0) * 0.0254;
  else {
    m = firstNumber(text);
    if (m !== null && (/cm/i.test(text) || m > 10)) m /= 100;
  }
  return m !== null && m > 0 && m < 10 ? round2(m) : null;
}

/** A weight in tonnes (kilograms read too); null unless 0 < value ≤ 80. */
export function parseWeight(value: unknown): number | null {
  const text = typeof value === 'number' ? String(value) : typeof value === 'string' ? value.trim() : '';
  if (!text) return null;
  let t = firstNumber(text);
  if (t !== null && (/kg/i.test(text) || t > 100)) t /= 1000;
  return t !== null && t > 0 && t <= 80 ? round2(t) : null;
}

const COMPASS: Readonly<Record<string, number>> = {
  n: 0, north: 0, nne: 22.5, ne: 45, northeast: 45, ene: 67.5, e: 90, east: 90, ese: 112.5, se: 135, southeast: 135, sse: 157.5,
  s: 180, south: 180, ssw: 202.5, sw: 225, southwest: 225, wsw: 247.5, w: 270, west: 270, wnw: 292.5, nw: 315, northwest: 315, nnw: 337.5,
};

/** A direction tag as degrees: a compass word or a number 0 … 360; null otherwise (forward, backward, both…). */
export function parseCompass(value: unknown): number | null {
  const text = typeof value === 'string' ? value.trim().toLowerCase() : typeof value === 'number' ? String(value) : '';
  if (!text) return null;
  if (text in COMPASS) return COMPASS[text]!;
  if (/^\d+(\.\d+)?$/.test(text)) {
    const n = Number(text);
    return n >= 0 && n <= 360 ? n % 360 : null;
  }
  return null;
}
