import { useEffect, useRef, useState } from 'preact/hooks';
import { countryByCode } from '../catalogues/countries';
import { setText } from './editorState';
import type { EditorApi } from './editorApi';
import type { PostalResult } from '../../jobs';
import { Field, Section, TextInput } from './fields';

const postalDigits = (code: string): string => code.normalize('NFKC').replace(/\D/g, '');

/**
 * `accountEmail`: the platform keeps the e-mail of an account as its sign-in address and does
 * not take it from the profile, so for an account the field shows that address and is not
 * editable (a typed one would be lost on the next load).
 */
export function ContactSection({ api, onLookedUp, accountEmail, lookupPostalCode }: {
  api: EditorApi;
  onLookedUp: (field: string) => void;
  accountEmail: string | null;
  lookupPostalCode: (code: string, signal: AbortSignal) => Promise<PostalResult>;
}) {
  const { say, record } = api;
  const [looking, setLooking] = useState(false);
  const [filled, setFilled] = useState(false);
  const pending = useRef<AbortController | null>(null);
  const latestCode = useRef(record.postalCode);
  useEffect(() => () => pending.current?.abort(), []);

  const typePostalCode = (value: string) => {
    latestCode.current = value;
    setFilled(false);
    api.change((r) => setText(r, 'postalCode', value));
    pending.current?.abort();
    pending.current = null;
    if (postalDigits(value).length !== 7 || record.residenceCountry !== 'JP') {
      setLooking(false);
      return;
    }
    const controller = new AbortController();
    pending.current = controller;
    setLooking(true);
    lookupPostalCode(value, controller.signal).then(
      (result) => {
        if (controller.signal.aborted || latestCode.current !== value) return;
        setLooking(false);
        if (!result.success) return;
        const address = `${result.prefJa}${result.prefectureOnly ? '' : `${result.cityJa}${result.townJa}`}`;
        api.change((r) => ({ ...setText(r, 'address', address), addressFurigana: '' }));
        setFilled(true);
        onLookedUp('address');
      },
      () => setLooking(false),
    );
  };

  const country = countryByCode(record.residenceCountry);
  const issue = (field: string) => api.issuesOf(field);
  return (
    <Section id="contact" title={say('sectionContact')}>
      <div class="tenvo-resume__grid">
        <Field id="resume-postalCode" label={say('postalCode')} say={say} issues={issue('postalCode')} note={looking ? say('postalLooking') : filled ? say('postalFilled') : undefined}>
          <TextInput id="resume-postalCode" field="postalCode" value={record.postalCode} placeholder="160-0023" inputMode="numeric" autoComplete="postal-code" invalid={issue('postalCode').length > 0} onText={typePostalCode} />
        </Field>
        <Field id="resume-address" label={say('addressHistory')} say={say} issues={issue('address')} highlighted={api.highlighted === 'address'}>
          <TextInput id="resume-address" field="address" value={record.address} autoComplete="street-address" invalid={issue('address').length > 0} onText={(value) => api.change((r) => setText(r, 'address', value))} />
        </Field>
        <Field id="resume-addressFurigana" label={say('addressFurigana')} say={say} issues={issue('addressFurigana')}>
          <TextInput id="resume-addressFurigana" field="addressFurigana" value={record.addressFurigana} onText={(value) => api.change((r) => setText(r, 'addressFurigana', value))} />
        </Field>
        <Field id="resume-phone" label={say('phone')} say={say} issues={issue('phone')} highlighted={api.highlighted === 'phone'}>
          <div class="tenvo-resume__phone">
            {country && <span class="tenvo-resume__dial">{`${country.flag} ${country.dialCode}`}</span>}
            <TextInput id="resume-phone" field="phone" type="tel" value={record.phone} placeholder={country?.phonePlaceholder} autoComplete="tel" invalid={issue('phone').length > 0} onText={(value) => api.change((r) => setText(r, 'phone', value))} />
          </div>
        </Field>
        <Field id="resume-email" label={say('email')} say={say} issues={issue('email')} highlighted={api.highlighted === 'email'}>
          <TextInput
            id="resume-email"
            field="email"
            type="email"
            value={accountEmail ?? record.email}
            readOnly={accountEmail !== null}
            autoComplete="email"
            invalid={issue('email').length > 0}
            onText={(value) => api.change((r) => setText(r, 'email', value))}
          />
        </Field>
      </div>
    </Section>
  );
}
