// The service tab: the workshop directory with its filters, a workshop's detail with the
// inquiry form, the user's inquiries, and for workshop companies their own listings.
import { useEffect, useMemo, useState } from 'preact/hooks';
import { useShell } from '../core/navigation/shellContext';
import { sessionStore } from '../core/storage/safeStorage';
import { FEED_PREFECTURES, cityOptions, localizeCity, localizePrefecture } from '../jobs';
import { openMap } from '../map';
import {
  CERTIFICATION_TYPES,
  catalogText,
  categoryOf,
  PRICE_BANDS,
  SERVICE_CATEGORIES,
  SERVICE_FEATURES,
  SERVICE_GROUPS,
  VEHICLE_CLASSES,
  workshopLanguageName,
  type CatalogEntry,
} from './autoServiceCatalog';
import { BLOCKED_TARGETS_EVENT } from './blockedTargets';
import { formatYen, placeText } from './format';
import { serviceMessages as messages } from './messages';
import { MyInquiries } from './MyInquiries';
import { OwnerWorkshops } from './OwnerWorkshops';
import { blockedNow, serviceApi } from './serviceRuntime';
import { WorkshopDetail } from './WorkshopDetail';
import { DEFAULT_FILTERS, filterWorkshops, filtersActive, groupCounts, visibleWorkshops, type WorkshopFilters } from './workshopFilters';
import { workshopPrice, type Workshop } from './workshopRecord';
import './services.css';

/** Session storage: the workshop a visitor wanted to ask, to come back to its form after signing in. */
export const INQUIRY_RETURN_KEY = 'tenvo_service_inquiry_return_v1';
const SEARCH_DELAY_MS = 200;
const LANGUAGE_CHOICES = ['JP', 'EN', 'VI', 'ZH', 'UZ', 'RU', 'NE'];

type Load = { readonly status: 'loading' } | { readonly status: 'error' } | { readonly status: 'ready'; readonly workshops: readonly Workshop[] };
type View = { readonly kind: 'directory' } | { readonly kind: 'detail'; readonly id: string; readonly toForm: boolean } | { readonly kind: 'mine' } | { readonly kind: 'owner' };

const toggle = (list: readonly string[], id: string) => (list.includes(id) ? list.filter((x) => x !== id) : [...list, id]);

export default function ServiceTab() {
  const { lang, role, profile, navigation, isOn } = useShell();
  const signedIn = role !== null && role !== 'guest';
  const companyType = (profile?.profileData as Record<string, unknown> | undefined)?.companyType;
  const isWorkshopOwner = role === 'company' && companyType === 'auto_service';
  const t = (key: Parameters<typeof messages.text>[1], values?: Record<string, string | number>) => messages.text(lang, key, values);

  const [load, setLoad] = useState<Load>({ status: 'loading' });
  const [attempt, setAttempt] = useState(0);
  const [view, setView] = useState<View>({ kind: 'directory' });
  const [filters, setFilters] = useState<WorkshopFilters>(DEFAULT_FILTERS);
  const [searchInput, setSearchInput] = useState('');
  const [blockVersion, setBlockVersion] = useState(0);

  useEffect(() => {
    let live = true;
    setLoad({ status: 'loading' });
    serviceApi.listWorkshops().then(
      (workshops) => live && setLoad({ status: 'ready', workshops }),
      (error: unknown) => {
        console.warn('[services] list failed', error instanceof Error ? error.message : error);
        if (live) setLoad({ status: 'error' });
      },
    );
    return () => {
      live = false;
    };
  }, [attempt]);

  useEffect(() => {
    const onChange = () => setBlockVersion((n) => n + 1);
    window.addEventListener(BLOCKED_TARGETS_EVENT, onChange);
    return () => window.removeEventListener(BLOCKED_TARGETS_EVENT, onChange);
  }, []);

  // The search text applies once typing pauses.
  useEffect(() => {
    const timer = window.setTimeout(() => setFilters((f) => (f.search === searchInput ? f : { ...f, search: searchInput })), SEARCH_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [searchInput]);

  // Back from sign-in: open the form of the workshop the visitor wanted to ask.
  useEffect(() => {
    if (!signedIn) return;
    const id = sessionStore.read(INQUIRY_RETURN_KEY);
    if (!id) return;
    sessionStore.remove(INQUIRY_RETURN_KEY);
    setView({ kind: 'detail', id, toForm: true });
  }, [signedIn]);

  const workshops = load.status === 'ready' ? load.workshops : [];
  const shown = useMemo(() => filterWorkshops(workshops, filters, { language: lang, isBlocked: blockedNow() }), [workshops, filters, lang, blockVersion]);
  const counts = useMemo(() => groupCounts(shown), [shown]);
  const visible = useMemo(() => visibleWorkshops(shown, filters), [shown, filters.group, filters.sort]);
  const cities = useMemo(() => (filters.prefecture === 'all' ? [] : cityOptions(filters.prefecture)), [filters.prefecture]);

  const set = (changes: Partial<WorkshopFilters>) => setFilters((f) => ({ ...f, ...changes }));
  const reset = () => {
    setSearchInput('');
    setFilters(DEFAULT_FILTERS);
  };

  const nav = (
    <nav class="tenvo-services__nav">
      <button type="button" class="tenvo-chip" aria-pressed={view.kind === 'directory' || view.kind === 'detail'} onClick={() => setView({ kind: 'directory' })}>
        {t('tabDirectory')}
      </button>
      {signedIn && (
        <button type="button" class="tenvo-chip" aria-pressed={view.kind === 'mine'} data-testid="service-my-inquiries" onClick={() => setView({ kind: 'mine' })}>
          {t('myInquiries')}
        </button>
      )}
      {isWorkshopOwner && (
        <button type="button" class="tenvo-chip" aria-pressed={view.kind === 'owner'} data-testid="service-owner" onClick={() => setView({ kind: 'owner' })}>
          {t('ownerTitle')}
        </button>
      )}
      {isOn('map') && (
        <button type="button" class="tenvo-chip" onClick={() => openMap(navigation)}>
          🗺️ {t('openMap')}
        </button>
      )}
    </nav>
  );

  if (view.kind === 'detail') {
    const workshop = workshops.find((w) => w.id === view.id);
    return (
      <section class="tenvo-services" data-testid="screen-service">
        {nav}
        <WorkshopDetail
          key={view.id}
          lang={lang}
          workshop={workshop ?? null}
          loading={load.status === 'loading'}
          signedIn={signedIn}
          profile={profile}
          focusForm={view.toForm}
          onBack={() => setView({ kind: 'directory' })}
          onSignIn={() => {
            sessionStore.write(INQUIRY_RETURN_KEY, view.id);
            navigation.requireAuth({ type: 'service', id: view.id, item: workshop ? { id: workshop.id, title: workshop.title } : undefined });
          }}
        />
      </section>
    );
  }
  if (view.kind === 'mine') {
    return (
      <section class="tenvo-services" data-testid="screen-service">
        {nav}
        <MyInquiries lang={lang} />
      </section>
    );
  }
  if (view.kind === 'owner') {
    return (
      <section class="tenvo-services" data-testid="screen-service">
        {nav}
        <OwnerWorkshops lang={lang} profile={profile} onChanged={() => setAttempt((n) => n + 1)} />
      </section>
    );
  }

  const checks = (title: string, entries: readonly CatalogEntry[], chosen: readonly string[], key: 'categories' | 'vehicleClasses' | 'certifications' | 'features') => (
    <fieldset class="tenvo-services__checks">
      <legend>{title}</legend>
      {entries.map((entry) => (
        <label key={entry.id}>
          <input type="checkbox" value={entry.id} checked={chosen.includes(entry.id)} onChange={() => set({ [key]: toggle(chosen, entry.id) })} />
          {catalogText(entry.label, lang)}
        </label>
      ))}
    </fieldset>
  );

  return (
    <section class="tenvo-services" data-testid="screen-service">
      {nav}
      <input
        class="tenvo-services__search"
        type="search"
        value={searchInput}
        placeholder={t('searchPlaceholder')}
        aria-label={t('searchPlaceholder')}
        onInput={(event) => setSearchInput((event.target as HTMLInputElement).value)}
      />
      <div class="tenvo-services__groups" role="group">
        {[{ id: 'all', label: t('allGroups') }, ...SERVICE_GROUPS.map((g) => ({ id: g.id, label: catalogText(g.label, lang) }))].map((group) => (
          <button key={group.id} type="button" class="tenvo-chip" data-group={group.id} aria-pressed={filters.group === group.id} onClick={() => set({ group: group.id })}>
            {group.label} <span class="tenvo-services__count">{counts[group.id] ?? 0}</span>
          </button>
        ))}
      </div>
      <details class="tenvo-services__filters">
        <summary>{t('filters')}</summary>
        <label>
          {t('prefectureLabel')}
          <select value={filters.prefecture} onChange={(e) => set({ prefecture: (e.target as HTMLSelectElement).value, cities: [] })}>
            <option value="all">{t('prefectureAll')}</option>
            {FEED_PREFECTURES.map((p) => (
              <option key={p.id} value={p.id}>
                {localizePrefecture(p.id, lang)}
              </option>
            ))}
          </select>
        </label>
        {cities.length > 0 && (
          <label>
            {t('cityLabel')}
            <select value={filters.cities[0] ?? ''} onChange={(e) => set({ cities: (e.target as HTMLSelectElement).value ? [(e.target as HTMLSelectElement).value] : [] })}>
              <option value="">{t('cityAll')}</option>
              {cities.map((c) => (
                <option key={c.id} value={c.value}>
                  {localizeCity(c.kanji, lang)}
                </option>
              ))}
            </select>
          </label>
        )}
        <label>
          {t('stationLabel')}
          <input type="text" value={filters.station} onInput={(e) => set({ station: (e.target as HTMLInputElement).value })} />
        </label>
        {checks(t('categoriesLabel'), SERVICE_CATEGORIES, filters.categories, 'categories')}
        {checks(t('vehicleClassesLabel'), VEHICLE_CLASSES, filters.vehicleClasses, 'vehicleClasses')}
        <label>
          {t('priceLabel')}
          <select value={filters.priceBand} onChange={(e) => set({ priceBand: (e.target as HTMLSelectElement).value })}>
            {PRICE_BANDS.map((band) => (
              <option key={band.id} value={band.id}>
                {catalogText(band.label, lang)}
              </option>
            ))}
          </select>
        </label>
        {checks(t('certificationLabel'), CERTIFICATION_TYPES, filters.certifications, 'certifications')}
        {checks(t('featuresLabel'), SERVICE_FEATURES, filters.features, 'features')}
        <label>
          {t('languageLabel')}
          <select value={filters.language} onChange={(e) => set({ language: (e.target as HTMLSelectElement).value })}>
            <option value="all">{t('languageAll')}</option>
            <option value="MULTI">{t('languageMulti')}</option>
            {LANGUAGE_CHOICES.map((code) => (
              <option key={code} value={code}>
                {workshopLanguageName(code, lang)}
              </option>
            ))}
          </select>
        </label>
        <label>
          {t('sortLabel')}
          <select value={filters.sort} onChange={(e) => set({ sort: (e.target as HTMLSelectElement).value === 'price_asc' ? 'price_asc' : 'newest' })}>
            <option value="newest">{t('sortNewest')}</option>
            <option value="price_asc">{t('sortPriceAsc')}</option>
          </select>
        </label>
      </details>
      {filtersActive(filters) && (
        <p class="tenvo-services__summary" data-testid="service-filter-summary">
          {t('filterSummary', { count: visible.length })}{' '}
          <button type="button" class="tenvo-link-button" onClick={reset}>
            {t('reset')}
          </button>
        </p>
      )}
      {load.status === 'loading' && (
        <p class="tenvo-services__status" role="status">
          <span class="tenvo-services__spinner" aria-hidden="true" /> {t('loading')}
        </p>
      )}
      {load.status === 'error' && (
        <div class="tenvo-services__status" role="alert" data-testid="service-load-error">
          <p>{t('loadFailed')}</p>
          <button type="button" class="tenvo-button" onClick={() => setAttempt((n) => n + 1)}>
            {t('retry')}
          </button>
        </div>
      )}
      {load.status === 'ready' && visible.length === 0 && <p class="tenvo-services__status">{t('empty')}</p>}
      <ul class="tenvo-services__list">
        {visible.map((w) => {
          const price = workshopPrice(w);
          return (
            <li key={w.id}>
              <button type="button" class="tenvo-workshop-card" data-workshop-id={w.id} onClick={() => setView({ kind: 'detail', id: w.id, toForm: false })}>
                <strong class="tenvo-workshop-card__title">{w.title || w.shopName}</strong>
                {w.verified && <span class="tenvo-workshop-card__verified">✓ {t('verified')}</span>}
                <span class="tenvo-workshop-card__shop">{w.shopName || w.companyName}</span>
                <span class="tenvo-workshop-card__meta">
                  {catalogText(categoryOf(w.serviceCategory).label, lang)} · {placeText(w, lang)}
                </span>
                <span class="tenvo-workshop-card__price" data-price={price}>
                  {price > 0 ? t('priceFrom', { price: formatYen(price) }) : t('priceUnknown')}
                </span>
              </button>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
