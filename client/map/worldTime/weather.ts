// Weather for the world clocks from an Open-Meteo-format forecast service. Until an answer
// arrives (and while offline) every hub shows its typical temperature for the month, marked as
// an estimate; stored answers replace the estimate, and a fresh answer replaces the stored one.
import type { WorldHub } from './hubs';

export type WeatherIcon = 'storm' | 'snow' | 'rain' | 'wind' | 'cloud-sun' | 'sun';

export interface HourlyEntry {
  readonly offsetH: number;
  readonly temp: number;
  readonly iconType: WeatherIcon;
}

export interface WeatherEntry {
  readonly tempNum: number;
  readonly temp: string;
  readonly iconType: WeatherIcon;
  /** A climate figure, not a measurement: shown as an estimate. */
  readonly estimate: boolean;
  readonly high?: number;
  readonly low?: number;
  readonly sunrise?: string;
  readonly sunset?: string;
  readonly hourly?: readonly HourlyEntry[];
  /** When the service answered (ms). */
  readonly at?: number;
}

export type WeatherById = Readonly<Record<string, WeatherEntry>>;

export const WEATHER_REFRESH_MS = 900_000;
export const WEATHER_TIMEOUT_MS = 6000;

const num = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);
const obj = (value: unknown): Record<string, unknown> => (value && typeof value === 'object' ? (value as Record<string, unknown>) : {});
const at = (list: unknown, index: number): unknown => (Array.isArray(list) ? list[index] : undefined);

/** The icon for a weather code, wind (km/h) and precipitation (mm). */
export function weatherCondition(code: number | null, wind: number | null, precipitation: number | null): WeatherIcon {
  const c = code ?? 0;
  if (c >= 95) return 'storm';
  if ((c >= 71 && c <= 77) || c === 85 || c === 86) return 'snow';
  if ((c >= 51 && c <= 67) || (c >= 80 && c <= 82) || (precipitation ?? 0) >= 3) return 'rain';
  if ((wind ?? 0) >= 38) return 'wind';
  if ([1, 2, 3, 45, 48].includes(c)) return 'cloud-sun';
  return 'sun';
}

const entry = (tempNum: number, iconType: WeatherIcon, estimate: boolean, extra: Partial<WeatherEntry> = {}): WeatherEntry => ({ tempNum, temp: `${tempNum}°C`, iconType, estimate, ...extra });

/** The month's typical temperature of each hub (month 1–12), marked as an estimate. */
export function climateFallback(hubs: readonly WorldHub[], month: number): Record<string, WeatherEntry> {
  return Object.fromEntries(hubs.map((hub) => [hub.id, entry(Math.round(hub.seasonalBase[month - 1] ?? 18), 'sun', true)]));
}

const hhmm = (value: unknown, fallback: string) => {
  const m = typeof value === 'string' ? /T(\d{2}:\d{2})/.exec(value) : null;
  return m ? m[1]! : fallback;
};

/** The main area's answer (current, daily and hourly); `localHour` is the area's current hour. */
export function readMainForecast(answer: unknown, localHour: number, now: number): WeatherEntry & { readonly timezone?: string } {
  const a = obj(answer);
  const current = obj(a.current);
  const daily = obj(a.daily);
  const hourly = obj(a.hourly);
  const measured = num(current.temperature_2m);
  const tempNum = Math.round(measured ?? 16);
  const high = num(at(daily.temperature_2m_max, 0));
  const low = num(at(daily.temperature_2m_min, 0));
  const hours: HourlyEntry[] = [0, 3, 6, 9].flatMap((offsetH) => {
    const t = num(at(hourly.temperature_2m, localHour + offsetH));
    return t === null ? [] : [{ offsetH, temp: Math.round(t), iconType: weatherCondition(num(at(hourly.weather_code, localHour + offsetH)), null, null) }];
  });
  const result = entry(tempNum, weatherCondition(num(current.weather_code), num(current.wind_speed_10m), num(current.precipitation)), measured === null, {
    high: Math.round(high ?? tempNum + 3),
    low: Math.round(low ?? tempNum - 5),
    sunrise: hhmm(at(daily.sunrise, 0), '06:21'),
    sunset: hhmm(at(daily.sunset, 0), '16:38'),
    hourly: hours,
    at: now,
  });
  return typeof a.timezone === 'string' ? { ...result, timezone: a.timezone } : result;
}

/** The answer for several points at once, in the order asked; a missing value is the month's estimate. */
export function readMultiForecast(answer: unknown, hubs: readonly WorldHub[], month: number, now: number): Record<string, WeatherEntry> {
  const list = Array.isArray(answer) ? answer : [answer];
  return Object.fromEntries(
    hubs.map((hub, i) => {
      const current = obj(obj(list[i]).current);
      const t = num(current.temperature_2m);
      if (t === null) return [hub.id, entry(Math.round(hub.seasonalBase[month - 1] ?? 17), 'sun', true)];
      return [hub.id, entry(Math.round(t), weatherCondition(num(current.weather_code), num(current.wind_speed_10m), num(current.precipitation)), false, { at: now })];
    }),
  );
}

/** A stored map read defensively: only well-formed entries survive. */
export function readStoredWeather(raw: unknown): Record<string, WeatherEntry> {
  const byId = obj(obj(raw).byId);
  const out: Record<string, WeatherEntry> = {};
  for (const [id, value] of Object.entries(byId)) {
    const v = obj(value);
    const t = num(v.tempNum);
    const icon = v.iconType;
    if (t === null || typeof icon !== 'string' || !['storm', 'snow', 'rain', 'wind', 'cloud-sun', 'sun'].includes(icon)) continue;
    out[id] = { ...(v as unknown as WeatherEntry), temp: `${Math.round(t)}°C`, estimate: v.estimate === true };
  }
  return out;
}

export interface WeatherDeps {
  readonly base: string;
  readonly getJson: (url: string, timeoutMs: number, signal: AbortSignal) => Promise<unknown>;
}

const CURRENT = 'temperature_2m,weather_code,wind_speed_10m,precipitation';

/** Asks the service for the main hub and the selected ones; answers the entries it got. */
export async function fetchWeather(main: WorldHub, hubs: readonly WorldHub[], localHour: number, month: number, now: number, signal: AbortSignal, deps: WeatherDeps): Promise<Record<string, WeatherEntry>> {
  const mainUrl = `${deps.base}/v1/forecast?${new URLSearchParams({
    latitude: String(main.lat),
    longitude: String(main.lon),
    current: CURRENT,
    daily: 'temperature_2m_max,temperature_2m_min,sunrise,sunset',
    hourly: 'temperature_2m,weather_code',
    forecast_days: '2',
    timezone: 'auto',
  })}`;
  const others = hubs.filter((h) => h.id !== main.id);
  const multiUrl = `${deps.base}/v1/forecast?${new URLSearchParams({ latitude: others.map((h) => h.lat).join(','), longitude: others.map((h) => h.lon).join(','), current: CURRENT, timezone: 'auto' })}`;
  const [mainAnswer, multiAnswer] = await Promise.all([
    deps.getJson(mainUrl, WEATHER_TIMEOUT_MS, signal).catch(() => null),
    others.length ? deps.getJson(multiUrl, WEATHER_TIMEOUT_MS, signal).catch(() => null) : Promise.resolve(null),
  ]);
  const out: Record<string, WeatherEntry> = {};
  if (multiAnswer !== null) Object.assign(out, readMultiForecast(multiAnswer, others, month, now));
  if (mainAnswer !== null) {
    const { timezone: _tz, ...mainEntry } = readMainForecast(mainAnswer, localHour, now);
    out[main.id] = mainEntry;
  }
  return out;
}
