import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../../core/storage/safeStorage';
import { isLegacyFilter, layerModeAtOpen, patchVectorStyle, rasterStyle, storeLayerMode, styleForMode, type StyleDocument } from '../mapStyles';

const BASE = 'https://tiles.example/svc';
const vectorStyle: StyleDocument = { version: 8, sources: { tenvo: { type: 'vector' } }, layers: [] };

describe('raster styles', () => {
  it.each([
    ['pale', false, 'gsi_pale', 18, '/xyz/pale/{z}/{x}/{y}.png', '#f6f7f9', '国土地理院（淡色地図）'],
    ['detail', false, 'gsi_std', 18, '/xyz/std/{z}/{x}/{y}.png', '#eef2f6', '国土地理院（標準地図）'],
    ['satellite', false, 'gsi_photo', 18, '/xyz/seamlessphoto/{z}/{x}/{y}.jpg', '#0b1320', '国土地理院（全国最新写真）'],
    ['pale', true, 'gsi_pale_offline', 14, '/xyz/pale/{z}/{x}/{y}.png', '#f6f7f9', '国土地理院（淡色地図・オフライン対応）'],
    ['detail', true, 'gsi_std_offline', 14, '/xyz/std/{z}/{x}/{y}.png', '#eef2f6', '国土地理院（標準地図・オフライン対応）'],
    // The photo service has no offline variant.
    ['satellite', true, 'gsi_photo', 18, '/xyz/seamlessphoto/{z}/{x}/{y}.jpg', '#0b1320', '国土地理院（全国最新写真）'],
  ] as const)('%s (offline %s): source %s up to zoom %i', (mode, offline, sourceId, maxzoom, path, background, attribution) => {
    const style = rasterStyle(mode, `${BASE}/`, offline);
    expect(style.version).toBe(8);
    expect(style.sources).toEqual({
      [sourceId]: { type: 'raster', tiles: [`${BASE}${path}`], tileSize: 256, minzoom: 3, maxzoom, attribution: expect.stringContaining(`>${attribution}</a>`) },
    });
    expect(style.layers).toEqual([
      { id: 'map-bg', type: 'background', paint: { 'background-color': background } },
      { id: `${sourceId}-tiles`, type: 'raster', source: sourceId, minzoom: 3, maxzoom: 22, paint: { 'raster-fade-duration': 60, 'raster-resampling': 'linear' } },
    ]);
  });
});

describe('the style shown', () => {
  const ready = { status: 'ready', style: vectorStyle } as const;
  it.each([
    ['vector3d', true, ready, 'tenvo'],
    ['vector3d', true, { status: 'loading' } as const, undefined],
    ['vector3d', true, { status: 'failed' } as const, 'gsi_pale_offline'],
    ['vector3d', false, ready, 'gsi_pale_offline'],
    ['pale', false, ready, 'gsi_pale_offline'],
    ['detail', false, ready, 'gsi_std_offline'],
    ['detail', true, ready, 'gsi_std'],
    ['satellite', false, ready, 'gsi_photo'],
  ] as const)('%s, online %s, vector %o: %s', (mode, online, vector, source) => {
    const style = styleForMode(mode, { online, vector, tileBase: BASE });
    expect(Object.keys(style.sources)[0]).toBe(source);
    if (source === undefined) expect(style.layers).toEqual([{ id: 'map-bg', type: 'background', paint: { 'background-color': '#f6f7f9' } }]);
  });
});

describe('the layer mode at open', () => {
  it('is the 3D vector map the first time, then the stored choice; an unknown id falls back', () => {
    const data = memoryStorage({ tenvo_map_layer: '"pale"' });
    const store = safeStorage(() => data);
    // First open ever: the stored choice of an older build is replaced by the 3D default once.
    expect(layerModeAtOpen(store)).toBe('vector3d');
    expect(data.data.get('tenvo_map_layer_3d_default_v1')).toBe('true');
    storeLayerMode(store, 'detail');
    expect(layerModeAtOpen(store)).toBe('detail');
    data.data.set('tenvo_map_layer', '"terrain"');
    expect(layerModeAtOpen(store)).toBe('vector3d');
    data.data.set('tenvo_map_layer', '{broken');
    expect(layerModeAtOpen(store)).toBe('vector3d');
  });
});

describe('patching the vector style', () => {
  const guarded = (property: string, fallback: number) => ['case', ['==', ['typeof', ['get', property]], 'number'], ['get', property], fallback];
  it.each([
    ['a numeric comparison', ['>=', ['get', 'rank'], 2], ['>=', guarded('rank', -999999), 2]],
    ['a "less than" on both sides', ['<', ['get', 'a'], ['get', 'b']], ['<', guarded('a', 999999), guarded('b', 999999)]],
    ['comparisons nested in all / any', ['all', ['<=', ['get', 'level'], 3], ['any', ['>', ['get', 'h'], 10], ['==', ['get', 'x'], 1]]], ['all', ['<=', guarded('level', 999999), 3], ['any', ['>', guarded('h', -999999), 10], ['==', ['get', 'x'], 1]]]],
    ['a get with an object argument (not a plain get)', ['>', ['get', 'h', ['properties']], 1], ['>', ['get', 'h', ['properties']], 1]],
    ['equality, left alone', ['==', ['get', 'class'], 'motorway'], ['==', ['get', 'class'], 'motorway']],
  ])('%s', (_name, filter, expected) => {
    const patched = patchVectorStyle({ ...vectorStyle, layers: [{ id: 'l', type: 'line', filter }] });
    expect(patched.layers[0]!.filter).toEqual(expected);
  });

  it.each([
    ['!in', ['!in', 'class', 'a', 'b']],
    ['!has', ['!has', 'name']],
    ['none', ['none', ['==', 'a', 1]]],
    ['a comparison on a property name', ['<=', 'rank', 3]],
    ['in on a property name', ['in', 'class', 'a']],
    ['legacy inside all', ['all', ['>=', ['get', 'x'], 1], ['==', 'class', 'motorway']]],
  ])('leaves the legacy filter alone: %s', (_name, filter) => {
    expect(isLegacyFilter(filter)).toBe(true);
    const patched = patchVectorStyle({ ...vectorStyle, layers: [{ id: 'l', type: 'line', filter }] });
    expect(patched.layers[0]!.filter).toBe(filter);
  });
});
