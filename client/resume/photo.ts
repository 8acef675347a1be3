// The ID photo: drawn on white, scaled to fit 600 × 600 and encoded as JPEG. The profile keeps
// inline pictures of at most 55,000 characters, so a picture that comes out larger is encoded
// again at lower quality and then smaller, until it fits; the caller tells the user when it
// had to be reduced, or when even the smallest form does not fit.
export const PHOTO_MAX_SIDE = 600;
export const PHOTO_QUALITY = 0.7;
/** The longest inline picture the profile save keeps. */
export const MAX_INLINE_IMAGE_CHARS = 55_000;
/** Files larger than this are not decoded at all. */
export const MAX_PHOTO_FILE_BYTES = 25 * 1024 * 1024;

const QUALITY_STEPS = [0.6, 0.5, 0.4];
const SIDE_STEPS = [480, 400, 320, 240];

export interface Size {
  readonly width: number;
  readonly height: number;
}

/** The size within `max` × `max` keeping the proportions; never enlarged, never below 1 pixel. */
export function fitWithin(size: Size, max: number): Size {
  const scale = Math.min(1, max / Math.max(size.width, size.height));
  return { width: Math.max(1, Math.round(size.width * scale)), height: Math.max(1, Math.round(size.height * scale)) };
}

export type Encode = (size: Size, quality: number) => Promise<string>;

export type FittedPhoto =
  | { readonly ok: true; readonly dataUrl: string; readonly size: Size; readonly reduced: boolean }
  | { readonly ok: false; readonly reason: 'tooLarge' };

/** Encodes the picture at the standard size and quality, then at smaller forms until it fits. */
export async function fitPhoto(source: Size, encode: Encode, limit = MAX_INLINE_IMAGE_CHARS): Promise<FittedPhoto> {
  const attempts: { side: number; quality: number }[] = [
    { side: PHOTO_MAX_SIDE, quality: PHOTO_QUALITY },
    ...QUALITY_STEPS.map((quality) => ({ side: PHOTO_MAX_SIDE, quality })),
    ...SIDE_STEPS.map((side) => ({ side, quality: QUALITY_STEPS[QUALITY_STEPS.length - 1] as number })),
  ];
  for (const [index, attempt] of attempts.entries()) {
    const size = fitWithin(source, attempt.side);
    const dataUrl = await encode(size, attempt.quality);
    if (dataUrl.length <= limit) return { ok: true, dataUrl, size, reduced: index > 0 };
  }
  return { ok: false, reason: 'tooLarge' };
}

const SIGNATURES: readonly (readonly (number | null)[])[] = [
  [0xff, 0xd8, 0xff],
  [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a],
  [0x52, 0x49, 0x46, 0x46, null, null, null, null, 0x57, 0x45, 0x42, 0x50],
];

/** Whether the first bytes are those of a JPEG, PNG or WebP file (the type a file claims is not trusted). */
export function looksLikePhoto(head: Uint8Array): boolean {
  return SIGNATURES.some((signature) => signature.every((byte, i) => byte === null || head[i] === byte));
}

export type PhotoFailure = 'notImage' | 'fileTooLarge' | 'tooLarge' | 'unreadable';
export type PhotoResult = { readonly ok: true; readonly dataUrl: string; readonly reduced: boolean } | { readonly ok: false; readonly reason: PhotoFailure };

/** A chosen file as the ID photo, in the browser: checks, decodes, draws on white and fits it. */
export async function photoFromFile(file: Blob): Promise<PhotoResult> {
  if (file.size > MAX_PHOTO_FILE_BYTES) return { ok: false, reason: 'fileTooLarge' };
  const head = new Uint8Array(await file.slice(0, 12).arrayBuffer());
  if (!looksLikePhoto(head)) return { ok: false, reason: 'notImage' };
  let bitmap: ImageBitmap;
  try {
    bitmap = await createImageBitmap(file);
  } catch {
    return { ok: false, reason: 'unreadable' };
  }
  try {
    const canvas = document.createElement('canvas');
    const encode: Encode = async (size, quality) => {
      canvas.width = size.width;
      canvas.height = size.height;
      const context = canvas.getContext('2d');
      if (!context) throw new Error('no 2d canvas');
      context.fillStyle = '#ffffff';
      context.fillRect(0, 0, size.width, size.height);
      context.imageSmoothingEnabled = true;
      context.imageSmoothingQuality = 'high';
      context.drawImage(bitmap, 0, 0, size.width, size.height);
      return canvas.toDataURL('image/jpeg', quality);
    };
    const fitted = await fitPhoto({ width: bitmap.width, height: bitmap.height }, encode);
    return fitted.ok ? { ok: true, dataUrl: fitted.dataUrl, reduced: fitted.reduced } : fitted;
  } catch {
    return { ok: false, reason: 'unreadable' };
  } finally {
    bitmap.close();
  }
}
