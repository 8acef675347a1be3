// Which photo values the resume may embed, and where a photo is fetched from. A photo the
// document cannot trust (another host, a plain-http address, a path outside the media folder)
// is left out, and the document shows the photo placeholder instead.
export interface PhotoContext {
  /** The page's own origin. */
  readonly pageOrigin: string;
  /** The API base ("" when the client talks to its own origin). */
  readonly apiBase: string;
  /** The platform's web and site origins, whose media paths are served by the API. */
  readonly platformWebOrigins: readonly string[];
  /** Development builds talk to the stand-in over plain http on the loopback address. */
  readonly allowLoopbackHttp: boolean;
}

export type PhotoSource =
  | { readonly kind: 'inline'; readonly url: string }
  | { readonly kind: 'fetch'; readonly url: string };

export type PhotoRefusal = 'none' | 'unsafe' | 'foreign' | 'insecure';

const DATA_URL = /^data:image\/(jpeg|jpg|png|webp)(;charset=[\w-]+)?;base64,[A-Za-z0-9+/]+=*$/i;
const MEDIA_PATH = /^\/api\/media\/[A-Za-z0-9._-]+$/;
const LOOPBACK = new Set(['localhost', '127.0.0.1', '[::1]']);

function originOf(text: string): URL | null {
  try {
    const url = new URL(text);
    return url.protocol === 'https:' || url.protocol === 'http:' ? url : null;
  } catch {
    return null;
  }
}

/** The photo's source, or why it is left out. */
export function resolveSafeResumePhotoUrl(value: unknown, context: PhotoContext): PhotoSource | PhotoRefusal {
  if (typeof value !== 'string' || value.trim() === '') return 'none';
  const text = value.trim();
  if (text.startsWith('data:')) return DATA_URL.test(text) ? { kind: 'inline', url: text } : 'unsafe';
  if (text.startsWith('blob:')) return originOf(text.slice(5))?.origin === context.pageOrigin ? { kind: 'inline', url: text } : 'foreign';
  const api = originOf(context.apiBase || context.pageOrigin);
  if (!api) return 'foreign';
  let media: string;
  if (text.startsWith('/')) {
    if (text.startsWith('//') || text.includes('..') || text.includes('\\')) return 'unsafe';
    media = text;
  } else {
    const url = originOf(text);
    if (!url) return 'unsafe';
    if (url.username || url.password || url.pathname.includes('..') || url.pathname.includes('%2e')) return 'unsafe';
    if (url.origin !== api.origin && !context.platformWebOrigins.includes(url.origin)) return 'foreign';
    media = url.pathname + url.search;
  }
  const path = media.split(/[?#]/)[0] ?? '';
  if (!MEDIA_PATH.test(path)) return 'unsafe';
  const secure = api.protocol === 'https:' || (context.allowLoopbackHttp && LOOPBACK.has(api.hostname));
  if (!secure) return 'insecure';
  return { kind: 'fetch', url: `${api.origin}${media}` };
}

/** What the first bytes say the picture is. */
export function imageKind(bytes: Uint8Array): 'jpeg' | 'png' | 'webp' | null {
  if (bytes[0] === 0xff && bytes[1] === 0xd8 && bytes[2] === 0xff) return 'jpeg';
  if (bytes[0] === 0x89 && bytes[1] === 0x50 && bytes[2] === 0x4e && bytes[3] === 0x47) return 'png';
  const tag = (at: number) => String.fromCharCode(...bytes.subarray(at, at + 4));
  if (tag(0) === 'RIFF' && tag(8) === 'WEBP') return 'webp';
  return null;
}
