import { pickLocalized } from '../../core/i18n/languages';
import { CERTIFICATES } from '../catalogues/certificates';
import { LICENCES } from '../catalogues/licences';
import { DRIVEN_TONNAGES, LICENCE_ORIGINS, TRANSMISSIONS } from '../catalogues/options';
import { licenceBadgeText } from '../licenceBadge';
import { JLPT_LEVELS, type LicenceOrigin, type Transmission } from '../record/resumeRecord';
import { chooseJlpt, setChoice, toggleCertificate, toggleLicence } from './editorState';
import type { EditorApi } from './editorApi';
import { Field, Section, Select } from './fields';

export function LicenceSection({ api }: { api: EditorApi }) {
  const { say, record, lang } = api;
  const options = (list: typeof LICENCE_ORIGINS) => list.map((o) => ({ value: o.id, label: pickLocalized(lang, o.label) }));
  return (
    <Section id="licences" title={say('sectionLicences')}>
      <div class="tenvo-resume__grid">
        <Field id="resume-licenseOrigin" label={say('licenceOrigin')} say={say}>
          <Select id="resume-licenseOrigin" field="licenseOrigin" value={record.licenseOrigin} options={options(LICENCE_ORIGINS)} onChoose={(value) => api.change((r) => setChoice(r, 'licenseOrigin', value as LicenceOrigin))} />
        </Field>
        <Field id="resume-transmission" label={say('transmission')} say={say}>
          <Select id="resume-transmission" field="licenseTransmission" value={record.licenseTransmission} options={options(TRANSMISSIONS)} onChoose={(value) => api.change((r) => setChoice(r, 'licenseTransmission', value as Transmission))} />
        </Field>
        <Field id="resume-tonnage" label={say('tonnage')} say={say}>
          <Select id="resume-tonnage" field="maxDrivenTonnage" value={record.maxDrivenTonnage} emptyLabel={say('notSelected')} options={options(DRIVEN_TONNAGES)} onChoose={(value) => api.change((r) => setChoice(r, 'maxDrivenTonnage', value))} />
        </Field>
      </div>
      <fieldset class={`tenvo-resume__field${api.highlighted === 'driverLicenses' ? ' is-highlighted' : ''}`} data-field="driverLicenses">
        <legend>{say('licenceBadges')}</legend>
        <div class="tenvo-resume__badges">
          {LICENCES.map((licence) => {
            const text = licenceBadgeText(licence, lang, record.licenseOrigin, record.residenceCountry);
            return (
              <button key={licence.id} type="button" class="tenvo-resume__badge" data-licence={licence.id} aria-pressed={record.driverLicenses.includes(licence.id)} onClick={() => api.change((r) => toggleLicence(r, licence.id))}>
                <span>{text.main}</span>
                {text.equivalent && <small>{say('foreignEquivalent', { name: text.equivalent })}</small>}
              </button>
            );
          })}
        </div>
      </fieldset>
      <fieldset class={`tenvo-resume__field${api.highlighted === 'techCertificates' ? ' is-highlighted' : ''}`} data-field="techCertificates">
        <legend>{say('certificates')}</legend>
        <div class="tenvo-resume__badges">
          {CERTIFICATES.map((certificate) => (
            <button key={certificate.id} type="button" class="tenvo-resume__badge" data-certificate={certificate.id} aria-pressed={record.techCertificates.includes(certificate.id)} onClick={() => api.change((r) => toggleCertificate(r, certificate.id))}>
              {lang === 'ja' ? certificate.ja : pickLocalized(lang, certificate.label)}
            </button>
          ))}
        </div>
      </fieldset>
    </Section>
  );
}

export function JlptSection({ api }: { api: EditorApi }) {
  const { say, record } = api;
  const level = record.jlptStatus?.level ?? null;
  return (
    <Section id="jlpt" title={say('sectionJlpt')}>
      <div class={`tenvo-resume__chips${api.highlighted === 'jlptStatus' ? ' is-highlighted' : ''}`} role="group" data-field="jlptStatus">
        {JLPT_LEVELS.map((value) => (
          <button key={value} type="button" class="tenvo-resume__chip" data-level={value} aria-pressed={level === value} onClick={() => api.changeNow((r) => chooseJlpt(r, value, Date.now()))}>
            {value}
          </button>
        ))}
        <button type="button" class="tenvo-resume__chip" data-level="none" aria-pressed={level === null} onClick={() => api.changeNow((r) => chooseJlpt(r, null, Date.now()))}>
          {say('jlptNone')}
        </button>
      </div>
      <p class="tenvo-resume__note">{say('jlptHint')}</p>
      {level && (
        <p class="tenvo-resume__jlpt-chip" data-testid="jlpt-chip">
          {`JLPT ${level} · ${say('jlptSelfDeclared')}`}
        </p>
      )}
    </Section>
  );
}
