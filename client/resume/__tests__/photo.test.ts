import { describe, expect, it } from 'vitest';
import { fitPhoto, fitWithin, looksLikePhoto, MAX_INLINE_IMAGE_CHARS, type Size } from '../photo';

// An encoder whose output grows with the pixels and the quality, as JPEG's does for a busy
// picture: a detailed 600 × 600 photo at quality 0.7 comes out well above the stored limit.
function busyEncoder(bytesPerPixelAtFull: number) {
  const calls: { size: Size; quality: number }[] = [];
  const encode = async (size: Size, quality: number) => {
    calls.push({ size, quality });
    const bytes = Math.round(size.width * size.height * bytesPerPixelAtFull * quality);
    return `data:image/jpeg;base64,${'A'.repeat(Math.ceil((bytes * 4) / 3))}`;
  };
  return { encode, calls };
}

describe('the ID photo', () => {
  it.each<[Size, Size]>([
    [{ width: 4000, height: 3000 }, { width: 600, height: 450 }],
    [{ width: 3000, height: 4000 }, { width: 450, height: 600 }],
    [{ width: 300, height: 400 }, { width: 300, height: 400 }],
    [{ width: 10000, height: 1 }, { width: 600, height: 1 }],
  ])('%j fits as %j', (source, expected) => {
    expect(fitWithin(source, 600)).toEqual(expected);
  });

  it('keeps a picture that fits at the standard size and quality as it is', async () => {
    const { encode, calls } = busyEncoder(0.1);
    const fitted = await fitPhoto({ width: 4000, height: 3000 }, encode);
    expect(fitted).toMatchObject({ ok: true, reduced: false, size: { width: 600, height: 450 } });
    expect(calls).toHaveLength(1);
  });

  it('brings a picture over the limit back within it, and says it was reduced', async () => {
    const { encode, calls } = busyEncoder(0.4);
    const fitted = await fitPhoto({ width: 3000, height: 4000 }, encode);
    if (!fitted.ok) throw new Error('not fitted');
    expect(fitted.dataUrl.length).toBeLessThanOrEqual(MAX_INLINE_IMAGE_CHARS);
    expect(fitted.reduced).toBe(true);
    // Quality goes down before the size does.
    expect(calls[0]).toEqual({ size: { width: 450, height: 600 }, quality: 0.7 });
    expect(calls.slice(1, 4).map((c) => c.quality)).toEqual([0.6, 0.5, 0.4]);
    expect(Math.max(fitted.size.width, fitted.size.height)).toBeLessThan(600);
  });

  it('reports a picture that does not fit even at the smallest form instead of dropping it', async () => {
    const { encode } = busyEncoder(50);
    await expect(fitPhoto({ width: 600, height: 800 }, encode)).resolves.toEqual({ ok: false, reason: 'tooLarge' });
  });

  it.each<[string, number[], boolean]>([
    ['JPEG', [0xff, 0xd8, 0xff, 0xe0], true],
    ['PNG', [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], true],
    ['WebP', [...'RIFF'].map((c) => c.charCodeAt(0)).concat([1, 2, 3, 4], [...'WEBP'].map((c) => c.charCodeAt(0))), true],
    ['a PDF named .jpg', [...'%PDF-1.7'].map((c) => c.charCodeAt(0)), false],
    ['an HTML page', [...'<html>'].map((c) => c.charCodeAt(0)), false],
    ['an empty file', [], false],
  ])('%s is recognised as a photo: %s', (_name, bytes, expected) => {
    expect(looksLikePhoto(new Uint8Array(bytes))).toBe(expected);
  });
});
