import { describe, expect, it } from 'vitest';
import { canonicalizeJobRecord, canonicalizeSchoolRecord, validateJobRecord, validateSchoolRecord, VALIDATION_MESSAGES as M } from '../canonicalRecord';

const NOW = Date.UTC(2026, 11, 13);
const validJob = { id: 5, title: ' Driver ', company: ' Sakura ', salary: { min: 250000, max: 300000 }, location: { prefecture: ' Aichi ', city: ' Toyota ', lat: 35.0823451234, lng: 137.1563 }, licenses: [' 中型 '] };

describe('job validator', () => {
  it.each<[string, unknown, string]>([
    ['not a record', [], M.notObject],
    ['missing title', { ...validJob, title: 7 }, M.title],
    ['blank company', { ...validJob, company: '  ' }, M.company],
    ['no salary at all', { ...validJob, salary: undefined }, M.salary],
    ['zero minimum', { ...validJob, salary: { min: 0 } }, M.minSalary],
    ['minimum not a number', { ...validJob, salary: { min: 'soon' } }, M.minSalary],
    ['maximum below minimum', { ...validJob, salary: { min: 300000, max: 200000 } }, M.maxSalary],
    ['maximum not a number', { ...validJob, salary: { min: 300000, max: 'lots' } }, M.maxSalary],
    ['no location', { ...validJob, location: undefined }, M.location],
    ['no prefecture', { ...validJob, location: { lat: 35, lng: 137 } }, M.prefecture],
    ['latitude outside Japan', { ...validJob, location: { prefecture: 'X', lat: 19.99, lng: 137 } }, M.lat],
    ['longitude missing', { ...validJob, location: { prefecture: 'X', lat: 35 } }, M.lng],
    ['no licences', { ...validJob, licenses: [] }, M.licenses],
    ['blank licence', { ...validJob, licenses: ['大型', ' '] }, M.licenseItems],
  ])('%s', (_name, record, message) => {
    expect(validateJobRecord(record)).toEqual({ ok: false, message });
    expect(canonicalizeJobRecord(record)).toBe(record);
  });

  it('lays the checked fields over a valid record', () => {
    expect(canonicalizeJobRecord({ ...validJob, tags: [' a ', 3] }, { now: () => NOW })).toEqual({
      ...validJob,
      title: 'Driver',
      company: 'Sakura',
      salary: { min: 250000, max: 300000 },
      location: { prefecture: 'Aichi', city: 'Toyota', lat: 35.082345, lng: 137.1563 },
      licenses: ['中型'],
      tags: ['a', 3],
      createdAt: '2026-12-13T00:00:00.000Z',
    });
  });

  it.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    ['text salary with a range', { salary: '250,000〜300,000円' }, { salary: '250,000〜300,000円', minSalary: 250000, maxSalary: 300000 }],
    ['text salary whose second number is smaller', { salary: '250000円 (2 shifts)' }, { minSalary: 250000, maxSalary: null }],
    ['text salary without numbers', { salary: '応相談' }, { salary: '応相談', minSalary: 0, maxSalary: null }],
    ['text salary keeps its own bounds', { salary: '要相談', minSalary: 200000 }, { salary: '要相談', minSalary: 200000 }],
    ['flat place fields', { location: undefined, prefecture: 'Osaka', lat: '34.69', lng: '135.5' }, { location: { prefecture: 'Osaka', city: '', lat: 34.69, lng: 135.5 } }],
  ])('accepts %s', (_name, fields, expected) => {
    const result = validateJobRecord({ ...validJob, ...fields }, { now: () => NOW });
    expect(result.ok).toBe(true);
    if (result.ok) expect(result.value).toMatchObject(expected);
  });

  it('keeps the creation date and, for own lists, the moderation fields', () => {
    const record = { ...validJob, createdAt: '2026-01-01', status: 'pending', moderation: { note: 'x' } };
    expect(canonicalizeJobRecord(record, { ownList: true })).toMatchObject({ createdAt: '2026-01-01', status: 'pending', moderation: { note: 'x' } });
  });
});

describe('school validator', () => {
  const validSchool = { id: 's', name: ' Sakura School ', location: { prefecture: 'Aichi', lat: 35, lng: 137 }, courses: [{ license: '大型', price: '¥300,000' }, { name: 'Night', key: 'MT', duration: '3w' }] };

  it.each<[string, unknown, string]>([
    ['no name or title', { ...validSchool, name: '', title: 5 }, M.schoolName],
    ['bad place', { ...validSchool, location: { prefecture: 'Aichi', lat: 35, lng: 200 } }, M.lng],
    ['no course or licence', { ...validSchool, courses: [], licenses: [] }, M.courses],
    ['only blank courses', { ...validSchool, courses: ['', null] }, M.courses],
  ])('%s', (_name, record, message) => {
    expect(validateSchoolRecord(record)).toEqual({ ok: false, message });
    expect(canonicalizeSchoolRecord(record)).toBe(record);
  });

  it('keeps the school’s own courses, and builds courses from licences', () => {
    expect(canonicalizeSchoolRecord(validSchool, { now: () => NOW })).toMatchObject({ name: 'Sakura School', courses: validSchool.courses });
    const fromLicences = validateSchoolRecord({ ...validSchool, courses: undefined, title: 'T', licenses: ['普通'] });
    expect(fromLicences.ok && fromLicences.value.courses).toEqual([{ name: 'Course 1', license: '普通', price: null }]);
  });
});
