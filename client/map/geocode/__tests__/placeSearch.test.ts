import { describe, expect, it } from 'vitest';
import { createReverseCache, rankPlaces, readRecent, rememberRecent, rescueText, reverseGeocode, searchPlaces, type GeocodeDeps, type PlaceResult } from '../placeSearch';

const hosts = { photon: 'https://ph', gsi: 'https://gsi', nominatim: 'https://nom' };
const photonFeature = (name: string, lat: number, lng: number, extra: Record<string, unknown> = {}) => ({
  type: 'Feature',
  geometry: { type: 'Point', coordinates: [lng, lat] },
  properties: { name, osm_type: 'N', osm_id: 1, osm_key: 'railway', osm_value: 'station', state: '東京都', city: '新宿区', ...extra },
});
const gsiFeature = (title: string, lat: number, lng: number) => ({ geometry: { coordinates: [lng, lat], type: 'Point' }, type: 'Feature', properties: { title } });

/** Answers by the first matching path prefix; a thrown value rejects like a failed request. */
function deps(routes: Record<string, unknown>, extra: Partial<GeocodeDeps> = {}): GeocodeDeps & { asked: string[] } {
  const asked: string[] = [];
  return {
    hosts,
    asked,
    getJson: async (url) => {
      asked.push(url);
      const hit = Object.keys(routes).find((prefix) => url.startsWith(prefix));
      const answer = hit === undefined ? { features: [] } : routes[hit];
      if (answer instanceof Error) throw answer;
      return answer;
    },
    lookupPostal: async () => ({ success: false }),
    savedPlaces: () => [],
    ...extra,
  };
}
const signal = () => new AbortController().signal;

describe('searchPlaces', () => {
  it('shows a station both sources found once, Photon first', async () => {
    const d = deps({
      'https://ph/api/': { features: [photonFeature('新宿駅', 35.6896, 139.7006)] },
      'https://gsi/': [gsiFeature('新宿駅', 35.6905, 139.7003), gsiFeature('東京都新宿区', 35.6938, 139.7036)],
    });
    const out = await searchPlaces('shinjuku', null, signal(), d);
    expect(out.failed).toBe(false);
    expect(out.results.map((r) => [r.name, r.source])).toEqual([
      ['新宿駅', 'photon'],
      ['東京都新宿区', 'gsi'],
    ]);
    expect(d.asked.find((u) => u.startsWith('https://gsi/'))).toContain(`q=${encodeURIComponent('新宿')}`);
    expect(d.asked.find((u) => u.startsWith('https://ph/'))).toContain('bbox=122%2C20%2C154%2C46');
  });

  it('drops answers outside Japan, without coordinates or without a name', async () => {
    const d = deps({
      'https://ph/api/': { features: [photonFeature('Paris', 48.85, 2.35), { properties: { name: 'nowhere' } }, photonFeature('', 35.6, 139.7), 'junk'] },
      'https://gsi/': { features: [gsiFeature('東京都新宿区', 35.69, 139.70), { geometry: null, properties: { title: 'x' } }] },
    });
    const out = await searchPlaces('新宿区', null, signal(), d);
    expect(out.results.map((r) => r.name)).toEqual(['東京都新宿区']);
  });

  it('runs the postal chain for a 〒 code and names the first result with the code and full address', async () => {
    const d = deps(
      { 'https://gsi/': [gsiFeature('東京都新宿区西新宿', 35.69, 139.69)], 'https://ph/': new Error('down') },
      { lookupPostal: async (code) => ({ success: code === '160-0023', prefJa: '東京都', cityJa: '新宿区', fullAddressJa: '東京都新宿区西新宿' }) },
    );
    const out = await searchPlaces('〒1600023', null, signal(), d);
    expect(out.results[0]).toMatchObject({ id: 'zip_160-0023_0', name: '〒160-0023 東京都新宿区西新宿', address: '〒160-0023 東京都新宿区西新宿', kind: 'postcode', precision: 'town' });
  });

  it('offers matching saved places when every source failed, else reports failure', async () => {
    const saved: PlaceResult = { id: 'p1', name: '新宿の倉庫', address: '東京都新宿区', lat: 35.69, lng: 139.7, kind: 'saved', source: 'saved', precision: 'poi' };
    const down = { 'https://': new Error('offline') };
    await expect(searchPlaces('新宿', null, signal(), deps(down, { savedPlaces: () => [saved] }))).resolves.toEqual({ results: [saved], failed: false, offlineFallback: true });
    await expect(searchPlaces('大阪', null, signal(), deps(down, { savedPlaces: () => [saved] }))).resolves.toEqual({ results: [], failed: true });
  });

  it('rescues a run-together name through Nominatim when Photon found nothing', async () => {
    const d = deps({
      'https://nom/search': [{ name: 'イオンモール幕張新都心', lat: '35.652', lon: '140.0457', osm_type: 'way', osm_id: 7, category: 'shop', type: 'mall', address: { province: '千葉県', city: '千葉市' } }],
    });
    const out = await searchPlaces('イオンモール幕張新都心', null, signal(), d);
    expect(out.results[0]).toMatchObject({ id: 'nom_way7', source: 'nominatim', precision: 'poi', address: '千葉県 千葉市' });
    expect(d.asked.some((u) => u.includes(encodeURIComponent('イオンモール 幕張 新都心')))).toBe(true);
  });

  it('does not search texts shorter than two characters, and stops reporting once cancelled', async () => {
    const d = deps({});
    await expect(searchPlaces(' a ', null, signal(), d)).resolves.toEqual({ results: [], failed: false });
    expect(d.asked).toEqual([]);
    const abort = new AbortController();
    const pending = searchPlaces('shinjuku', null, abort.signal, deps({}));
    abort.abort();
    await expect(pending).rejects.toBeDefined();
  });
});

describe('rankPlaces', () => {
  const p = (name: string, precision: PlaceResult['precision'], source: PlaceResult['source'] = 'gsi', lat = 35, lng = 139): PlaceResult => ({ id: `${source}${name}${lat}`, name, address: '', lat, lng, kind: '', source, precision });
  it.each([
    ['exact name before prefix before contains', [p('東京都新宿区', 'town'), p('新宿駅', 'poi'), p('新宿', 'town', 'gsi', 36)], ['新宿', '東京都新宿区'].length && ['新宿'], ['新宿', '新宿駅', '東京都新宿区']],
    ['precision breaks ties', [p('新宿 town', 'town'), p('新宿 poi', 'poi', 'gsi', 36), p('新宿 building', 'building', 'gsi', 37)], ['新宿'], ['新宿 building', '新宿 poi', '新宿 town']],
    ['same name within 0.003° is one place', [p('新宿駅', 'poi', 'gsi', 35.6905), p('新宿駅', 'poi', 'photon', 35.6896)], ['新宿'], ['新宿駅']],
    ['same name farther apart stays twice', [p('中央駅', 'poi', 'gsi', 35.1), p('中央駅', 'poi', 'gsi', 35.2)], ['中央'], ['中央駅', '中央駅']],
  ])('%s', (_label, list, texts, names) => expect(rankPlaces(list, texts as string[]).map((r) => r.name)).toEqual(names));

  it('keeps at most eight', () => expect(rankPlaces(Array.from({ length: 12 }, (_, i) => p(`x${i}`, 'town', 'gsi', 30 + i)), ['x'])).toHaveLength(8));
});

describe('rescueText', () => {
  it.each([
    ['イオンモール幕張新都心', 'イオンモール 幕張 新都心'],
    ['ららぽーと横浜', 'ららぽーと 横浜 '.trim()],
    ['国道16号柏', null],
    ['1丁目横浜', null],
    ['横浜', null],
    ['コストコ 入間', 'コストコ 入間'],
  ])('%s → %s', (text, expected) => expect(rescueText(text)).toBe(expected));
});

describe('reverseGeocode', () => {
  const nominatim = (address: Record<string, string>, name = '') => ({ name, address, display_name: 'a, b' });
  it.each([
    ['Nominatim name', { 'https://nom/reverse': nominatim({ city: '新宿区' }, '東京都庁'), 'https://ph/': new Error('down') }, '東京都庁'],
    ['Nominatim amenity before road', { 'https://nom/reverse': nominatim({ road: '甲州街道', amenity: 'ローソン' }), 'https://ph/': new Error('down') }, 'ローソン'],
    ['Nominatim suburb before city', { 'https://nom/reverse': nominatim({ city: '新宿区', suburb: '西新宿' }), 'https://ph/': new Error('down') }, '西新宿'],
    ['Nominatim city alone', { 'https://nom/reverse': nominatim({ city: '新宿区' }), 'https://ph/': new Error('down') }, '新宿区'],
    ['Photon when Nominatim names nothing', { 'https://nom/reverse': {}, 'https://ph/reverse': { features: [{ properties: { street: '青梅街道', city: '新宿区' } }] } }, '青梅街道'],
    ['Photon state as last resort', { 'https://nom/reverse': new Error('x'), 'https://ph/reverse': { features: [{ properties: { state: '東京都' } }] } }, '東京都'],
  ])('%s', async (_label, routes, name) => {
    const out = await reverseGeocode(35.6896, 139.6917, 'en', signal(), { ...deps(routes), cache: createReverseCache() });
    expect(out?.name).toBe(name);
  });

  it('answers null when nobody names the point, and caches a named point by 4 decimals and language', async () => {
    const cache = createReverseCache(2);
    const down = deps({ 'https://': new Error('x') });
    await expect(reverseGeocode(35.6896, 139.6917, 'en', signal(), { ...down, cache })).resolves.toBeNull();
    const named = deps({ 'https://nom/reverse': nominatim({}, 'A'), 'https://ph/': new Error('x') });
    await reverseGeocode(35.68961, 139.69171, 'en', signal(), { ...named, cache });
    await reverseGeocode(35.68959, 139.69169, 'en', signal(), { ...named, cache });
    expect(named.asked.filter((u) => u.startsWith('https://nom/'))).toHaveLength(1);
    expect(named.asked.find((u) => u.startsWith('https://nom/'))).toContain('accept-language=en%2Cja%2Cen');
    await reverseGeocode(35.1, 139.1, 'en', signal(), { ...named, cache });
    await reverseGeocode(35.2, 139.2, 'en', signal(), { ...named, cache });
    expect(cache.size()).toBe(2);
    expect(cache.get('35.6896,139.6917,en')).toBeUndefined();
  });

  it('does not ask about points outside Japan', async () => {
    const d = deps({});
    await expect(reverseGeocode(48.85, 2.35, 'en', signal(), { ...d, cache: createReverseCache() })).resolves.toBeNull();
    expect(d.asked).toEqual([]);
  });
});

describe('recent places', () => {
  const r = (id: string): PlaceResult => ({ id, name: id, address: '', lat: 35, lng: 139, kind: '', source: 'gsi', precision: 'town' });
  it('keeps five, newest first, unique by id', () => {
    const list = ['a', 'b', 'c', 'd', 'e'].map(r);
    expect(rememberRecent(list, r('c')).map((p) => p.id)).toEqual(['c', 'a', 'b', 'd', 'e']);
    expect(rememberRecent(list, r('f')).map((p) => p.id)).toEqual(['f', 'a', 'b', 'c', 'd']);
  });
  it.each([[null], ['not json'], ['{"a":1}'], ['[{"id":"x","name":"x","lat":48,"lng":2}]']])('reads %j as an empty list', (raw) => expect(readRecent(raw)).toEqual([]));
});
