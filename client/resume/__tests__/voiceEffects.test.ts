import { describe, expect, it } from 'vitest';
import { resumeFromProfile } from '../record/loadResume';
import { createUidSource, type ResumeRecord } from '../record/resumeRecord';
import { applyResumeEffect, effectOfFieldUpdate, undoResumeEffect } from '../voiceEffects';

const NOW = Date.parse('2026-06-01T03:00:00Z');
const start = () => resumeFromProfile({ fullName: '', motivation: 'old', motivationJa: '古い', workHistory: [{ company: 'A' }] }, { uid: createUidSource() });
const apply = (record: ResumeRecord, effect: unknown) => applyResumeEffect(record, effect, { now: NOW, uid: createUidSource() });

describe('voice effects', () => {
  it.each<[string, unknown, string]>([
    ['a field outside the resume', { type: 'text', field: 'role', value: 'admin' }, 'unknownField'],
    ['an identity member', { type: 'text', field: 'userId', value: 'u2' }, 'unknownField'],
    ['a prototype key', { type: 'text', field: '__proto__', value: 'x' }, 'unknownField'],
    ['a text that is not text', { type: 'text', field: 'phone', value: { a: 1 } }, 'badValue'],
    ['an endless text', { type: 'text', field: 'hobbies', value: 'x'.repeat(5_001) }, 'badValue'],
    ['a country not in the catalogue', { type: 'text', field: 'residenceCountry', value: 'XX' }, 'badValue'],
    ['an invalid birth date', { type: 'birthDate', value: '2030-02-30' }, 'badValue'],
    ['a birth date giving age 15', { type: 'birthDate', value: '2011-01-01' }, 'badValue'],
    ['an unknown gender', { type: 'gender', value: 'other' }, 'badValue'],
    ['an unknown licence', { type: 'licenses', value: ['rocket'] }, 'badValue'],
    ['an unknown certificate', { type: 'certificates', value: ['tech_rocket'] }, 'badValue'],
    ['an unknown JLPT level', { type: 'jlpt', value: 'N6' }, 'badValue'],
    ['a list that is not a history', { type: 'list', list: 'savedItems', index: 0, key: 'company', value: 'x' }, 'unknownField'],
    ['a key outside the entry', { type: 'list', list: 'workHistory', index: 0, key: 'salary', value: '1' }, 'unknownField'],
    ['an index past the next new entry', { type: 'list', list: 'workHistory', index: 5, key: 'company', value: 'x' }, 'indexOutOfRange'],
    ['a negative index', { type: 'list', list: 'workHistory', index: -1, key: 'company', value: 'x' }, 'indexOutOfRange'],
    ['a fractional index', { type: 'list', list: 'workHistory', index: 0.5, key: 'company', value: 'x' }, 'indexOutOfRange'],
    ['a month that is not a month', { type: 'list', list: 'workHistory', index: 0, key: 'startDate', value: 'soon' }, 'badValue'],
    ['defaults with an unknown key', { type: 'list', list: 'workHistory', index: 1, key: 'company', value: 'x', defaults: { admin: true } }, 'unknownField'],
    ['an unknown effect', { type: 'eval', value: '1' }, 'unknownEffect'],
    ['not an effect', 'fullName=x', 'unknownEffect'],
  ])('refuses %s', (_name, effect, reason) => {
    expect(apply(start(), effect)).toEqual({ ok: false, reason });
  });

  it('refuses a whole multi effect when one part is refused, changing nothing', () => {
    const record = start();
    const result = apply(record, { type: 'multi', effects: [{ type: 'text', field: 'phone', value: '090' }, { type: 'text', field: 'role', value: 'admin' }] });
    expect(result).toEqual({ ok: false, reason: 'unknownField' });
  });

  it('applies text with its side effects and undoes exactly what it touched', () => {
    const record = start();
    const result = apply(record, { type: 'multi', effects: [{ type: 'text', field: 'fullName', value: 'Zadivu Vuvur' }, { type: 'text', field: 'motivation', value: 'new' }] });
    if (!result.ok) throw new Error(result.reason);
    expect(result.record).toMatchObject({ fullName: 'Zadivu Vuvur', furigana: 'ザディヴ ヴヴル', motivation: 'new', motivationJa: '' });
    expect(result.touched).toEqual(['fullName', 'furigana', 'motivation', 'motivationJa']);
    const typedMeanwhile = { ...result.record, phone: '090' };
    expect(undoResumeEffect(typedMeanwhile, result)).toMatchObject({ fullName: '', furigana: '', motivation: 'old', motivationJa: '古い', phone: '090' });
  });

  it('grows a list by the next entry and types into it; merges licences; dates JLPT in Japan', () => {
    const result = apply(start(), {
      type: 'multi',
      effects: [
        { type: 'list', list: 'workHistory', index: 1, key: 'company', value: 'Yamato', defaults: { position: 'Driver' } },
        { type: 'list', list: 'workHistory', index: 1, key: 'isCurrent', value: true },
        { type: 'licenses', value: ['lic_futsu', 'ogata', 'futsu'] },
        { type: 'jlpt', value: 'N4' },
      ],
    });
    if (!result.ok) throw new Error(result.reason);
    expect(result.record.workHistory[1]).toMatchObject({ company: 'Yamato', position: 'Driver', startDate: '2020-04', isCurrent: true, endDate: '' });
    expect(result.record.driverLicenses).toEqual(['futsu', 'oogata']);
    expect(result.record.jlptStatus).toEqual({ level: 'N4', selfDeclared: true, date: '2026-06-01' });
  });

  it.each<[unknown, unknown]>([
    [{ field: 'driverLicenses', value: 'kenbiki' }, { type: 'licenses', value: ['kenbiki'] }],
    [{ field: 'techCertificates', value: ['tech_forklift'] }, { type: 'certificates', value: ['tech_forklift'] }],
    [{ field: 'phone', value: '090' }, { type: 'text', field: 'phone', value: '090' }],
    [{ value: 'x' }, null],
    ['phone', null],
  ])('reads the field update event %j', (detail, effect) => {
    expect(effectOfFieldUpdate(detail)).toEqual(effect);
  });
});
