import type { LocalizedText } from '../i18n/languages';
import { incidentText } from './incidentMessages';

export const GUIDANCE_INTERVAL_MS = 900;
export const GUIDANCE_OUTLINE_MS = 3_000;
const PLACEHOLDER_LABEL_MAX = 48;

type Field = HTMLInputElement | HTMLSelectElement | HTMLTextAreaElement;

export function isFormField(target: unknown): target is Field {
  if (typeof target !== 'object' || target === null) return false;
  const tag = (target as { tagName?: unknown }).tagName;
  return tag === 'INPUT' || tag === 'SELECT' || tag === 'TEXTAREA';
}

const clean = (text: string | null | undefined): string => (text ?? '').replace(/\s+/g, ' ').trim();
const withoutStar = (text: string): string => clean(text.replace(/\*\s*$/, ''));

function cssEscape(value: string): string {
  return typeof CSS !== 'undefined' && typeof CSS.escape === 'function' ? CSS.escape(value) : value.replace(/["\\]/g, '\\$&');
}

/** The name a user sees for a field, or '' when it has none. */
export function fieldLabel(field: Field): string {
  const aria = clean(field.getAttribute('aria-label'));
  if (aria) return aria;
  const doc = field.ownerDocument;
  if (field.id && doc) {
    const label = doc.querySelector(`label[for="${cssEscape(field.id)}"]`);
    const text = withoutStar(label?.textContent ?? '');
    if (text) return text;
  }
  const group = field.closest('.form-group, .input-group, label, [data-field-label]');
  if (group) {
    const named = clean(group.getAttribute('data-field-label'));
    if (named) return named;
    const label = group.tagName === 'LABEL' ? group : group.querySelector('label');
    const text = withoutStar(label?.textContent ?? '');
    if (text) return text;
  }
  const placeholder = clean(field.getAttribute('placeholder'));
  if (placeholder) return placeholder.slice(0, PLACEHOLDER_LABEL_MAX);
  return clean(field.getAttribute('name'));
}

/** Which rule the field broke, from its validity. */
export type FieldProblem = 'tooShort' | 'email' | 'type' | 'pattern' | 'required';

export function fieldProblem(field: Pick<Field, 'validity' | 'type'>): FieldProblem {
  const v = field.validity;
  if (v.tooShort) return 'tooShort';
  if (v.typeMismatch) return field.type === 'email' ? 'email' : 'type';
  if (v.patternMismatch) return 'pattern';
  return 'required';
}

export function guidanceMessage(problem: FieldProblem, label: string, minLength: number): LocalizedText {
  const field = label || incidentText('requiredField');
  switch (problem) {
    case 'tooShort':
      return incidentText('fieldTooShort', { field, min: minLength > 0 ? minLength : 8 });
    case 'email':
      return incidentText('fieldBadEmail', { field });
    case 'type':
      return incidentText('fieldBadFormat', { field });
    case 'pattern':
      return incidentText('fieldPattern', { field });
    default:
      return incidentText('fieldRequired', { field });
  }
}

/** Brings the field into view and outlines it for a moment. */
export function guideToField(field: Field, setTimer: (fn: () => void, ms: number) => unknown): void {
  try {
    field.scrollIntoView({ behavior: 'smooth', block: 'center' });
  } catch {
    // an old engine without scroll options
  }
  try {
    field.focus({ preventScroll: true });
  } catch {
    // a detached field cannot take focus
  }
  const style = field.style;
  const before = { outline: style.outline, outlineOffset: style.outlineOffset };
  style.outline = '3px solid #f59e0b';
  style.outlineOffset = '2px';
  field.dataset.guardianGuided = 'true';
  setTimer(() => {
    style.outline = before.outline;
    style.outlineOffset = before.outlineOffset;
    delete field.dataset.guardianGuided;
  }, GUIDANCE_OUTLINE_MS);
}
