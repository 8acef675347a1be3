// A workshop owner's form for one workshop: the record's fields, its menu, and save.
import { useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { catalogText, CERTIFICATION_TYPES, SERVICE_CATEGORIES, SERVICE_FEATURES, VEHICLE_CLASSES, workshopLanguageName, type CatalogEntry } from './autoServiceCatalog';
import { errorText } from './format';
import { serviceMessages as messages } from './messages';
import { serviceApi } from './serviceRuntime';
import { draftToRecord, type WorkshopDraft } from './workshopDraft';
import { MAX_MENU_ITEMS } from './workshopRecord';

const LANGUAGE_CODES = ['JP', 'EN', 'VI', 'ZH', 'UZ', 'RU', 'NE'];
type TextField = 'title' | 'shopName' | 'certificationNumber' | 'basePriceYen' | 'priceDisplay' | 'prefecture' | 'city' | 'address' | 'nearestStation' | 'businessHours' | 'regularHoliday' | 'phone' | 'statutoryFeeNote';
type ListField = 'vehicleClasses' | 'serviceFeatures' | 'languages';

export function WorkshopEditor(props: { lang: InterfaceLanguage; id: string | null; initial: WorkshopDraft; onSaved: () => void; onCancel: () => void }) {
  const { lang } = props;
  const t = (key: Parameters<typeof messages.text>[1], values?: Record<string, string | number>) => messages.text(lang, key, values);
  const [draft, setDraft] = useState<WorkshopDraft>(props.initial);
  const [saving, setSaving] = useState(false);
  const [problem, setProblem] = useState('');

  const text = (name: TextField, label: string, type = 'text') => (
    <label>
      {label}
      <input type={type} name={name} value={draft[name]} onInput={(e) => setDraft((d) => ({ ...d, [name]: (e.target as HTMLInputElement).value }))} />
    </label>
  );
  const choices = (name: ListField, label: string, entries: readonly { id: string; text: string }[]) => (
    <fieldset class="tenvo-services__checks">
      <legend>{label}</legend>
      {entries.map((entry) => (
        <label key={entry.id}>
          <input
            type="checkbox"
            checked={draft[name].includes(entry.id)}
            onChange={() => setDraft((d) => ({ ...d, [name]: d[name].includes(entry.id) ? d[name].filter((x) => x !== entry.id) : [...d[name], entry.id] }))}
          />
          {entry.text}
        </label>
      ))}
    </fieldset>
  );
  const options = (entries: readonly CatalogEntry[]) => entries.map((e) => ({ id: e.id, text: catalogText(e.label, lang) }));
  const setMenu = (index: number, changes: Partial<WorkshopDraft['serviceMenu'][number]>) =>
    setDraft((d) => ({ ...d, serviceMenu: d.serviceMenu.map((item, i) => (i === index ? { ...item, ...changes } : item)) }));

  const save = async (event: Event) => {
    event.preventDefault();
    if (saving) return;
    if (!draft.title.trim()) {
      setProblem(t('titleRequired'));
      return;
    }
    setSaving(true);
    setProblem('');
    try {
      const record = draftToRecord(draft);
      if (props.id) await serviceApi.updateWorkshop(props.id, record);
      else await serviceApi.createWorkshop(record);
      props.onSaved();
    } catch (error) {
      setProblem(t('actionFailed', { error: errorText(error, t('inquiryFailed')) }));
      setSaving(false);
    }
  };

  return (
    <form class="tenvo-workshop-editor" data-testid="workshop-editor" onSubmit={save} noValidate>
      {text('title', t('titleLabel'))}
      {text('shopName', t('shopNameLabel'))}
      <label>
        {t('categoriesLabel')}
        <select value={draft.serviceCategory} onChange={(e) => setDraft((d) => ({ ...d, serviceCategory: (e.target as HTMLSelectElement).value }))}>
          {SERVICE_CATEGORIES.map((c) => (
            <option key={c.id} value={c.id}>
              {catalogText(c.label, lang)}
            </option>
          ))}
        </select>
      </label>
      <label>
        {t('certificationLabel')}
        <select value={draft.certificationType} onChange={(e) => setDraft((d) => ({ ...d, certificationType: (e.target as HTMLSelectElement).value }))}>
          {CERTIFICATION_TYPES.map((c) => (
            <option key={c.id} value={c.id}>
              {catalogText(c.label, lang)}
            </option>
          ))}
        </select>
      </label>
      {text('certificationNumber', t('certificationNumberLabel'))}
      {text('basePriceYen', t('basePriceLabel'), 'number')}
      {text('priceDisplay', t('priceDisplayLabel'))}
      {choices('vehicleClasses', t('vehicleClassesLabel'), options(VEHICLE_CLASSES))}
      {choices('serviceFeatures', t('featuresLabel'), options(SERVICE_FEATURES))}
      {choices('languages', t('languagesTitle'), LANGUAGE_CODES.map((code) => ({ id: code, text: workshopLanguageName(code, lang) })))}
      {text('prefecture', t('prefectureLabel'))}
      {text('city', t('cityLabel'))}
      {text('address', t('addressLabel'))}
      {text('nearestStation', t('stationLabel'))}
      {text('businessHours', t('hoursLabel'))}
      {text('regularHoliday', t('holidayLabel'))}
      {text('phone', t('phoneFieldLabel'), 'tel')}
      {text('statutoryFeeNote', t('feeNoteLabel'))}
      <label>
        {t('descriptionLabel')}
        <textarea rows={4} value={draft.description} onInput={(e) => setDraft((d) => ({ ...d, description: (e.target as HTMLTextAreaElement).value }))} />
      </label>
      <fieldset class="tenvo-workshop-editor__menu">
        <legend>{t('menuTitle')}</legend>
        {draft.serviceMenu.map((item, i) => (
          <div key={i} class="tenvo-workshop-editor__menu-row">
            <input aria-label={t('menuItemName')} placeholder={t('menuItemName')} maxLength={120} value={item.name} onInput={(e) => setMenu(i, { name: (e.target as HTMLInputElement).value })} />
            <input aria-label={t('menuItemPrice')} placeholder={t('menuItemPrice')} inputMode="numeric" value={item.priceYen} onInput={(e) => setMenu(i, { priceYen: (e.target as HTMLInputElement).value })} />
            <input aria-label={t('menuItemDuration')} placeholder={t('menuItemDuration')} maxLength={60} value={item.duration} onInput={(e) => setMenu(i, { duration: (e.target as HTMLInputElement).value })} />
            <button type="button" class="tenvo-link-button" onClick={() => setDraft((d) => ({ ...d, serviceMenu: d.serviceMenu.filter((_, j) => j !== i) }))}>
              {t('removeMenuItem')}
            </button>
          </div>
        ))}
        {draft.serviceMenu.length < MAX_MENU_ITEMS && (
          <button type="button" class="tenvo-link-button" onClick={() => setDraft((d) => ({ ...d, serviceMenu: [...d.serviceMenu, { name: '', priceYen: '', duration: '' }] }))}>
            + {t('addMenuItem')}
          </button>
        )}
      </fieldset>
      {problem && (
        <p class="tenvo-inquiry__problem" role="alert">
          {problem}
        </p>
      )}
      <div class="tenvo-workshop-editor__actions">
        <button type="submit" class="tenvo-button" disabled={saving}>
          {t('save')}
        </button>
        <button type="button" class="tenvo-link-button" onClick={props.onCancel}>
          {t('cancel')}
        </button>
      </div>
    </form>
  );
}
