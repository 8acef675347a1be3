// The map's server calls:
//   GET  /api/map/places        (Bearer) → {success, places}
//   PUT  /api/map/places        (Bearer) {places} → {success, saved, rejectedIds}; 400 with
//        rejectedIds when a place lies outside Japan or is not a place at all (nothing is saved)
//   POST /api/map/shares        {title, encodedPolyline, distanceMeters, durationSec, privacyClipped, pointCount, permanent?}
//        → 201 {success, id, url}
//   GET  /api/map/shares/<id>   → {success, share} (404 SHARE_NOT_FOUND)
// A stored place is replaced only by a copy whose updatedAt is not older, so a device with a stale
// list cannot undo newer edits from another device.
import { randomBytes } from 'node:crypto';

const SHARE_ID = /^[A-Za-z0-9_-]{4,32}$/;
const MAX_PLACES = 200;
const POLYLINE = /^[\x3f-\x7e]{2,200000}$/;

const inJapan = (lat, lng) => Number.isFinite(lat) && Number.isFinite(lng) && lat >= 20 && lat <= 46 && lng >= 122 && lng <= 154;

function readPlace(value) {
  if (value === null || typeof value !== 'object' || typeof value.id !== 'string' || value.id.length === 0 || value.id.length > 200) return null;
  if (!inJapan(Number(value.lat), Number(value.lng))) return null;
  return value;
}

export function createMapApi({ store, now = Date.now }) {
  const placeKey = (userId, id) => `${userId}\u0000${id}`;
  const placesOf = (userId) => store.records('map_place').filter((record) => record.ownerUid === userId).map((record) => record.place);

  function putPlaces(userId, body) {
    const list = Array.isArray(body?.places) ? body.places : null;
    if (!list) return [400, { success: false, error: 'places must be a list', code: 'VALIDATION_ERROR' }];
    if (list.length > MAX_PLACES) return [400, { success: false, error: `at most ${MAX_PLACES} places`, code: 'VALIDATION_ERROR' }];
    const rejectedIds = list.filter((place) => !readPlace(place)).map((place) => (typeof place?.id === 'string' ? place.id : null)).filter(Boolean);
    if (rejectedIds.length) return [400, { success: false, error: 'Some places were refused', code: 'PLACES_REJECTED', rejectedIds }];
    let saved = 0;
    for (const place of list) {
      const key = placeKey(userId, place.id);
      const stored = store.record('map_place', key);
      if (stored && Number(stored.place.updatedAt) > Number(place.updatedAt)) continue;
      store.putRecord('map_place', { id: key, ownerUid: userId, place: { ...place, ownerUid: userId }, createdAt: new Date(now()).toISOString() });
      saved += 1;
    }
    return [200, { success: true, saved, rejectedIds: [] }];
  }

  function createShare(userId, body, origin) {
    if (body === null || typeof body !== 'object' || typeof body.encodedPolyline !== 'string' || !POLYLINE.test(body.encodedPolyline)) {
      return [400, { success: false, error: 'encodedPolyline is required', code: 'VALIDATION_ERROR' }];
    }
    const id = randomBytes(9).toString('base64url');
    const share = {
      id,
      ownerUid: userId,
      title: String(body.title ?? '').slice(0, 120),
      encodedPolyline: body.encodedPolyline,
      distanceMeters: Math.max(0, Math.round(Number(body.distanceMeters) || 0)),
      durationSec: Math.max(0, Math.round(Number(body.durationSec) || 0)),
      privacyClipped: body.privacyClipped !== false,
      pointCount: Math.max(0, Math.round(Number(body.pointCount) || 0)),
      permanent: body.permanent === true,
      createdAt: new Date(now()).toISOString(),
    };
    store.putRecord('map_share', share);
    return [201, { success: true, id, url: `${origin}/s/${id}` }];
  }

  /** Answers an /api/map/ request as [status, body], or null for a path it does not know. */
  function handle(req, path, rawBody, { authenticate, webOrigin }) {
    let body = null;
    if (rawBody) {
      try {
        body = JSON.parse(rawBody);
      } catch {
        return [400, { success: false, error: 'The request body is not JSON.', code: 'VALIDATION_ERROR' }];
      }
    }
    try {
      if (path === '/api/map/places') {
        const { user, viewOnly } = authenticate(req);
        if (req.method === 'GET') return [200, { success: true, places: placesOf(user.id) }];
        if (req.method === 'PUT') {
          if (viewOnly) return [403, { success: false, error: 'Read-only view.', code: 'IMPERSONATION_READ_ONLY' }];
          return putPlaces(user.id, body);
        }
        return [405, { success: false, error: 'Method not allowed', code: 'METHOD_NOT_ALLOWED' }];
      }
      if (path === '/api/map/shares' && req.method === 'POST') {
        let userId = null;
        if (req.headers.authorization) userId = authenticate(req).user.id;
        return createShare(userId, body, webOrigin);
      }
      if (path.startsWith('/api/map/shares/') && req.method === 'GET') {
        const id = path.slice('/api/map/shares/'.length);
        const share = SHARE_ID.test(id) ? store.record('map_share', id) : null;
        if (!share) return [404, { success: false, error: 'Share not found', code: 'SHARE_NOT_FOUND' }];
        const { ownerUid: _owner, ...open } = share;
        return [200, { success: true, share: open }];
      }
    } catch (error) {
      if (error.status && error.code) return [error.status, { success: false, error: error.message, message: error.message, code: error.code }];
      throw error;
    }
    return null;
  }

  return { handle };
}
