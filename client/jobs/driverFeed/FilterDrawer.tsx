// The "Advanced Search" drawer: agency view, place, line and station, distance, category, the
// channel group and the features and conditions. Every change applies at once; the bottom
// button shows the live count and closes the drawer.
import type { ComponentChildren } from 'preact';
import { formatYen } from '../../core/i18n/formatNumber';
import { useEffect, useMemo, useRef } from 'preact/hooks';
import type { InterfaceLanguage } from '../../core/i18n/languages';
import { FEED_PREFECTURES } from '../japanRegions';
import { JOB_SUBCATEGORIES, TOP_JOB_CATEGORY } from '../jobCategories';
import { localizeCity, localizeLine, localizePrefecture, localizeStation } from '../localizeJapanLocation';
import { stationsOfLine } from '../placeRegistry';
import { cityOptions, lineOptions } from '../search/pickerOptions';
import { LICENSE_KEYS, type FeedFilterState, type UserRoleName } from './feedFilter';
import { feedText, feedTextOr, type FeedMessageKey } from './feedMessages';
import type { FeedCount } from './feedScreen';
import {
  CHANNEL_GROUP,
  CHANNEL_GROUP_EXTRA,
  DURATION_IDS,
  EMPLOYMENT_TYPE_IDS,
  FEATURE_GROUPS,
  licenseLabelKey,
  MIN_SALARY_CHOICES,
  RADIUS_CHOICES,
  TIME_SLOT_IDS,
} from './feedOptions';
import type { LocationState } from './geolocation';

interface DrawerProps {
  /** A new value collapses every section. */
  readonly sectionsKey: number;
  readonly lang: InterfaceLanguage;
  readonly role: UserRoleName;
  readonly filters: FeedFilterState;
  readonly count: FeedCount;
  readonly locationState: LocationState;
  readonly onChange: (change: Partial<FeedFilterState>) => void;
  readonly onRadius: (km: number) => void;
  readonly onReset: () => void;
  readonly onClose: () => void;
}

const toggled = (list: readonly string[], value: string): string[] => (list.includes(value) ? list.filter((v) => v !== value) : [...list, value]);

function Section({ title, count, children }: { title: string; count: number; children: ComponentChildren }) {
  return (
    <details class="tenvo-feed-drawer__section">
      <summary>
        {title}
        {count > 0 && <span class="tenvo-feed-drawer__badge">{count}</span>}
      </summary>
      <div class="tenvo-feed-drawer__content">{children}</div>
    </details>
  );
}

function Check({ checked, label, onToggle }: { checked: boolean; label: string; onToggle: () => void }) {
  return (
    <label class="tenvo-feed-drawer__check">
      <input type="checkbox" checked={checked} onChange={onToggle} />
      <span>{label}</span>
    </label>
  );
}

export function FilterDrawer({ sectionsKey, lang, role, filters: f, count, locationState, onChange, onRadius, onReset, onClose }: DrawerProps) {
  const panel = useRef<HTMLDivElement>(null);
  const t = (key: FeedMessageKey, values?: Record<string, string | number>) => feedText(lang, key, values);
  const prefecture = f.selectedPrefecture;
  const cities = useMemo(() => (prefecture === 'all' ? [] : cityOptions(prefecture)), [prefecture]);
  const lines = useMemo(() => (prefecture === 'all' ? [] : lineOptions(prefecture)), [prefecture]);

  useEffect(() => {
    panel.current?.focus();
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        onClose();
      }
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, [onClose]);

  const featureCount = (ids: readonly string[]) => f.selectedFeatures.filter((id) => ids.includes(id)).length;
  const conditionsCount =
    (f.minSalary > 0 ? 1 : 0) +
    f.selectedLicenses.length +
    f.selectedEmploymentTypes.length +
    f.selectedDurations.length +
    f.selectedTimeSlots.length +
    FEATURE_GROUPS.reduce((sum, g) => sum + featureCount(g.ids), 0);

  return (
    <div class="tenvo-feed-drawer" role="dialog" aria-modal="true" aria-label={t('advancedSearch')}>
      <div class="tenvo-feed-drawer__backdrop" onClick={onClose} />
      <div class="tenvo-feed-drawer__panel" ref={panel} tabIndex={-1}>
        <div class="tenvo-feed-drawer__head">
          <h2>{t('advancedSearch')}</h2>
          <button type="button" class="tenvo-feed__reset" onClick={onReset}>
            {t('reset')}
          </button>
          <button type="button" class="tenvo-feed-drawer__close" aria-label={t('close')} onClick={onClose}>
            ✕
          </button>
        </div>
        <div class="tenvo-feed-drawer__scroll" key={sectionsKey}>
          {role === 'agency' && (
            <Section title={t('secAgency')} count={f.agencyFilter === 'all' ? 0 : 1}>
              {(['all', 'pitch_welcome', 'own_mandates'] as const).map((value) => (
                <label key={value} class="tenvo-feed-drawer__check">
                  <input type="radio" name="agency-filter" checked={f.agencyFilter === value} onChange={() => onChange({ agencyFilter: value })} />
                  <span>{t(value === 'all' ? 'agencyAll' : value === 'pitch_welcome' ? 'agencyPitch' : 'agencyOwn')}</span>
                </label>
              ))}
            </Section>
          )}

          <Section title={t('secPlace')} count={(prefecture !== 'all' ? 1 : 0) + f.selectedCitiesList.length}>
            <label class="tenvo-feed-drawer__field">
              <span>{t('prefecture')}</span>
              <select
                value={prefecture}
                onChange={(e) => onChange({ selectedPrefecture: (e.currentTarget as HTMLSelectElement).value, selectedCity: 'all', selectedCitiesList: [], selectedStations: [] })}
              >
                <option value="all">{t('allPrefectures')}</option>
                {FEED_PREFECTURES.map((p) => (
                  <option key={p.id} value={p.id}>
                    {localizePrefecture(p.id, lang)}
                  </option>
                ))}
              </select>
            </label>
            {prefecture === 'all' ? (
              <p class="tenvo-feed-drawer__hint">{t('choosePrefectureFirst')}</p>
            ) : (
              <div class="tenvo-feed-drawer__grid">
                {cities.map((city) =>
                  city.wards.length ? (
                    <div key={city.id} class="tenvo-feed-drawer__group">
                      <Check
                        checked={f.selectedCitiesList.includes(city.value)}
                        label={t('wholeCity', { label: localizeCity(city.kanji, lang) })}
                        onToggle={() => onChange({ selectedCitiesList: toggled(f.selectedCitiesList.filter((v) => !city.wards.some((w) => w.value === v)), city.value) })}
                      />
                      {city.wards.map((ward) => (
                        <Check
                          key={ward.id}
                          checked={f.selectedCitiesList.includes(ward.value)}
                          label={localizeCity(ward.wardKanji || ward.kanji, lang)}
                          onToggle={() => onChange({ selectedCitiesList: toggled(f.selectedCitiesList.filter((v) => v !== city.value), ward.value) })}
                        />
                      ))}
                    </div>
                  ) : (
                    <Check key={city.id} checked={f.selectedCitiesList.includes(city.value)} label={localizeCity(city.kanji, lang)} onToggle={() => onChange({ selectedCitiesList: toggled(f.selectedCitiesList, city.value) })} />
                  ),
                )}
              </div>
            )}
          </Section>

          <Section title={t('secStation')} count={f.selectedStations.length + (f.stationQuery.trim() ? 1 : 0) + (f.onlyNearStation ? 1 : 0)}>
            <input
              type="search"
              class="tenvo-feed-drawer__input"
              placeholder={t('stationQuery')}
              aria-label={t('stationQuery')}
              value={f.stationQuery}
              onInput={(e) => onChange({ stationQuery: (e.currentTarget as HTMLInputElement).value })}
            />
            <Check checked={f.onlyNearStation} label={t('nearStation')} onToggle={() => onChange({ onlyNearStation: !f.onlyNearStation })} />
            {prefecture === 'all' ? (
              <p class="tenvo-feed-drawer__hint">{t('choosePrefectureFirst')}</p>
            ) : (
              lines.map((line) => {
                const stations = stationsOfLine(line.id).map((s) => s.name);
                const all = stations.length > 0 && stations.every((s) => f.selectedStations.includes(s));
                return (
                  <div key={line.id} class="tenvo-feed-drawer__group">
                    <Check
                      checked={all}
                      label={localizeLine(line.lineName, lang)}
                      onToggle={() =>
                        onChange({ selectedStations: all ? f.selectedStations.filter((s) => !stations.includes(s)) : [...new Set([...f.selectedStations, ...stations])] })
                      }
                    />
                    <div class="tenvo-feed-drawer__grid">
                      {stations.map((station) => (
                        <Check key={station} checked={f.selectedStations.includes(station)} label={localizeStation(station, lang)} onToggle={() => onChange({ selectedStations: toggled(f.selectedStations, station) })} />
                      ))}
                    </div>
                  </div>
                );
              })
            )}
          </Section>

          <Section title={t('secDistance')} count={f.selectedRadius > 0 ? 1 : 0}>
            <div class="tenvo-feed-drawer__radios" role="radiogroup" aria-label={t('secDistance')}>
              <label class="tenvo-feed-drawer__check">
                <input type="radio" name="radius" checked={f.selectedRadius === 0} onChange={() => onRadius(0)} />
                <span>{t('radiusOff')}</span>
              </label>
              {RADIUS_CHOICES.map((choice) => (
                <label key={choice.km} class="tenvo-feed-drawer__check">
                  <input type="radio" name="radius" value={choice.km} checked={f.selectedRadius === choice.km} onChange={() => onRadius(choice.km)} />
                  <span>
                    {t('withinKm', { n: choice.km })} <small>{t(choice.hint)}</small>
                  </span>
                </label>
              ))}
            </div>
            {f.selectedRadius > 0 && locationState === 'locating' && <p class="tenvo-feed-drawer__hint">{t('locating')}</p>}
            {f.selectedRadius > 0 && locationState === 'denied' && <p class="tenvo-feed__note--warn">{t('locationDenied')}</p>}
            {f.selectedRadius > 0 && locationState === 'unavailable' && <p class="tenvo-feed__note--warn">{t('locationUnavailable')}</p>}
          </Section>

          <Section title={t('secCategory')} count={f.selectedJobCategories.length + f.selectedSubcategories.length}>
            <Check
              checked={f.selectedJobCategories.includes(TOP_JOB_CATEGORY.id)}
              label={TOP_JOB_CATEGORY[lang]}
              onToggle={() => onChange({ selectedJobCategories: toggled(f.selectedJobCategories, TOP_JOB_CATEGORY.id) })}
            />
            <div class="tenvo-feed-drawer__grid">
              {JOB_SUBCATEGORIES.map((sub) => (
                <Check key={sub.id} checked={f.selectedSubcategories.includes(sub.id)} label={sub[lang]} onToggle={() => onChange({ selectedSubcategories: toggled(f.selectedSubcategories, sub.id) })} />
              ))}
            </div>
          </Section>

          <Section title={t('grp_channel')} count={featureCount([...CHANNEL_GROUP.ids, ...CHANNEL_GROUP_EXTRA])}>
            <div class="tenvo-feed-drawer__grid">
              {CHANNEL_GROUP.ids.map((id) => (
                <Check key={id} checked={f.selectedFeatures.includes(id)} label={feedTextOr(lang, `f_${id}`, id)} onToggle={() => onChange({ selectedFeatures: toggled(f.selectedFeatures, id) })} />
              ))}
            </div>
          </Section>

          <Section title={t('secFeatures')} count={conditionsCount}>
            <label class="tenvo-feed-drawer__field">
              <span>{t('minSalary')}</span>
              <select value={String(f.minSalary)} onChange={(e) => onChange({ minSalary: Number((e.currentTarget as HTMLSelectElement).value) })}>
                {MIN_SALARY_CHOICES.map((amount) => (
                  <option key={amount} value={String(amount)}>
                    {amount === 0 ? t('any') : `${formatYen(lang, amount)}+`}
                  </option>
                ))}
              </select>
            </label>
            <h3>{t('licenses')}</h3>
            <div class="tenvo-feed-drawer__grid">
              {LICENSE_KEYS.map((key) => (
                <Check key={key} checked={f.selectedLicenses.includes(key)} label={feedTextOr(lang, licenseLabelKey(key), key)} onToggle={() => onChange({ selectedLicenses: toggled(f.selectedLicenses, key) })} />
              ))}
            </div>
            <h3>{t('employmentTypes')}</h3>
            <div class="tenvo-feed-drawer__grid">
              {EMPLOYMENT_TYPE_IDS.map((id) => (
                <Check key={id} checked={f.selectedEmploymentTypes.includes(id)} label={feedTextOr(lang, `jobType_${id}`, id)} onToggle={() => onChange({ selectedEmploymentTypes: toggled(f.selectedEmploymentTypes, id) })} />
              ))}
            </div>
            <h3>{t('durations')}</h3>
            <div class="tenvo-feed-drawer__grid">
              {DURATION_IDS.map((id) => (
                <Check key={id} checked={f.selectedDurations.includes(id)} label={feedTextOr(lang, `dur_${id}`, id)} onToggle={() => onChange({ selectedDurations: toggled(f.selectedDurations, id) })} />
              ))}
            </div>
            <h3>{t('timeSlots')}</h3>
            <div class="tenvo-feed-drawer__grid">
              {TIME_SLOT_IDS.map((id) => (
                <Check key={id} checked={f.selectedTimeSlots.includes(id)} label={feedTextOr(lang, `slot_${id}`, id)} onToggle={() => onChange({ selectedTimeSlots: toggled(f.selectedTimeSlots, id) })} />
              ))}
            </div>
            {FEATURE_GROUPS.map((group) => (
              <div key={group.title}>
                <h3>{t(group.title)}</h3>
                <div class="tenvo-feed-drawer__grid">
                  {group.ids
                    .filter((id) => !CHANNEL_GROUP.ids.includes(id))
                    .map((id) => (
                      <Check key={id} checked={f.selectedFeatures.includes(id)} label={feedTextOr(lang, `f_${id}`, id)} onToggle={() => onChange({ selectedFeatures: toggled(f.selectedFeatures, id) })} />
                    ))}
                </div>
              </div>
            ))}
          </Section>
        </div>
        <button type="button" class="tenvo-feed-drawer__apply" onClick={onClose}>
          {count.kind === 'number' ? t('searchCountButton', { count: count.value }) : t('countLoading')}
        </button>
      </div>
    </div>
  );
}
