// Stand-ins for the outside geocoders and the weather service, in their real answer shapes:
//   GET /svc/photon/api/?q=&limit=&bbox=&lang=        Photon-compatible search → GeoJSON features
//   GET /svc/photon/reverse?lat=&lon=                 the nearest named point
//   GET /svc/gsiAddressSearch/address-search/AddressSearch?q=   [{geometry, type, properties: {title}}]
//   GET /svc/nominatim/search?format=jsonv2&q=        [{name, display_name, lat, lon, osm_type, osm_id, category, type, address}]
//   GET /svc/nominatim/reverse?format=jsonv2&lat=&lon= {name, display_name, address} | {error}
//   GET /svc/weather/v1/forecast?latitude=&longitude=&current=…   Open-Meteo format; several points → a list
// Places come from the client's bundled data (stations of client/jobs/data/places.json with their
// romaji and readings, the prefectures of client/jobs/japanRegions.ts) and the small address
// fixture below. Weather is made up from latitude, month and hour: the same answer for the same
// question. Failures are scripted with /__admin/scripts on the service's path.
// Mounted in the stand-in server's request handler as: if (handleGeo(req, res, url)) return;
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const CLIENT = join(here, '..', '..', 'client', 'jobs');

/** A few full addresses, as the GSI search titles them. */
const ADDRESSES = [
  { title: '東京都新宿区西新宿二丁目8-1', forms: ['西新宿2-8-1', '新宿区西新宿2-8-1', '東京都新宿区西新宿2-8-1'], lat: 35.68963, lng: 139.69175, postcode: '163-8001', state: '東京都', city: '新宿区', locality: '西新宿', housenumber: '2-8-1', name: '東京都庁' },
  { title: '東京都新宿区西新宿', forms: ['西新宿', '新宿区西新宿'], lat: 35.69, lng: 139.6925, postcode: '160-0023', state: '東京都', city: '新宿区', locality: '西新宿' },
  { title: '東京都千代田区丸の内一丁目', forms: ['丸の内1', '千代田区丸の内'], lat: 35.6812, lng: 139.7671, postcode: '100-0005', state: '東京都', city: '千代田区', locality: '丸の内' },
  { title: '東京都千代田区千代田', forms: ['千代田区千代田'], lat: 35.6852, lng: 139.7528, postcode: '100-0001', state: '東京都', city: '千代田区', locality: '千代田' },
  { title: '東京都渋谷区渋谷', forms: ['渋谷区渋谷'], lat: 35.6595, lng: 139.7005, postcode: '150-0002', state: '東京都', city: '渋谷区', locality: '渋谷' },
  { title: '大阪府大阪市北区梅田三丁目1-1', forms: ['梅田3-1-1', '大阪市北区梅田3-1-1'], lat: 34.7025, lng: 135.4959, postcode: '530-0001', state: '大阪府', city: '大阪市北区', locality: '梅田', housenumber: '3-1-1' },
  { title: '神奈川県横浜市中区山下町', forms: ['山下町', '横浜市中区山下町'], lat: 35.4437, lng: 139.6499, postcode: '231-0023', state: '神奈川県', city: '横浜市中区', locality: '山下町' },
  { title: '千葉県松戸市新松戸', forms: ['新松戸', '松戸市新松戸'], lat: 35.8253, lng: 139.9215, postcode: '270-0034', state: '千葉県', city: '松戸市', locality: '新松戸' },
];

let places = null;

/** Every searchable place: {name, keys, lat, lng, kind, state, city, title}. */
function loadPlaces() {
  if (places) return places;
  const data = JSON.parse(readFileSync(join(CLIENT, 'data', 'places.json'), 'utf8'));
  const regions = readFileSync(join(CLIENT, 'japanRegions.ts'), 'utf8');
  const prefectures = [...regions.matchAll(/ja: '([^']+)', en: '([^']+)'.*?lat: ([\d.]+), lng: ([\d.]+)/g)].map((m) => ({ ja: m[1], en: m[2], lat: Number(m[3]), lng: Number(m[4]) }));
  const nearestPrefecture = (lat, lng) => prefectures.reduce((best, p) => (Math.hypot(p.lat - lat, p.lng - lng) < Math.hypot(best.lat - lat, best.lng - lng) ? p : best), prefectures[0]);
  const list = [];
  const seen = new Set();
  for (const lines of Object.values(data.lines)) {
    for (const line of lines) {
      for (const station of line.stations) {
        if (seen.has(station.name)) continue;
        seen.add(station.name);
        const stem = station.name.replace(/駅$/, '');
        const romaji = data.stationRomaji[stem] ?? '';
        const reading = data.stationReadings[stem] ?? '';
        const pref = nearestPrefecture(station.lat, station.lng);
        list.push({ name: station.name, keys: [stem, station.name, romaji, reading].filter(Boolean), lat: station.lat, lng: station.lng, kind: 'station', osmKey: 'railway', state: pref.ja, title: station.name });
      }
    }
  }
  for (const p of prefectures) list.push({ name: p.ja, keys: [p.ja, p.en], lat: p.lat, lng: p.lng, kind: 'state', osmKey: 'place', state: p.ja, title: p.ja });
  // Municipalities sit on their namesake station when there is one.
  for (const [prefId, municipalities] of Object.entries(data.municipalities)) {
    const pref = prefectures.find((p) => p.en.toLowerCase() === prefId.toLowerCase());
    if (!pref) continue;
    for (const m of municipalities) {
      const stem = m.kanji.replace(/[市区町村]$/, '');
      const station = list.find((s) => s.kind === 'station' && s.name === `${stem}駅`);
      if (!station) continue;
      list.push({ name: m.kanji, keys: [m.kanji], lat: station.lat + 0.004, lng: station.lng + 0.004, kind: 'city', osmKey: 'place', state: pref.ja, title: `${pref.ja}${m.kanji}` });
    }
  }
  for (const a of ADDRESSES) list.push({ ...a, name: a.name ?? a.title, keys: [a.title, ...a.forms, ...(a.name ? [a.name] : [])], kind: a.housenumber ? 'house' : 'suburb', osmKey: a.housenumber ? 'building' : 'place' });
  places = list;
  return list;
}

const fold = (text) => String(text).normalize('NFKC').toLowerCase().replace(/[\s\-–'’]/g, '');
let counter = 0;
const idOf = new Map();
const osmId = (place) => {
  if (!idOf.has(place)) idOf.set(place, ++counter);
  return idOf.get(place);
};

function find(q, limit) {
  const needle = fold(q);
  if (needle.length < 2) return [];
  const scored = [];
  for (const place of loadPlaces()) {
    const keys = place.keys.map(fold);
    const score = keys.some((k) => k === needle) ? 0 : keys.some((k) => k.startsWith(needle)) ? 1 : keys.some((k) => k.includes(needle)) ? 2 : -1;
    if (score >= 0) scored.push([score, place]);
  }
  return scored.sort((a, b) => a[0] - b[0]).slice(0, limit).map(([, place]) => place);
}

function nearest(lat, lng) {
  let best = null;
  let bestD = Infinity;
  for (const place of loadPlaces()) {
    if (place.kind === 'state') continue;
    const d = Math.hypot(place.lat - lat, (place.lng - lng) * Math.cos((lat * Math.PI) / 180));
    if (d < bestD) [best, bestD] = [place, d];
  }
  return bestD < 0.02 ? best : null;
}

const photonFeature = (p) => ({
  type: 'Feature',
  geometry: { type: 'Point', coordinates: [p.lng, p.lat] },
  properties: { osm_type: 'N', osm_id: osmId(p), osm_key: p.osmKey, osm_value: p.kind, type: p.kind === 'state' ? 'state' : 'house', name: p.name, country: '日本', countrycode: 'JP', state: p.state, ...(p.city ? { city: p.city } : {}), ...(p.locality ? { locality: p.locality } : {}), ...(p.postcode ? { postcode: p.postcode } : {}), ...(p.housenumber ? { housenumber: p.housenumber } : {}) },
});

const nominatimEntry = (p) => ({
  place_id: osmId(p), osm_type: 'node', osm_id: osmId(p), lat: String(p.lat), lon: String(p.lng), category: p.osmKey, type: p.kind, name: p.name,
  display_name: [p.name, p.locality, p.city, p.state, p.postcode, '日本'].filter(Boolean).join(', '),
  address: { ...(p.kind === 'station' ? { railway: p.name } : {}), ...(p.locality ? { suburb: p.locality } : {}), ...(p.city ? { city: p.city } : {}), province: p.state, ...(p.postcode ? { postcode: p.postcode } : {}), country: '日本', country_code: 'jp' },
});

/** Made-up weather for a point: milder to the south, warmer in summer and in the afternoon. */
function weatherAt(lat, lng, now) {
  const month = now.getUTCMonth();
  const season = -Math.cos(((month + 0.5) / 12) * 2 * Math.PI) * (lat >= 0 ? 1 : -1);
  const base = 28 - Math.abs(lat) * 0.45 + season * 10;
  const localHour = (now.getUTCHours() + Math.round(lng / 15) + 24) % 24;
  const temp = (h) => Math.round((base + Math.sin(((h - 9) / 24) * 2 * Math.PI) * 4) * 10) / 10;
  const code = Math.abs(Math.round(lat * 7 + lng * 3)) % 4 === 0 ? 61 : Math.abs(Math.round(lat + lng)) % 3 === 0 ? 3 : 0;
  return { localHour, temp, code };
}

function forecast(url, now) {
  const lats = (url.searchParams.get('latitude') ?? '').split(',').map(Number);
  const lngs = (url.searchParams.get('longitude') ?? '').split(',').map(Number);
  if (!lats.length || lats.length !== lngs.length || lats.some((x) => !Number.isFinite(x) || Math.abs(x) > 90) || lngs.some((x) => !Number.isFinite(x) || Math.abs(x) > 180)) {
    return [400, { error: true, reason: 'Latitude and longitude must be lists of the same length' }];
  }
  const answers = lats.map((lat, i) => {
    const lng = lngs[i];
    const w = weatherAt(lat, lng, now);
    const answer = { latitude: lat, longitude: lng, timezone: 'GMT', current: { time: now.toISOString().slice(0, 16), temperature_2m: w.temp(w.localHour), weather_code: w.code, wind_speed_10m: 9.4, precipitation: w.code === 61 ? 1.2 : 0 } };
    if (url.searchParams.get('daily')) {
      const day = now.toISOString().slice(0, 10);
      answer.daily = { time: [day], temperature_2m_max: [w.temp(15)], temperature_2m_min: [w.temp(3)], sunrise: [`${day}T06:41`], sunset: [`${day}T16:28`] };
    }
    if (url.searchParams.get('hourly')) {
      const hours = Array.from({ length: 48 }, (_, h) => h);
      answer.hourly = { temperature_2m: hours.map((h) => w.temp(h % 24)), weather_code: hours.map((h) => (h % 6 === 0 ? 3 : w.code)) };
    }
    return answer;
  });
  return [200, answers.length === 1 ? answers[0] : answers];
}

function send(res, status, body) {
  res.writeHead(status, { 'content-type': 'application/json; charset=utf-8', 'cache-control': 'no-store', 'access-control-allow-origin': '*' });
  res.end(JSON.stringify(body));
}

/** Answers a geocoder or weather request; false for any other path. */
export function handleGeo(req, res, url, now = () => new Date()) {
  const path = url.pathname;
  const q = url.searchParams.get('q') ?? '';
  const limit = Math.max(1, Math.min(20, Number(url.searchParams.get('limit')) || 10));
  const lat = Number(url.searchParams.get('lat'));
  const lon = Number(url.searchParams.get('lon'));
  if (path === '/svc/photon/api/' || path === '/svc/photon/api') return send(res, 200, { type: 'FeatureCollection', features: find(q, limit).map(photonFeature) }), true;
  if (path === '/svc/photon/reverse') {
    const hit = nearest(lat, lon);
    return send(res, 200, { type: 'FeatureCollection', features: hit ? [photonFeature(hit)] : [] }), true;
  }
  if (path === '/svc/gsiAddressSearch/address-search/AddressSearch') {
    return send(res, 200, find(q, 20).map((p) => ({ geometry: { coordinates: [p.lng, p.lat], type: 'Point' }, type: 'Feature', properties: { addressCode: '', title: p.title } }))), true;
  }
  if (path === '/svc/nominatim/search') return send(res, 200, find(q, limit).map(nominatimEntry)), true;
  if (path === '/svc/nominatim/reverse') {
    const hit = nearest(lat, lon);
    return send(res, 200, hit ? nominatimEntry(hit) : { error: 'Unable to geocode' }), true;
  }
  if (path === '/svc/weather/v1/forecast') {
    const [status, body] = forecast(url, now());
    return send(res, status, body), true;
  }
  return false;
}
