// The parts of the onboarding screen: cards, fields, chips, the registration form's sections and
// the corporate auto-fill card.
import type { ComponentChildren } from 'preact';
import { useMemo, useState } from 'preact/hooks';
import { API_BASE, HOST_KIND, PUBLIC_WEB_ORIGIN } from '../../core/runtime';
import { buildConfig } from '../../core/buildConfig';
import { pickLocalized, type InterfaceLanguage } from '../../core/i18n/languages';
import { localStore } from '../../core/storage/safeStorage';
import { createPostalLookup } from '../../jobs/index';
import { photoFromFile, readingOfName, RESIDENCE_COUNTRIES } from '../../resume/index';
import { CERTIFICATION_TYPES } from '../../services/index';
import { corporateLookupUrl, corporateSearchUrl, corporationFromAnswer, createLatestGate, fetchWithin, lookupCorporateNumber, mergeSearchResults, searchAnswerList, searchIntent, searchKnownCorporations, type Corporation } from './corporateNumber';
import type { OnboardingMessageKey } from './messages';
import { postalForm, SCHOOL_COURSE_OPTIONS, type AgencySubType, type CompanyType, type SignupForm } from './registration';

const COURSE_LABELS: Readonly<Record<string, string>> = {
  Futsu: 'Standard Car (AT/MT)',
  Gaimen: 'Foreign License Conversion (外免切替)',
  JunChugata: 'Semi-Medium Truck',
  Chugata: 'Medium Truck',
  Oogata: 'Heavy Truck (Class 1)',
  Kenin: 'Tractor / Trailer',
  Tokushu: 'Heavy Special Vehicle',
  OogataNishu: 'Commercial Bus (Class 2)',
  Forklift: 'Forklift Training',
  Nirin: 'Motorcycle',
};
const AGENCY_LANGS = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'];
const ABROAD_DEFAULT: Partial<Record<InterfaceLanguage, string>> = { vi: 'VN', ne: 'NP', zh: 'CN', en: 'PH' };
const postalLookup = createPostalLookup({
  fetch: (url, init) => window.fetch(url, init),
  primaryOrigin: buildConfig.services.postalPrimary ?? '',
  secondaryOrigin: buildConfig.services.postalSecondary ?? '',
});
const apiFetch = (url: string, init?: RequestInit) => window.fetch(url, init);

export type T = (key: OnboardingMessageKey, values?: Readonly<Record<string, string | number>>) => string;
export type Patch = (change: Partial<SignupForm>) => void;

export function BackButton({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <button type="button" class="tenvo-onboard__back" onClick={onClick}>
      ← {label}
    </button>
  );
}

export function RoleCard({ title, hint, onClick, testId }: { title: string; hint?: string; onClick: () => void; testId?: string }) {
  return (
    <button type="button" class="tenvo-onboard__card" data-testid={testId} onClick={onClick}>
      <span class="tenvo-role__choice">{title}</span>
      {hint && <span class="tenvo-role__hint">{hint}</span>}
    </button>
  );
}

export function Field({ label, children }: { label: string; children: ComponentChildren }) {
  return (
    <label class="tenvo-role__field">
      <span>{label}</span>
      {children}
    </label>
  );
}

export function Check({ label, checked, onChange }: { label: string; checked: boolean; onChange: (value: boolean) => void }) {
  return (
    <label class="tenvo-onboard__check">
      <input type="checkbox" checked={checked} onChange={(event) => onChange(event.currentTarget.checked)} />
      <span>{label}</span>
    </label>
  );
}

export function Chips({ options, selected, onChange, keepOne = false }: { options: readonly { value: string; label: string }[]; selected: readonly string[]; onChange: (next: string[]) => void; keepOne?: boolean }) {
  return (
    <div class="tenvo-onboard__chips">
      {options.map(({ value, label }) => {
        const on = selected.includes(value);
        return (
          <button
            key={value}
            type="button"
            class="tenvo-onboard__chip"
            aria-pressed={on}
            onClick={() => {
              if (on && keepOne && selected.length === 1) return;
              onChange(on ? selected.filter((item) => item !== value) : [...selected, value]);
            }}
          >
            {label}
          </button>
        );
      })}
    </div>
  );
}

export function FailureNotice({ lines }: { lines: readonly string[] }) {
  return (
    <div class={`tenvo-onboard__failure${lines.length > 1 ? ' tenvo-onboard__suspended' : ''}`} role="alert">
      {lines.map((line) => (
        <p key={line}>{line}</p>
      ))}
    </div>
  );
}

export function FooterLinks({ lang, t }: { lang: InterfaceLanguage; t: T }) {
  const prefix = HOST_KIND === 'web' ? '' : PUBLIC_WEB_ORIGIN;
  const query = `from=app&lang=${lang.slice(0, 2)}`;
  const links: [string, OnboardingMessageKey][] = [
    ['/guide', 'footerGuide'],
    ['/privacy.html', 'footerPrivacy'],
    ['/terms.html', 'footerTerms'],
    ['/support.html', 'footerSupport'],
  ];
  return (
    <nav class="tenvo-onboard__footer">
      {links.map(([path, key]) => (
        <a key={path} href={`${prefix}${path}?${query}`} target="_blank" rel="noopener noreferrer">
          {t(key)}
        </a>
      ))}
    </nav>
  );
}

export function PhotoPicker({ t, avatar, onPhoto }: { t: T; avatar: string; onPhoto: (avatar: string) => void }) {
  const [error, setError] = useState<OnboardingMessageKey | null>(null);
  return (
    <div class="tenvo-onboard__photo">
      {avatar && <img src={avatar} alt="" width={64} height={64} />}
      <Field label={t('photo')}>
        <input
          type="file"
          accept="image/*"
          onChange={async (event) => {
            const file = event.currentTarget.files?.[0];
            if (!file) return;
            const result = await photoFromFile(file);
            if (result.ok) {
              setError(null);
              onPhoto(result.dataUrl);
              localStore.write('tenvo_avatar', result.dataUrl);
            } else setError(result.reason === 'notImage' || result.reason === 'unreadable' ? 'photoInvalid' : 'photoTooLarge');
          }}
        />
      </Field>
      {error && (
        <p class="tenvo-onboard__message" role="alert">
          {t(error)}
        </p>
      )}
    </div>
  );
}

export function DriverSection({ t, lang, form, patch }: { t: T; lang: InterfaceLanguage; form: SignupForm; patch: Patch }) {
  const [postal, setPostal] = useState<'idle' | 'busy' | 'bad'>('idle');
  const gate = useMemo(createLatestGate, []);
  const reading = form.fullName.trim() ? readingOfName(form.fullName.trim()) : '';
  const today = Date.now();
  const maxDate = new Date(today - 16 * 365.2425 * 86_400_000).toISOString().slice(0, 10);
  const minDate = `${new Date(today).getUTCFullYear() - 100}-01-01`;
  const onPostal = async (value: string) => {
    patch({ driverZipCode: value });
    const digits = value.normalize('NFKC').replace(/[-\s]/g, '');
    if (/[^0-9]/.test(digits)) return setPostal('bad');
    setPostal('idle');
    if (digits.length !== 7) return;
    const ticket = gate.next();
    setPostal('busy');
    const result = await postalLookup(digits).catch(() => null);
    if (!gate.isLatest(ticket)) return;
    setPostal('idle');
    if (result?.success && (result.prefJa || result.cityJa || result.townJa)) patch({ address: `〒${postalForm(digits)} ${result.prefJa}${result.cityJa}${result.townJa}` });
  };
  return (
    <fieldset class="tenvo-onboard__section" data-testid="driver-section">
      <Field label={t('fullName')}>
        <input name="fullName" maxLength={50} value={form.fullName} onInput={(event) => patch({ fullName: event.currentTarget.value })} />
      </Field>
      {reading && (
        <p class="tenvo-onboard__hint">
          {t('furigana')} {reading}
        </p>
      )}
      <div class="tenvo-onboard__row">
        <Field label={t('birthDate')}>
          <input type="date" name="birthDate" min={minDate} max={maxDate} value={form.birthDate} onInput={(event) => patch({ birthDate: event.currentTarget.value })} />
        </Field>
        <Field label={t('phone')}>
          <input type="tel" name="phone" maxLength={24} placeholder={form.inJapan ? '080-1234-5678' : '+998 90 123 45 67'} value={form.phone} onInput={(event) => patch({ phone: event.currentTarget.value })} />
        </Field>
      </div>
      <div class="tenvo-onboard__switch" role="group">
        <button type="button" aria-pressed={form.inJapan} onClick={() => patch({ inJapan: true, residenceCountry: 'JP', visaStatus: form.visaStatus === 'overseas_applicant' ? '' : form.visaStatus })}>
          {t('inJapan')}
        </button>
        <button
          type="button"
          aria-pressed={!form.inJapan}
          onClick={() => {
            const country = form.residenceCountry && form.residenceCountry !== 'JP' ? form.residenceCountry : (ABROAD_DEFAULT[lang] ?? 'UZ');
            patch({ inJapan: false, residenceCountry: country, nationalityCode: country, visaStatus: 'overseas_applicant', driverZipCode: '', address: '' });
          }}
        >
          {t('abroad')}
        </button>
      </div>
      {form.inJapan ? (
        <Field label={t('postalCode')}>
          <input name="driverZipCode" inputMode="numeric" maxLength={8} value={form.driverZipCode} onInput={(event) => void onPostal(event.currentTarget.value)} />
        </Field>
      ) : (
        <Field label={t('country')}>
          <select value={form.residenceCountry} onChange={(event) => patch({ residenceCountry: event.currentTarget.value, nationalityCode: event.currentTarget.value })}>
            {RESIDENCE_COUNTRIES.filter((country) => country.code !== 'JP').map((country) => (
              <option key={country.code} value={country.code}>
                {country.flag} {pickLocalized(lang, country.name) || country.ja} ({country.dialCode})
              </option>
            ))}
          </select>
        </Field>
      )}
      {postal === 'busy' && <p class="tenvo-onboard__hint">{t('postalLookingUp')}</p>}
      {postal === 'bad' && <p class="tenvo-onboard__hint">{t('postalDigitsOnly')}</p>}
      <Field label={t('address')}>
        <input name="address" maxLength={120} value={form.address} onInput={(event) => patch({ address: event.currentTarget.value })} />
      </Field>
      <p class="tenvo-onboard__label">{t('education')}</p>
      <div class="tenvo-onboard__chips">
        {(
          [
            ['高校卒業', 'eduHighSchool'],
            ['専門学校卒業', 'eduVocational'],
            ['大学卒業', 'eduUniversity'],
          ] as const
        ).map(([value, key]) => (
          <button key={value} type="button" class="tenvo-onboard__chip" aria-pressed={form.education === value} onClick={() => patch({ education: value })}>
            {t(key)}
          </button>
        ))}
      </div>
      <p class="tenvo-onboard__note">{t('quickSignUpNote')}</p>
    </fieldset>
  );
}

/** The auto-fill card: search by name or number; only the newest answer is used. */
export function CorporateAutofill({ t, patch }: { t: T; patch: Patch }) {
  const [query, setQuery] = useState('');
  const [results, setResults] = useState<Corporation[]>([]);
  const [busy, setBusy] = useState(false);
  const [applied, setApplied] = useState('');
  const gate = useMemo(createLatestGate, []);

  const apply = (company: Corporation) => {
    const postal = company.postalCode.replace(/\D/g, '');
    patch({
      companyName: company.companyName,
      corporateNumber: company.corporateNumber.replace(/\D/g, '').slice(0, 13),
      companyPostalCode: postal.length === 7 ? postalForm(postal) : company.postalCode,
      companyPrefecture: company.prefecture,
      companyCity: company.city,
      companyTown: company.town,
      companyAddress: company.address || [company.prefecture, company.city, company.town].filter(Boolean).join(' '),
    });
    setResults([]);
    setApplied(company.companyName || company.prefecture);
  };

  const onInput = async (text: string) => {
    setQuery(text);
    const intent = searchIntent(text);
    const ticket = gate.next();
    if (intent.kind === 'none') {
      setResults([]);
      setBusy(false);
      return;
    }
    setBusy(true);
    if (intent.kind === 'number') {
      patch({ corporateNumber: intent.digits });
      const answer = corporationFromAnswer(await fetchWithin(apiFetch, corporateLookupUrl(API_BASE, intent.digits), 4_000));
      const found = answer ?? (await lookupCorporateNumber(intent.digits, { skipNetwork: true }));
      if (!gate.isLatest(ticket)) return;
      setBusy(false);
      if (answer) apply({ ...answer, corporateNumber: answer.corporateNumber || intent.digits });
      else if ('ok' in found && found.ok) apply({ ...found, corporateNumber: intent.digits });
      return;
    }
    const local = searchKnownCorporations(intent.text);
    setResults(local);
    const remote = searchAnswerList(await fetchWithin(apiFetch, corporateSearchUrl(API_BASE, intent.text), 4_000));
    if (!gate.isLatest(ticket)) return;
    setBusy(false);
    setResults(mergeSearchResults(remote, local));
  };

  return (
    <div class="tenvo-onboard__autofill" data-testid="corporate-autofill">
      <p class="tenvo-onboard__label">{t('autofillTitle')}</p>
      <Field label={t('autofillSearch')}>
        <input name="corporateSearch" maxLength={100} value={query} onInput={(event) => void onInput(event.currentTarget.value)} />
      </Field>
      {busy && <p class="tenvo-onboard__hint">{t('searching')}</p>}
      {results.length > 0 && (
        <ul class="tenvo-onboard__results" data-testid="corporate-results">
          {results.map((company) => (
            <li key={company.corporateNumber || company.companyName}>
              <button type="button" onClick={() => apply(company)}>
                <strong>{company.companyName}</strong> <span>{company.corporateNumber}</span> <span>{company.address}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
      {applied && <p class="tenvo-onboard__hint" data-testid="corporate-applied">✅ {applied}</p>}
    </div>
  );
}

export function OrganisationFields({ t, form, patch, nameKey, nameMax }: { t: T; form: SignupForm; patch: Patch; nameKey: OnboardingMessageKey; nameMax: number }) {
  return (
    <>
      <Field label={t(nameKey)}>
        <input name="companyName" maxLength={nameMax} value={form.companyName} onInput={(event) => patch({ companyName: event.currentTarget.value })} />
      </Field>
      <Field label={t('companyAddress')}>
        <input name="companyAddress" maxLength={140} value={form.companyAddress} onInput={(event) => patch({ companyAddress: event.currentTarget.value })} />
      </Field>
      <Field label={t('companyPhone')}>
        <input type="tel" name="companyPhone" maxLength={20} value={form.companyPhone} onInput={(event) => patch({ companyPhone: event.currentTarget.value })} />
      </Field>
    </>
  );
}

export function CompanySection({ t, lang, form, patch }: { t: T; lang: InterfaceLanguage; form: SignupForm; patch: Patch }) {
  const school = form.companyType === 'driving_school';
  const workshop = form.companyType === 'auto_service';
  return (
    <fieldset class="tenvo-onboard__section" data-testid="company-section">
      <div class="tenvo-onboard__switch" role="group" aria-label={t('typeSwitch')}>
        <button type="button" aria-pressed={!school && !workshop} onClick={() => patch({ companyType: school || workshop ? 'logistics' : form.companyType })}>
          {t('typeLogistics')}
        </button>
        <button type="button" aria-pressed={school} onClick={() => patch({ companyType: 'driving_school' })}>
          {t('typeSchool')}
        </button>
        <button type="button" aria-pressed={workshop} onClick={() => patch({ companyType: 'auto_service' })}>
          {t('typeAutoService')}
        </button>
      </div>
      <p class="tenvo-onboard__note">{t('companyFreeNote')}</p>
      <CorporateAutofill t={t} patch={patch} />
      <OrganisationFields t={t} form={form} patch={patch} nameKey={school ? 'schoolName' : workshop ? 'workshopName' : 'companyName'} nameMax={50} />
      {!school && !workshop && (
        <Field label={t('typeSwitch')}>
          <select value={form.companyType} onChange={(event) => patch({ companyType: event.currentTarget.value as CompanyType })}>
            {(
              [
                ['logistics', 'typeLogistics'],
                ['taxi_company', 'typeTaxiCompany'],
                ['bus_company', 'typeBusCompany'],
                ['special_machinery', 'typeSpecialMachinery'],
                ['other', 'typeOther'],
              ] as const
            ).map(([value, key]) => (
              <option key={value} value={value}>
                {t(key)}
              </option>
            ))}
          </select>
        </Field>
      )}
      {school && <Chips options={SCHOOL_COURSE_OPTIONS.map((value) => ({ value, label: COURSE_LABELS[value] ?? value }))} selected={form.schoolCourses} onChange={(schoolCourses) => patch({ schoolCourses })} />}
      {workshop && (
        <select aria-label={t('typeAutoService')} value={form.serviceCertification} onChange={(event) => patch({ serviceCertification: event.currentTarget.value })}>
          {CERTIFICATION_TYPES.map((entry) => (
            <option key={entry.id} value={entry.id}>
              {pickLocalized(lang, entry.label)}
            </option>
          ))}
        </select>
      )}
      <Field label={t('corporateNumber')}>
        <input name="corporateNumber" maxLength={16} value={form.corporateNumber} onInput={(event) => patch({ corporateNumber: event.currentTarget.value })} />
      </Field>
      <Field label={t('contactPerson')}>
        <input name="contactPerson" maxLength={50} value={form.contactPerson} onInput={(event) => patch({ contactPerson: event.currentTarget.value })} />
      </Field>
      <Field label={t('website')}>
        <input name="website" maxLength={100} value={form.website} onInput={(event) => patch({ website: event.currentTarget.value })} />
      </Field>
      <Field label={t('description')}>
        <textarea name="companyDesc" maxLength={300} value={form.companyDesc} onInput={(event) => patch({ companyDesc: event.currentTarget.value })} />
      </Field>
    </fieldset>
  );
}

export function AgencySection({ t, form, patch }: { t: T; form: SignupForm; patch: Patch }) {
  const placement = form.agencySubTypes.includes('placement');
  const rso = form.agencySubTypes.includes('rso');
  return (
    <fieldset class="tenvo-onboard__section" data-testid="agency-section">
      <p class="tenvo-onboard__note">{t('agencyNote')}</p>
      <p class="tenvo-onboard__label">{t('licenceCategories')}</p>
      <Chips
        keepOne
        options={[
          { value: 'placement', label: t('licencePlacement') },
          { value: 'rso', label: t('licenceRso') },
        ]}
        selected={form.agencySubTypes}
        onChange={(next) => patch({ agencySubTypes: next as AgencySubType[] })}
      />
      <Field label={t('agencyCorporateNumber')}>
        <input name="agencyCorporateNumber" inputMode="numeric" value={form.corporateNumber} onInput={(event) => patch({ corporateNumber: event.currentTarget.value.normalize('NFKC').replace(/\D/g, '').slice(0, 13) })} />
      </Field>
      {placement && (
        <div class="tenvo-onboard__row">
          <Field label={t('permitNumber')}>
            <input name="mhlwPermitNumber" maxLength={20} placeholder="13-ユ-300001" value={form.mhlwPermitNumber} onInput={(event) => patch({ mhlwPermitNumber: event.currentTarget.value })} />
          </Field>
          <Field label={t('permitExpiry')}>
            <input type="date" name="mhlwPermitValidUntil" value={form.mhlwPermitValidUntil} onInput={(event) => patch({ mhlwPermitValidUntil: event.currentTarget.value })} />
          </Field>
        </div>
      )}
      {rso && (
        <Field label={t('rsoNumber')}>
          <input name="isaRsoNumber" maxLength={20} value={form.isaRsoNumber} onInput={(event) => patch({ isaRsoNumber: event.currentTarget.value })} />
        </Field>
      )}
      <p class="tenvo-onboard__label">{t('candidateLanguages')}</p>
      <Chips keepOne options={AGENCY_LANGS.map((value) => ({ value, label: value.toUpperCase() }))} selected={form.agencySupportedLangs} onChange={(agencySupportedLangs) => patch({ agencySupportedLangs })} />
      <OrganisationFields t={t} form={form} patch={patch} nameKey="agencyName" nameMax={120} />
    </fieldset>
  );
}
