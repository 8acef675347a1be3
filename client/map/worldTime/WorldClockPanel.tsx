// The world clocks and weather of the wide window's side panel: Japan with today's weather, then
// the chosen countries with their time, difference to Japan and weather. Weather starts from the
// month's typical temperature (marked as an estimate) and is asked for while the panel is shown
// and the window online, every 15 minutes.
import { useEffect, useMemo, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../../core/i18n/languages';
import { localStore } from '../../core/storage/safeStorage';
import { buildConfig } from '../../core/buildConfig';
import { describeJstDiff, japanTime, localClock, type ClockText } from './clock';
import { getHub, WORLD_HUBS, type WorldHub } from './hubs';
import { worldTimeMessages as messages } from './messages';
import { climateFallback, fetchWeather, WEATHER_REFRESH_MS, WEATHER_TIMEOUT_MS, type WeatherEntry, type WeatherIcon } from './weather';
import { MAX_SELECTED, mergeWeather, readSelectedHubs, readWeatherCache, writeSelectedHubs, writeWeatherCache } from './worldClockSettings';
import { getJson } from '../fetchJson';
import './worldClock.css';

type Key = Parameters<typeof messages.text>[1];
const ICON: Readonly<Record<WeatherIcon, string>> = { storm: '⛈️', snow: '❄️', rain: '🌧️', wind: '💨', 'cloud-sun': '⛅', sun: '☀️' };
const CONDITION: Readonly<Record<WeatherIcon, Key>> = { storm: 'condStorm', snow: 'condSnow', rain: 'condRain', wind: 'condWind', 'cloud-sun': 'condCloudSun', sun: 'condSun' };
const WEATHER_BASE = (buildConfig.services.weather ?? '').replace(/\/+$/, '');

function useNow(periodMs: number): Date {
  const [now, setNow] = useState(() => new Date());
  useEffect(() => {
    const timer = window.setInterval(() => !document.hidden && setNow(new Date()), periodMs);
    const onVisible = () => !document.hidden && setNow(new Date());
    document.addEventListener('visibilitychange', onVisible);
    return () => (window.clearInterval(timer), document.removeEventListener('visibilitychange', onVisible));
  }, [periodMs]);
  return now;
}

/** Weather for Japan and the chosen hubs: estimate, then stored, then fresh answers. */
function useWeather(hubs: readonly WorldHub[], month: number): Record<string, WeatherEntry> {
  const [stored, setStored] = useState(() => readWeatherCache(localStore));
  const ids = hubs.map((h) => h.id).join(',');
  useEffect(() => {
    if (!WEATHER_BASE) return undefined;
    let run: AbortController | null = null;
    const refresh = () => {
      if (document.hidden || navigator.onLine === false) return;
      run?.abort();
      const controller = (run = new AbortController());
      const stop = window.setTimeout(() => controller.abort(), WEATHER_TIMEOUT_MS);
      const japan = getHub('japan');
      const jst = japanTime(new Date());
      void fetchWeather(japan, [japan, ...hubs], jst.hour, jst.month, Date.now(), controller.signal, { base: WEATHER_BASE, getJson })
        .then((fresh) => {
          if (controller.signal.aborted || Object.keys(fresh).length === 0) return;
          setStored((old) => {
            const merged = mergeWeather(old, fresh);
            writeWeatherCache(localStore, merged);
            return merged;
          });
        })
        .catch(() => undefined)
        .finally(() => window.clearTimeout(stop));
    };
    refresh();
    const timer = window.setInterval(refresh, WEATHER_REFRESH_MS);
    window.addEventListener('online', refresh);
    document.addEventListener('visibilitychange', refresh);
    return () => {
      run?.abort();
      window.clearInterval(timer);
      window.removeEventListener('online', refresh);
      document.removeEventListener('visibilitychange', refresh);
    };
    // The hubs are named by their ids.
  }, [ids]);
  return useMemo(() => ({ ...climateFallback([getHub('japan'), ...hubs], month), ...stored }), [stored, month, ids]);
}

function WeatherLine({ entry, t }: { entry: WeatherEntry | undefined; t: (key: Key, values?: Record<string, string | number>) => string }) {
  if (!entry) return null;
  return (
    <span class={`tenvo-wc-weather${entry.estimate ? ' is-estimate' : ''}`} title={entry.estimate ? t('weatherEstimate') : t(CONDITION[entry.iconType])} data-estimate={entry.estimate ? '1' : '0'}>
      {entry.estimate ? '≈ ' : `${ICON[entry.iconType]} `}
      {entry.temp}
    </span>
  );
}

export function WorldClockPanel({ lang }: { readonly lang: InterfaceLanguage }) {
  const t = (key: Key, values?: Record<string, string | number>) => messages.text(lang, key, values);
  const now = useNow(20_000);
  const [selected, setSelected] = useState(() => readSelectedHubs(localStore, lang));
  const hubs = useMemo(() => selected.map(getHub), [selected]);
  const month = japanTime(now).month;
  const weather = useWeather(hubs, month);
  const japan = getHub('japan');
  const main = weather.japan;
  const clockText: ClockText = (key, values) => t(key, values);

  const toggle = (id: string) => {
    const next = selected.includes(id) ? selected.filter((x) => x !== id) : [...selected, id].slice(-MAX_SELECTED);
    setSelected(next);
    writeSelectedHubs(localStore, next);
  };

  return (
    <section class="tenvo-wc" aria-label={t('worldClock')} data-testid="world-clock">
      <h3 class="tenvo-wc__title">{t('worldClock')}</h3>
      <div class="tenvo-wc__main" data-hub="japan">
        <span class="tenvo-wc__city">
          {japan.flag} {japan.city[lang]}
        </span>
        <WeatherLine entry={main} t={t} />
        {main && !main.estimate && (
          <p class="tenvo-wc__detail">
            {t(CONDITION[main.iconType])}
            {main.high !== undefined && main.low !== undefined && ` · ${t('highLow', { high: main.high, low: main.low })}`}
            {main.sunrise && main.sunset && <small> · {t('sunTimes', { sunrise: main.sunrise, sunset: main.sunset })}</small>}
          </p>
        )}
        {main?.hourly && main.hourly.length > 0 && !main.estimate && (
          <ol class="tenvo-wc__hours">
            {main.hourly.map((h) => (
              <li key={h.offsetH}>
                <small>{h.offsetH === 0 ? '' : t('inHours', { h: h.offsetH })}</small> {ICON[h.iconType]} {h.temp}°
              </li>
            ))}
          </ol>
        )}
      </div>
      <ul class="tenvo-wc__list">
        {hubs.map((hub) => {
          const clock = localClock(hub, now);
          return (
            <li key={hub.id} class="tenvo-wc__row" data-hub={hub.id} title={describeJstDiff(clock.diffFromJst, clockText)}>
              <span class="tenvo-wc__city">
                {hub.flag} {hub.city[lang]}
              </span>
              <span class="tenvo-wc__time" data-testid={`world-clock-${hub.id}`}>
                {clock.skyIcon} {clock.timeHm}
              </span>
              <small class="tenvo-wc__diff">
                {clock.diffLabel} · {clock.utcBadge}
              </small>
              <WeatherLine entry={weather[hub.id]} t={t} />
            </li>
          );
        })}
      </ul>
      <details class="tenvo-wc__choose">
        <summary>{t('chooseCountries')}</summary>
        <div class="tenvo-wc__options">
          {WORLD_HUBS.filter((h) => h.id !== 'japan').map((hub) => (
            <label key={hub.id}>
              <input type="checkbox" checked={selected.includes(hub.id)} onChange={() => toggle(hub.id)} /> {hub.flag} {hub.city[lang]}
            </label>
          ))}
        </div>
      </details>
    </section>
  );
}
