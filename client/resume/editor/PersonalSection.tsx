import { useEffect, useState } from 'preact/hooks';
import { pickLocalized } from '../../core/i18n/languages';
import { RESIDENCE_COUNTRIES } from '../catalogues/countries';
import { visaStatusesFor } from '../catalogues/options';
import { readBirthInputs, splitBirthDate, type BirthInputs } from '../record/birthDate';
import type { Gender } from '../record/resumeRecord';
import { setBirthDate, setChoice, setText } from './editorState';
import type { EditorApi } from './editorApi';
import { Field, Section, Select, TextInput } from './fields';
import { PhotoBox, type PhotoApi } from './PhotoBox';

function BirthDateInputs({ api }: { api: EditorApi }) {
  const { say, record } = api;
  const [inputs, setInputs] = useState<BirthInputs>(() => splitBirthDate(record.birthDate));
  const [invalid, setInvalid] = useState(false);
  // A date written by the voice agent replaces what the three inputs show.
  useEffect(() => {
    const current = readBirthInputs(inputs, Date.now());
    if (current.kind === 'store' && current.birthDate === record.birthDate) return;
    if (record.birthDate !== '' && splitBirthDate(record.birthDate).year !== '') setInputs(splitBirthDate(record.birthDate));
    // Only a change of the stored date from outside matters here, not each keystroke.
  }, [record.birthDate]);
  const type = (part: keyof BirthInputs, value: string) => {
    const next = { ...inputs, [part]: value.replace(/[^0-9０-９]/g, '') };
    setInputs(next);
    const result = readBirthInputs(next, Date.now());
    setInvalid(result.kind === 'invalid');
    if (result.kind === 'store') api.change((r) => setBirthDate(r, result.birthDate));
    if (result.kind === 'clear') api.change((r) => setBirthDate(r, ''));
  };
  const stored = api.issuesOf('birthDate');
  const showIssue = invalid || (stored.length > 0 && readBirthInputs(inputs, Date.now()).kind !== 'incomplete');
  return (
    <fieldset class={`tenvo-resume__field tenvo-resume__birth${api.highlighted === 'birthDate' ? ' is-highlighted' : ''}`} data-field="birthDate">
      <legend>{say('birthDate')}</legend>
      <div class="tenvo-resume__row">
        {(['day', 'month', 'year'] as const).map((part) => (
          <label key={part} class="tenvo-resume__birth-part">
            <span>{say(part === 'day' ? 'birthDay' : part === 'month' ? 'birthMonth' : 'birthYear')}</span>
            <input
              class="tenvo-resume__input"
              data-field={`birthDate.${part}`}
              inputMode="numeric"
              maxLength={part === 'year' ? 4 : 2}
              value={inputs[part]}
              aria-invalid={showIssue}
              onInput={(event) => type(part, (event.currentTarget as HTMLInputElement).value)}
            />
          </label>
        ))}
      </div>
      {showIssue && (
        <p class="tenvo-resume__issue" role="alert">
          {say('birthDateInvalid')}
        </p>
      )}
    </fieldset>
  );
}

export function PersonalSection({ api, photo }: { api: EditorApi; photo: PhotoApi }) {
  const { say, record, lang } = api;
  const gender = (value: Gender) => api.change((r) => setChoice(r, 'gender', r.gender === value ? '' : value));
  return (
    <Section id="personal" title={say('sectionPersonal')}>
      <div class="tenvo-resume__personal">
        <PhotoBox api={api} photo={photo} />
        <div class="tenvo-resume__personal-fields">
          <Field id="resume-fullName" label={say('fullName')} say={say} issues={api.issuesOf('fullName')} highlighted={api.highlighted === 'fullName'}>
            <TextInput id="resume-fullName" field="fullName" value={record.fullName} autoComplete="name" invalid={api.issuesOf('fullName').length > 0} onText={(value) => api.change((r) => setText(r, 'fullName', value))} />
          </Field>
          <Field id="resume-furigana" label={say('furigana')} say={say} issues={api.issuesOf('furigana')} highlighted={api.highlighted === 'furigana'}>
            <TextInput id="resume-furigana" field="furigana" value={record.furigana} onText={(value) => api.change((r) => setText(r, 'furigana', value))} />
          </Field>
          <fieldset class={`tenvo-resume__field${api.highlighted === 'gender' ? ' is-highlighted' : ''}`} data-field="gender">
            <legend>{say('gender')}</legend>
            <div class="tenvo-resume__chips" role="group">
              {(['male', 'female'] as const).map((value) => (
                <button key={value} type="button" class="tenvo-resume__chip" aria-pressed={record.gender === value} data-value={value} onClick={() => gender(value)}>
                  {say(value)}
                </button>
              ))}
            </div>
          </fieldset>
          <BirthDateInputs api={api} />
        </div>
      </div>
      <div class="tenvo-resume__grid">
        <Field id="resume-nationality" label={say('nationality')} say={say} issues={api.issuesOf('nationality')}>
          <TextInput id="resume-nationality" field="nationality" value={record.nationality} onText={(value) => api.change((r) => setText(r, 'nationality', value))} />
        </Field>
        <Field id="resume-birthPlace" label={say('birthPlace')} say={say} issues={api.issuesOf('birthPlace')}>
          <TextInput id="resume-birthPlace" field="birthPlace" value={record.birthPlace} onText={(value) => api.change((r) => setText(r, 'birthPlace', value))} />
        </Field>
        <Field id="resume-residenceCountry" label={say('residenceCountry')} say={say}>
          <Select
            id="resume-residenceCountry"
            field="residenceCountry"
            value={record.residenceCountry}
            options={RESIDENCE_COUNTRIES.map((country) => ({ value: country.code, label: `${country.flag} ${pickLocalized(lang, country.name)}` }))}
            onChoose={(value) => api.change((r) => ({ ...setChoice(r, 'residenceCountry', value), visaStatus: visaStatusesFor(value).some((v) => v.id === r.visaStatus) ? r.visaStatus : '' }))}
          />
        </Field>
        <Field id="resume-visaStatus" label={say('visaStatus')} say={say}>
          <Select
            id="resume-visaStatus"
            field="visaStatus"
            value={record.visaStatus}
            emptyLabel={say('notSelected')}
            options={visaStatusesFor(record.residenceCountry).map((option) => ({ value: option.id, label: pickLocalized(lang, option.label) }))}
            onChoose={(value) => api.change((r) => setChoice(r, 'visaStatus', value))}
          />
        </Field>
      </div>
    </Section>
  );
}
