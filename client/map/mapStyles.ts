// The map's four style modes: the vector style document of the style service and three raster
// styles generated here, each raster one with an offline variant where tiles are pre-downloaded.
import type { SafeStorage } from '../core/storage/safeStorage';
import { readJson, writeJson } from '../core/storage/safeStorage';

export type LayerMode = 'vector3d' | 'pale' | 'detail' | 'satellite';
export const LAYER_MODES: readonly LayerMode[] = ['vector3d', 'pale', 'detail', 'satellite'];

export const LAYER_KEY = 'tenvo_map_layer';
export const LAYER_3D_DEFAULT_KEY = 'tenvo_map_layer_3d_default_v1';

/** Where the tile service lists its maps; attributions link to it. */
export const GSI_LIST_PAGE = 'https://maps.gsi.go.jp/development/ichiran.html';
export const VECTOR_STYLE_PATH = '/styles/liberty';

interface RasterSpec {
  readonly sourceId: string;
  readonly path: string;
  readonly background: string;
  readonly attribution: string;
  readonly maxzoom: number;
}

const RASTER: Record<Exclude<LayerMode, 'vector3d'>, RasterSpec> = {
  pale: { sourceId: 'gsi_pale', path: '/xyz/pale/{z}/{x}/{y}.png', background: '#f6f7f9', attribution: '国土地理院（淡色地図）', maxzoom: 18 },
  detail: { sourceId: 'gsi_std', path: '/xyz/std/{z}/{x}/{y}.png', background: '#eef2f6', attribution: '国土地理院（標準地図）', maxzoom: 18 },
  satellite: { sourceId: 'gsi_photo', path: '/xyz/seamlessphoto/{z}/{x}/{y}.jpg', background: '#0b1320', attribution: '国土地理院（全国最新写真）', maxzoom: 18 },
};

const OFFLINE: Partial<Record<LayerMode, RasterSpec>> = {
  pale: { ...RASTER.pale, sourceId: 'gsi_pale_offline', attribution: '国土地理院（淡色地図・オフライン対応）', maxzoom: 14 },
  detail: { ...RASTER.detail, sourceId: 'gsi_std_offline', attribution: '国土地理院（標準地図・オフライン対応）', maxzoom: 14 },
};

/** A style document as the renderer takes it; only the parts this module writes are typed. */
export interface StyleDocument {
  version: 8;
  sources: Record<string, Record<string, unknown>>;
  layers: Array<Record<string, unknown>>;
  [key: string]: unknown;
}

export const isLayerMode = (value: unknown): value is LayerMode => typeof value === 'string' && (LAYER_MODES as readonly string[]).includes(value);

/** The tile address of a raster mode on the tile service's base. */
export const rasterTileUrl = (mode: Exclude<LayerMode, 'vector3d'>, tileBase: string): string => `${tileBase.replace(/\/+$/, '')}${RASTER[mode].path}`;

const attributionLink = (text: string): string => `<a href="${GSI_LIST_PAGE}" target="_blank" rel="noopener">${text}</a>`;

function rasterStyleOf(spec: RasterSpec, tileBase: string): StyleDocument {
  return {
    version: 8,
    sources: {
      [spec.sourceId]: {
        type: 'raster',
        tiles: [`${tileBase.replace(/\/+$/, '')}${spec.path}`],
        tileSize: 256,
        minzoom: 3,
        maxzoom: spec.maxzoom,
        attribution: attributionLink(spec.attribution),
      },
    },
    layers: [
      { id: 'map-bg', type: 'background', paint: { 'background-color': spec.background } },
      { id: `${spec.sourceId}-tiles`, type: 'raster', source: spec.sourceId, minzoom: 3, maxzoom: 22, paint: { 'raster-fade-duration': 60, 'raster-resampling': 'linear' } },
    ],
  };
}

/** The raster style of a mode, or its offline variant (pale and detail only). */
export function rasterStyle(mode: Exclude<LayerMode, 'vector3d'>, tileBase: string, offline = false): StyleDocument {
  return rasterStyleOf((offline && OFFLINE[mode]) || RASTER[mode], tileBase);
}

/** Shown while the vector style document is on its way. */
export const placeholderStyle = (): StyleDocument => ({ version: 8, sources: {}, layers: [{ id: 'map-bg', type: 'background', paint: { 'background-color': '#f6f7f9' } }] });

/**
 * The mode to open with: the first open ever writes and answers `vector3d`; later opens answer the
 * stored mode, `vector3d` for anything unrecognised.
 */
export function layerModeAtOpen(store: SafeStorage): LayerMode {
  if (readJson(store, LAYER_3D_DEFAULT_KEY) !== true) {
    writeJson(store, LAYER_3D_DEFAULT_KEY, true);
    writeJson(store, LAYER_KEY, 'vector3d');
    return 'vector3d';
  }
  const stored = readJson(store, LAYER_KEY);
  return isLayerMode(stored) ? stored : 'vector3d';
}

export const storeLayerMode = (store: SafeStorage, mode: LayerMode): boolean => writeJson(store, LAYER_KEY, mode);

/** What the vector style fetch came to: still on its way, here (patched), or failed. */
export type VectorStyleState = { readonly status: 'loading' } | { readonly status: 'ready'; readonly style: StyleDocument } | { readonly status: 'failed' };

/** The style to show for a mode, given the network and the vector style's state. */
export function styleForMode(mode: LayerMode, { online, vector, tileBase }: { online: boolean; vector: VectorStyleState; tileBase: string }): StyleDocument {
  if (mode === 'vector3d') {
    if (!online || vector.status === 'failed') return rasterStyle('pale', tileBase, true);
    return vector.status === 'ready' ? vector.style : placeholderStyle();
  }
  return rasterStyle(mode, tileBase, !online && (mode === 'pale' || mode === 'detail'));
}

const COMPARISONS = new Set(['<', '<=', '>', '>=']);
const LEGACY_ONLY = new Set(['!in', '!has', 'none']);
const LEGACY_COMPARABLE = new Set(['==', '!=', '<', '<=', '>', '>=', 'in', 'has']);

/** A filter in the legacy syntax (`["==", "class", "motorway"]`), also inside `all` / `any`. */
export function isLegacyFilter(filter: unknown): boolean {
  if (!Array.isArray(filter) || typeof filter[0] !== 'string') return false;
  const [op] = filter;
  if (LEGACY_ONLY.has(op)) return true;
  if (LEGACY_COMPARABLE.has(op) && typeof filter[1] === 'string') return true;
  if (op === 'all' || op === 'any') return filter.slice(1).some(isLegacyFilter);
  return false;
}

const isPlainGet = (value: unknown): value is ['get', string] => Array.isArray(value) && value.length === 2 && value[0] === 'get' && typeof value[1] === 'string';

function guardComparisons(expression: unknown): unknown {
  if (!Array.isArray(expression)) return expression;
  const [op] = expression;
  if (typeof op === 'string' && COMPARISONS.has(op)) {
    const fallback = op === '<' || op === '<=' ? 999999 : -999999;
    return expression.map((operand, i) =>
      i > 0 && isPlainGet(operand) ? ['case', ['==', ['typeof', operand], 'number'], operand, fallback] : guardComparisons(operand),
    );
  }
  // Literal arrays hold data, not expressions.
  if (op === 'literal') return expression;
  return expression.map((part, i) => (i === 0 ? part : guardComparisons(part)));
}

/**
 * The style with every numeric comparison in expression filters made safe against properties
 * that are missing or not numbers (a text value would otherwise fail the whole layer): such a
 * value compares as far out of range. Legacy filters are left as they are.
 */
export function patchVectorStyle(style: StyleDocument): StyleDocument {
  return {
    ...style,
    layers: style.layers.map((layer) => {
      const { filter } = layer;
      if (!Array.isArray(filter) || isLegacyFilter(filter)) return layer;
      return { ...layer, filter: guardComparisons(filter) };
    }),
  };
}

/** Reads a fetched style document: an object with version 8, sources and layers, or null. */
export function readStyleDocument(value: unknown): StyleDocument | null {
  if (value === null || typeof value !== 'object' || Array.isArray(value)) return null;
  const style = value as Record<string, unknown>;
  if (style.version !== 8 || !Array.isArray(style.layers) || style.sources === null || typeof style.sources !== 'object') return null;
  return style as StyleDocument;
}
