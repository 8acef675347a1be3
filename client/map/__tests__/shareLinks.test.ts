import { describe, expect, it } from 'vitest';
import { decodePolyline, encodePolyline } from '../geo';
import { addressWithoutShare, inlineRouteLink, placeLink, prepareRouteShare, readShareAnswer, readSharedAddress, storedShareLink, thinPath } from '../shareLinks';

const WEB = 'https://tenvo.example/';
const route = Array.from({ length: 30 }, (_, i) => ({ lat: 35.6 + i * 0.002, lng: 139.7 }));

describe('share links', () => {
  it.each([
    ['a place', () => placeLink(WEB, { lat: 35.6812, lng: 139.7671 }, '東京駅 & <b>'), 'https://tenvo.example/p?ll=35.6812%2C139.7671&n=%E6%9D%B1%E4%BA%AC%E9%A7%85+%26+%3Cb%3E'],
    ['a place without a name', () => placeLink(WEB, { lat: 35, lng: 139 }, '  '), 'https://tenvo.example/p?ll=35%2C139&n=Tenvo'],
    ['a stored share by id', () => storedShareLink(WEB, 'Ab_9-x', undefined), 'https://tenvo.example/s/Ab_9-x'],
    ['a stored share with the server’s address', () => storedShareLink(WEB, 'Ab_9-x', 'https://tenvo.example/s/Ab_9-x?from=app'), 'https://tenvo.example/s/Ab_9-x?from=app'],
    ['a stored share whose address is a script', () => storedShareLink(WEB, 'Ab_9-x', 'javascript:alert(1)'), 'https://tenvo.example/s/Ab_9-x'],
  ])('%s', (_name, build, link) => {
    expect(build()).toBe(link);
  });

  it('puts a route in the link, with metres and seconds only when positive and the name cut to 60', () => {
    const link = new URL(inlineRouteLink(WEB, route, 'x'.repeat(100), 1234.4, 0));
    expect(link.pathname).toBe('/p');
    expect(decodePolyline(link.searchParams.get('poly')!)).toHaveLength(30);
    expect(link.searchParams.get('n')).toHaveLength(60);
    expect(link.searchParams.get('d')).toBe('1234');
    expect(link.searchParams.has('t')).toBe(false);
  });

  it('thins a path of more than 3000 points to every ⌈n/2998⌉-th plus the last', () => {
    const long = Array.from({ length: 7001 }, (_, i) => i);
    const thinned = thinPath(long);
    expect(thinned.length).toBeLessThanOrEqual(3000);
    expect(thinned[0]).toBe(0);
    expect(thinned[1]).toBe(3);
    expect(thinned[thinned.length - 1]).toBe(7000);
    expect(thinPath([1, 2, 3])).toEqual([1, 2, 3]);
  });
});

describe('preparing a route share', () => {
  const home = { lat: 35.6, lng: 139.7, name: 'Shinjuku flat' };
  it('clips around home and the ends, and writes "Start" for the home name in the title', () => {
    const prepared = prepareRouteShare({ points: route, title: 'Shinjuku flat → depot', clip: true, home });
    expect(prepared).toMatchObject({ title: 'Start → depot', clipFailed: false, privacyClipped: true });
    expect(decodePolyline(prepared.encodedPolyline)[0]!.lat).toBeGreaterThan(35.6018);
  });

  it('says so when the path is too short to clip (only rounded), and leaves the path as it is without clipping', () => {
    const short = route.slice(0, 3);
    expect(prepareRouteShare({ points: short, clip: true, home: null })).toMatchObject({ clipFailed: true, privacyClipped: false, title: 'Mening yo‘lim' });
    expect(prepareRouteShare({ points: short, title: 'Shinjuku flat', clip: false, home })).toMatchObject({ clipFailed: false, privacyClipped: false, title: 'Shinjuku flat' });
  });
});

describe('reading a shared address', () => {
  const poly = encodePolyline(route.slice(0, 3));
  it.each([
    ['a stored share', '/s/Ab_9-x', '', { kind: 'share', id: 'Ab_9-x' }],
    ['an id of 2 characters is not a share', '/s/ab', '', null],
    ['an id with markup is not a share', '/s/%3Cscript%3E', '', null],
    ['an id that is too long', `/s/${'a'.repeat(33)}`, '', null],
    ['a share id in the query', '/', '?trip=trip_1234', { kind: 'share', id: 'trip_1234' }],
    ['a query share id with markup', '/', '?shareId=%3Cimg%20src%3Dx%3E', null],
    ['an inline route', '/p', `?poly=${encodeURIComponent(poly)}&n=Depot&d=1500&t=600`, { kind: 'route', name: 'Depot', meters: 1500, seconds: 600 }],
    ['an inline route of one point', '/p', `?poly=${encodeURIComponent(encodePolyline(route.slice(0, 1)))}`, null],
    ['a point', '/p', '?ll=35.6812,139.7671&n=Office', { kind: 'point', point: { lat: 35.6812, lng: 139.7671 }, name: 'Office' }],
    ['a point without a name', '/p', '?ll=35.68123,139.76712', { kind: 'point', name: '35.6812, 139.7671' }],
    ['a point off the globe', '/p', '?ll=95,139', null],
  ])('%s', (_name, pathname, search, expected) => {
    const shared = readSharedAddress({ pathname, search });
    if (expected === null) expect(shared).toBeNull();
    else expect(shared).toMatchObject(expected);
  });

  it('cleans the address after handling: map keys gone, /p and /s/ back to /', () => {
    expect(addressWithoutShare('https://tenvo.example/p?ll=1,2&n=x&lang=en#top')).toBe('/?lang=en#top');
    expect(addressWithoutShare('https://tenvo.example/s/Ab_9-x')).toBe('/');
    expect(addressWithoutShare('https://tenvo.example/jobs?trip=abcd&route=efgh&q=1&tab=jobs')).toBe('/jobs?tab=jobs');
  });

  it('reads the server’s share from `share` or the body itself, with defaults', () => {
    const encodedPolyline = encodePolyline(route.slice(0, 2));
    expect(readShareAnswer({ share: { encodedPolyline, title: 'Run', distanceMeters: 10, durationSec: 5 } })).toMatchObject({ title: 'Run', meters: 10, seconds: 5 });
    expect(readShareAnswer({ encodedPolyline })).toMatchObject({ title: 'Shared Trip', meters: 0 });
    expect(readShareAnswer({ share: { title: 'no path' } })).toBeNull();
    expect(readShareAnswer('nope')).toBeNull();
  });
});
