import { parseHTML } from 'linkedom';
import { describe, expect, it } from 'vitest';
import { fieldLabel, fieldProblem, guidanceMessage } from '../formGuidance';

function field(markup: string): HTMLInputElement {
  const { document } = parseHTML(`<!doctype html><html><body><form>${markup}</form></body></html>`);
  const target = document.querySelector('[data-target]');
  if (!target) throw new Error('fixture without a target');
  return target as unknown as HTMLInputElement;
}

describe('the name a field is known by', () => {
  it.each([
    ['its aria-label first', '<label for="e">E-mail *</label><input id="e" aria-label="Work e-mail" data-target>', 'Work e-mail'],
    ['its label without the trailing star', '<label for="e">E-mail  *</label><input id="e" data-target>', 'E-mail'],
    ['the group’s data-field-label', '<div class="form-group" data-field-label="Phone"><label>Tel</label><input data-target></div>', 'Phone'],
    ['the label inside its group', '<div class="input-group"><label>Password *</label><input data-target></div>', 'Password'],
    ['the label it sits in', '<label>Company name <input data-target></label>', 'Company name'],
    ['its placeholder, cut to 48', `<input placeholder="${'p'.repeat(60)}" data-target>`, 'p'.repeat(48)],
    ['its name', '<input name="postal" data-target>', 'postal'],
    ['nothing', '<input data-target>', ''],
  ])('%s', (_name, markup, expected) => {
    expect(fieldLabel(field(markup))).toBe(expected);
  });
});

describe('guidance texts', () => {
  const validity = (flags: Partial<ValidityState>) => ({ validity: { tooShort: false, typeMismatch: false, patternMismatch: false, valueMissing: false, ...flags } as ValidityState });
  it.each([
    [{ tooShort: true }, 'password', 'Password', 0, '"Password" must be at least 8 characters (scrolled to field).'],
    [{ tooShort: true }, 'text', 'Name', 3, '"Name" must be at least 3 characters (scrolled to field).'],
    [{ typeMismatch: true }, 'email', 'E-mail', -1, '"E-mail" does not contain a valid email address.'],
    [{ typeMismatch: true }, 'url', 'Site', -1, 'Please check the format of "Site".'],
    [{ patternMismatch: true }, 'tel', 'Phone', -1, '"Phone" does not match the required format (scrolled to field).'],
    [{ valueMissing: true }, 'text', '', -1, '"Required field" is required before submitting — scrolled directly to it.'],
  ])('%o on a %s field', (flags, type, label, min, english) => {
    const message = guidanceMessage(fieldProblem({ ...validity(flags), type }), label, min);
    expect(message.en).toBe(english);
    // Every language names the field.
    for (const text of Object.values(message)) expect(text).toContain(label || '');
  });
});
