// The editor's small input pieces. Values are always rendered as text (never as markup), and
// every input carries `data-field` so highlights and tests can find it.
import type { ComponentChildren } from 'preact';
import type { InterfaceLanguage } from '../../core/i18n/languages';
import { resumeMessages, type ResumeMessageKey } from '../messages';
import type { ValidationIssue } from '../record/validateResume';

export type Say = (key: ResumeMessageKey, values?: Readonly<Record<string, string | number>>) => string;

export const sayIn = (lang: InterfaceLanguage): Say => (key, values) => resumeMessages.text(lang, key, values);

/** The message of a validation issue, in the user's language. */
export function issueText(say: Say, issue: ValidationIssue): string {
  return issue.problem === 'textTooLong' ? say('textTooLong', { max: issue.max ?? 0 }) : say(issue.problem);
}

const inputValue = (event: Event): string => (event.currentTarget as HTMLInputElement | HTMLTextAreaElement | HTMLSelectElement).value;

interface FieldProps {
  readonly id: string;
  readonly label: string;
  readonly issues?: readonly ValidationIssue[];
  readonly say: Say;
  readonly highlighted?: boolean;
  readonly children: ComponentChildren;
  readonly note?: string;
}

export function Field({ id, label, issues = [], say, highlighted = false, children, note }: FieldProps) {
  return (
    <div class={`tenvo-resume__field${highlighted ? ' is-highlighted' : ''}${issues.length > 0 ? ' has-issue' : ''}`}>
      <label for={id}>{label}</label>
      {children}
      {note && <p class="tenvo-resume__note">{note}</p>}
      {issues.map((issue) => (
        <p key={issue.problem} class="tenvo-resume__issue" role="alert" id={`${id}-issue`}>
          {issueText(say, issue)}
        </p>
      ))}
    </div>
  );
}

interface TextInputProps {
  readonly id: string;
  readonly field: string;
  readonly value: string;
  readonly onText: (value: string) => void;
  readonly type?: 'text' | 'email' | 'tel' | 'month';
  readonly placeholder?: string;
  readonly invalid?: boolean;
  readonly inputMode?: 'numeric' | 'text' | 'tel' | 'email';
  readonly autoComplete?: string;
  readonly maxLength?: number;
  readonly readOnly?: boolean;
}

export function TextInput({ id, field, value, onText, type = 'text', placeholder, invalid = false, inputMode, autoComplete, maxLength, readOnly = false }: TextInputProps) {
  return (
    <input
      id={id}
      data-field={field}
      class="tenvo-resume__input"
      type={type}
      value={value}
      placeholder={placeholder}
      inputMode={inputMode}
      autoComplete={autoComplete ?? 'off'}
      maxLength={maxLength}
      readOnly={readOnly}
      aria-invalid={invalid}
      aria-describedby={invalid ? `${id}-issue` : undefined}
      onInput={(event) => onText(inputValue(event))}
    />
  );
}

export function TextArea({ id, field, value, onText, invalid = false, rows = 5 }: { id: string; field: string; value: string; onText: (value: string) => void; invalid?: boolean; rows?: number }) {
  return (
    <textarea
      id={id}
      data-field={field}
      class="tenvo-resume__textarea"
      rows={rows}
      value={value}
      aria-invalid={invalid}
      aria-describedby={invalid ? `${id}-issue` : undefined}
      onInput={(event) => onText(inputValue(event))}
    />
  );
}

export interface SelectOption {
  readonly value: string;
  readonly label: string;
}

export function Select({ id, field, value, options, onChoose, emptyLabel }: { id: string; field: string; value: string; options: readonly SelectOption[]; onChoose: (value: string) => void; emptyLabel?: string }) {
  const known = value === '' || options.some((option) => option.value === value);
  return (
    <select id={id} data-field={field} class="tenvo-resume__select" value={value} onChange={(event) => onChoose(inputValue(event))}>
      {emptyLabel !== undefined && <option value="">{emptyLabel}</option>}
      {/* A stored value the catalogue no longer has stays visible and selected rather than silently replaced. */}
      {!known && <option value={value}>{value}</option>}
      {options.map((option) => (
        <option key={option.value} value={option.value}>
          {option.label}
        </option>
      ))}
    </select>
  );
}

export function Section({ id, title, children }: { id: string; title: string; children: ComponentChildren }) {
  return (
    <section class="tenvo-resume__section" aria-labelledby={`${id}-title`} data-section={id}>
      <h2 id={`${id}-title`} class="tenvo-resume__section-title">
        {title}
      </h2>
      {children}
    </section>
  );
}
