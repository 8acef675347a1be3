import { describe, expect, it } from 'vitest';
import { imageKind, resolveSafeResumePhotoUrl, type PhotoContext } from '../photoSource';

const RELEASE: PhotoContext = { pageOrigin: 'http://localhost', apiBase: 'https://api.example.jp', platformWebOrigins: ['https://www.example.jp'], allowLoopbackHttp: false };
const DEV: PhotoContext = { pageOrigin: 'http://127.0.0.1:8811', apiBase: 'http://127.0.0.1:8811', platformWebOrigins: [], allowLoopbackHttp: true };
const PLAIN_API: PhotoContext = { ...RELEASE, apiBase: 'http://api.example.jp' };

describe('which photos the resume embeds', () => {
  it.each([
    [RELEASE, 'data:image/jpeg;base64,/9j/4AAQ==', { kind: 'inline', url: 'data:image/jpeg;base64,/9j/4AAQ==' }],
    [RELEASE, 'data:image/png;charset=utf-8;base64,iVBORw0KGgo=', { kind: 'inline', url: 'data:image/png;charset=utf-8;base64,iVBORw0KGgo=' }],
    [RELEASE, 'data:image/svg+xml;base64,PHN2Zz4=', 'unsafe'],
    [RELEASE, 'data:image/png;base64,<script>', 'unsafe'],
    [RELEASE, 'blob:http://localhost/1234-abcd', { kind: 'inline', url: 'blob:http://localhost/1234-abcd' }],
    [RELEASE, 'blob:https://evil.example/1234', 'foreign'],
    [RELEASE, '/api/media/photo_1.jpg', { kind: 'fetch', url: 'https://api.example.jp/api/media/photo_1.jpg' }],
    [RELEASE, 'https://api.example.jp/api/media/a.png?v=2', { kind: 'fetch', url: 'https://api.example.jp/api/media/a.png?v=2' }],
    [RELEASE, 'https://www.example.jp/api/media/a.png', { kind: 'fetch', url: 'https://api.example.jp/api/media/a.png' }],
    [RELEASE, 'https://api.example.jp/api/auth/me', 'unsafe'],
    [RELEASE, '/api/media/../auth/me', 'unsafe'],
    [RELEASE, '/api/media/a/b.png', 'unsafe'],
    [RELEASE, '//evil.example/api/media/a.png', 'unsafe'],
    [RELEASE, '/avatars/me.png', 'unsafe'],
    [RELEASE, 'https://user:pw@api.example.jp/api/media/a.png', 'unsafe'],
    [RELEASE, 'https://evil.example/api/media/a.png', 'foreign'],
    [RELEASE, 'http://api.example.jp/api/media/a.png', 'foreign'],
    [RELEASE, 'file:///etc/passwd', 'unsafe'],
    [PLAIN_API, '/api/media/a.png', 'insecure'],
    [DEV, '/api/media/a.png', { kind: 'fetch', url: 'http://127.0.0.1:8811/api/media/a.png' }],
    [{ ...DEV, allowLoopbackHttp: false }, '/api/media/a.png', 'insecure'],
    [RELEASE, '   ', 'none'],
    [RELEASE, 42, 'none'],
  ])('%#: %s', (context, value, expected) => expect(resolveSafeResumePhotoUrl(value, context)).toEqual(expected));
});

describe('picture kinds by their first bytes', () => {
  it.each([
    [[0xff, 0xd8, 0xff, 0xe0], 'jpeg'],
    [[0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a], 'png'],
    [[...'RIFF'].map((c) => c.charCodeAt(0)).concat([0, 0, 0, 0], [...'WEBP'].map((c) => c.charCodeAt(0))), 'webp'],
    [[0x3c, 0x73, 0x76, 0x67], null],
    [[], null],
  ])('%j → %s', (bytes, kind) => expect(imageKind(new Uint8Array(bytes))).toBe(kind));
});
