// One workshop: its menu, vehicles, features, certification, place and hours, the statutory-fee
// notes, the call button, and the inquiry form (or, for a visitor, the way to sign in).
import { useEffect, useRef, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { openOutside } from '../core/shell/openExternal';
import {
  catalogText,
  categoryOf,
  certificationOf,
  featureOf,
  TIME_WINDOWS,
  VEHICLE_CLASSES,
  vehicleClassOf,
  workshopLanguageName,
} from './autoServiceCatalog';
import { localizeStation } from '../jobs';
import { errorText, formatYen, placeText } from './format';
import { checkInquiry, EMPTY_INQUIRY, INQUIRY_LIMITS, type InquiryForm as InquiryFields } from './inquiry';
import { serviceMessages as messages } from './messages';
import { serviceApi } from './serviceRuntime';
import { feeNotes } from './feeNotes';
import type { Workshop } from './workshopRecord';

interface DetailProps {
  readonly lang: InterfaceLanguage;
  readonly workshop: Workshop | null;
  readonly loading: boolean;
  readonly signedIn: boolean;
  readonly profile: unknown;
  readonly focusForm: boolean;
  readonly onBack: () => void;
  readonly onSignIn: () => void;
}

export function WorkshopDetail({ lang, workshop, loading, signedIn, profile, focusForm, onBack, onSignIn }: DetailProps) {
  const t = (key: Parameters<typeof messages.text>[1], values?: Record<string, string | number>) => messages.text(lang, key, values);
  const back = (
    <button type="button" class="tenvo-link-button" onClick={onBack}>
      ← {t('back')}
    </button>
  );
  if (!workshop) {
    return (
      <div class="tenvo-workshop" data-testid="workshop-detail">
        {back}
        <p class="tenvo-services__status">{loading ? t('loading') : t('loadFailed')}</p>
      </div>
    );
  }
  const notes = feeNotes(workshop.statutoryFeeNote, lang);
  return (
    <article class="tenvo-workshop" data-testid="workshop-detail" data-workshop-id={workshop.id}>
      {back}
      <h2 class="tenvo-workshop__title">{workshop.title || workshop.shopName}</h2>
      <p class="tenvo-workshop__shop">
        {workshop.shopName || workshop.companyName}
        {workshop.verified && <span class="tenvo-workshop-card__verified"> ✓ {t('verified')}</span>}
      </p>
      <p>
        {catalogText(categoryOf(workshop.serviceCategory).label, lang)} · {catalogText(certificationOf(workshop.certificationType).label, lang)}
        {workshop.certificationNumber && ` (${workshop.certificationNumber})`}
      </p>
      {workshop.description && <p class="tenvo-workshop__description">{workshop.description}</p>}
      {workshop.serviceMenu.length > 0 && (
        <section>
          <h3>{t('menuTitle')}</h3>
          <table class="tenvo-workshop__menu">
            <tbody>
              {workshop.serviceMenu.map((item, i) => (
                <tr key={i}>
                  <td>{item.name}</td>
                  <td>{item.priceYen > 0 ? formatYen(item.priceYen) : '—'}</td>
                  <td>{item.duration}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </section>
      )}
      {workshop.priceDisplay && <p>{workshop.priceDisplay}</p>}
      {notes.map((note) => (
        <p key={note} class="tenvo-workshop__note">
          {note}
        </p>
      ))}
      {workshop.vehicleClasses.length > 0 && (
        <section>
          <h3>{t('vehicleClassesLabel')}</h3>
          <ul class="tenvo-workshop__chips">
            {workshop.vehicleClasses.map((id) => (
              <li key={id}>{catalogText(vehicleClassOf(id)?.label, lang) || id}</li>
            ))}
          </ul>
        </section>
      )}
      {workshop.serviceFeatures.length > 0 && (
        <section>
          <h3>{t('featuresLabel')}</h3>
          <ul class="tenvo-workshop__chips">
            {workshop.serviceFeatures.map((id) => (
              <li key={id}>{catalogText(featureOf(id)?.label, lang) || id}</li>
            ))}
          </ul>
        </section>
      )}
      <section>
        <h3>{t('locationTitle')}</h3>
        <p>{placeText(workshop, lang)}</p>
        {workshop.address && <p>{workshop.address}</p>}
        {workshop.nearestStation && <p>{t('stationLine', { station: localizeStation(workshop.nearestStation, lang) || workshop.nearestStation })}</p>}
        {workshop.businessHours && <p>{t('hours', { hours: workshop.businessHours })}</p>}
        {workshop.regularHoliday && <p>{t('holiday', { days: workshop.regularHoliday })}</p>}
        <p>
          {t('languagesTitle')}: {workshop.languages.map((code) => workshopLanguageName(code, lang)).join(', ')}
        </p>
      </section>
      {workshop.phone && (
        <a
          class="tenvo-button tenvo-workshop__call"
          href={`tel:${workshop.phone.replace(/[^\d+]/g, '')}`}
          onClick={(event) => {
            // The desktop shell and the mobile wrapper hand telephone links to the system.
            event.preventDefault();
            void openOutside((event.currentTarget as HTMLAnchorElement).href);
          }}
        >
          📞 {t('call')} {workshop.phone}
        </a>
      )}
      <section class="tenvo-inquiry" data-testid="service-inquiry">
        <h3>{t('inquiryTitle')}</h3>
        {signedIn ? (
          <InquiryForm lang={lang} workshopId={workshop.id} profile={profile} focus={focusForm} />
        ) : (
          <div class="tenvo-inquiry__visitor">
            <p>{t('inquirySignIn')}</p>
            <button type="button" class="tenvo-button" data-testid="service-inquiry-sign-in" onClick={onSignIn}>
              {t('signInButton')}
            </button>
          </div>
        )}
      </section>
    </article>
  );
}

type SendState = { readonly kind: 'editing' } | { readonly kind: 'sending' } | { readonly kind: 'sent' } | { readonly kind: 'failed'; readonly message: string };

function InquiryForm({ lang, workshopId, profile, focus }: { lang: InterfaceLanguage; workshopId: string; profile: unknown; focus: boolean }) {
  const t = (key: Parameters<typeof messages.text>[1], values?: Record<string, string | number>) => messages.text(lang, key, values);
  const [fields, setFields] = useState<InquiryFields>(EMPTY_INQUIRY);
  const [problems, setProblems] = useState<Readonly<Record<string, string>>>({});
  const [state, setState] = useState<SendState>({ kind: 'editing' });
  const formRef = useRef<HTMLFormElement>(null);
  useEffect(() => {
    if (focus) formRef.current?.querySelector<HTMLElement>('select, textarea, input')?.focus();
  }, [focus]);

  if (state.kind === 'sent') {
    return (
      <div class="tenvo-inquiry__sent" role="status" data-testid="service-inquiry-sent">
        <p class="tenvo-inquiry__sent-title">{t('inquirySent')}</p>
        <p>{t('inquirySentBody')}</p>
        <button
          type="button"
          class="tenvo-button"
          onClick={() => {
            setFields(EMPTY_INQUIRY);
            setState({ kind: 'editing' });
          }}
        >
          {t('sendAnother')}
        </button>
      </div>
    );
  }

  const field = (name: keyof InquiryFields) => ({
    value: fields[name],
    onInput: (event: Event) => setFields((f) => ({ ...f, [name]: (event.target as HTMLInputElement).value })),
  });
  const problem = (name: string) =>
    problems[name] ? (
      <span class="tenvo-inquiry__problem" role="alert">
        {problems[name]}
      </span>
    ) : null;

  const submit = async (event: Event) => {
    event.preventDefault();
    if (state.kind === 'sending') return;
    const check = checkInquiry(fields, profile, Date.now());
    if (!check.ok) {
      setProblems(Object.fromEntries(Object.entries(check.problems).map(([name, key]) => [name, t(key)])));
      return;
    }
    setProblems({});
    setState({ kind: 'sending' });
    try {
      await serviceApi.sendInquiry(workshopId, check.inquiry);
      setState({ kind: 'sent' });
    } catch (error) {
      setState({ kind: 'failed', message: errorText(error, t('inquiryFailed')) });
    }
  };

  return (
    <form ref={formRef} class="tenvo-inquiry__form" onSubmit={submit} noValidate>
      <label>
        {t('vehicleClassLabel')}
        <select value={fields.vehicleClass} onChange={(e) => setFields((f) => ({ ...f, vehicleClass: (e.target as HTMLSelectElement).value }))}>
          <option value="">{t('chooseVehicleClass')}</option>
          {VEHICLE_CLASSES.map((c) => (
            <option key={c.id} value={c.id}>
              {catalogText(c.label, lang)}
            </option>
          ))}
        </select>
        {problem('vehicleClass')}
      </label>
      <label>
        {t('vehicleModelLabel')}
        <input type="text" maxLength={INQUIRY_LIMITS.vehicleModel} {...field('vehicleModel')} />
        {problem('vehicleModel')}
      </label>
      <label>
        {t('preferredDateLabel')}
        <input type="date" {...field('preferredDate')} />
        {problem('preferredDate')}
      </label>
      <label>
        {t('timeWindowLabel')}
        <select value={fields.preferredTimeWindow} onChange={(e) => setFields((f) => ({ ...f, preferredTimeWindow: (e.target as HTMLSelectElement).value }))}>
          {TIME_WINDOWS.map((w) => (
            <option key={w.id} value={w.id}>
              {catalogText(w.label, lang)}
            </option>
          ))}
        </select>
      </label>
      <label>
        {t('messageLabel')}
        <textarea rows={4} maxLength={INQUIRY_LIMITS.message} {...field('message')} />
        {problem('message')}
      </label>
      <label>
        {t('phoneLabel')}
        <input type="tel" maxLength={INQUIRY_LIMITS.contactPhone} {...field('contactPhone')} />
        {problem('contactPhone')}
      </label>
      <label>
        {t('emailLabel')}
        <input type="email" maxLength={INQUIRY_LIMITS.contactEmail} {...field('contactEmail')} />
        {problem('contactEmail')}
      </label>
      {problem('contact')}
      {state.kind === 'failed' && (
        <p class="tenvo-inquiry__problem" role="alert" data-testid="service-inquiry-error">
          {state.message}
        </p>
      )}
      <button type="submit" class="tenvo-button" disabled={state.kind === 'sending'}>
        {state.kind === 'sending' ? t('sending') : t('sendInquiry')}
      </button>
    </form>
  );
}
