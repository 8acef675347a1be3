import { describe, expect, it } from 'vitest';
import { resumeFromProfile } from '../record/loadResume';
import { createUidSource, EMPTY_EDUCATION, type ResumeRecord } from '../record/resumeRecord';
import { mergeResumeIntoProfile, normalizeResumeForSave } from '../record/saveResume';

const load = (profile: unknown) => resumeFromProfile(profile, { uid: createUidSource() });

describe('loading a stored profile', () => {
  it.each<[string, unknown, Partial<ResumeRecord>]>([
    ['the guest placeholder name counts as empty', { fullName: 'Mehmon' }, { fullName: '', furigana: '' }],
    ['a Latin name gets its reading', { fullName: 'Zadivu Vuvur' }, { furigana: 'ザディヴ ヴヴル' }],
    ['a stored reading is kept', { fullName: 'Zadivu Vuvur', furigana: 'ザディブ' }, { furigana: 'ザディブ' }],
    ['living abroad defaults to a foreign licence', { residenceCountry: 'UZ' }, { licenseOrigin: 'foreign_gaimen', residenceCountry: 'UZ' }],
    ['living in Japan defaults to a Japanese licence', {}, { licenseOrigin: 'jp_license', residenceCountry: 'JP', licenseTransmission: 'MT', gaimenStay3Months: 'yes' }],
    ['an unknown residence falls back to Japan', { residenceCountry: 'Atlantis' }, { residenceCountry: 'JP', licenseOrigin: 'foreign_gaimen' }],
    ['stay days from any member fill all three', { stayDays: 120 }, { stayDaysInIssuingCountry: 120, stayDays: 120, stayDaysConfirmed: 120 }],
    ['the licence date from its older name', { licenseIssueDate: '2015-03-01' }, { firstLicenseIssueDate: '2015-03-01', licenseIssueDate: '2015-03-01' }],
    ['the class-N-K date from its older name', { classNkDate: '2024-06-01' }, { classNkPassDate: '2024-06-01', classNkDate: '2024-06-01' }],
    ['the address from the current history entry, marker removed', { addressHistory: [{ address: 'Old St 1' }, { address: '東京都新宿区（現在の住所）', isCurrent: true }] }, { address: '東京都新宿区' }],
    ['the address marker in Russian', { address: 'Ташкент (Текущий адрес)' }, { address: 'Ташкент' }],
    ['licences normalised, duplicates and junk dropped', { driverLicenses: ['lic_futsu', 'futsu', 'OGATA', 'kenbiki', 7, null, '  '] }, { driverLicenses: ['futsu', 'oogata', 'kenin'] }],
    ['certificates normalised', { techCertificates: ['cert_kurendai', 'tech_forklift', 'forklift', 'tech_gas_yousetsu'] }, { techCertificates: ['mobile_crane', 'forklift', 'welding'] }],
    ['a JLPT level is kept self-declared', { jlptStatus: { level: 'n3', selfDeclared: false, date: '2026-01-02' } }, { jlptStatus: { level: 'N3', selfDeclared: true, date: '2026-01-02' } }],
    ['an unknown JLPT level is none', { jlptStatus: { level: 'N9' } }, { jlptStatus: null }],
    ['the resume photo falls back to the profile photo', { photo: '/api/media/p.jpg' }, { resumePhoto: '/api/media/p.jpg' }],
    ['a photo that is not an image address is not shown', { resumePhoto: 'javascript:alert(1)', photo: 'data:text/html;base64,PGI+' }, { resumePhoto: null }],
  ])('%s', (_name, profile, expected) => {
    expect(load(profile)).toMatchObject(expected);
  });

  it.each([
    ['not a record', 'garbage'],
    ['null', null],
    ['members of the wrong kind', { fullName: 42, birthDate: {}, educationHistory: 'x', workHistory: [null, 3, 'x'], addressHistory: {}, jlptStatus: 'N2', motivation: ['a'] }],
  ])('a damaged profile (%s) still gives a complete record', (_name, profile) => {
    const record = load(profile);
    expect(record.fullName).toBe(typeof (profile as { fullName?: unknown })?.fullName === 'number' ? '42' : '');
    expect(record.workHistory).toEqual([]);
    expect(record.educationHistory).toHaveLength(1);
    expect(record.educationHistory[0]).toMatchObject({ ...EMPTY_EDUCATION, _uid: 'edu_1' });
    expect(typeof record.motivation).toBe('string');
  });

  it('completes old education and work entries with their defaults', () => {
    const record = load({
      educationHistory: [{ school: 'Tashkent Lyceum', degree: 'Mechanics', gradDate: '2012/6' }],
      workHistory: [{ company: 'Yuk Trans', startDate: '2015-04-01', endDate: '2019-13', isCurrent: false }, { company: 'Now Co', endDate: '2020-01', isCurrent: true }],
    });
    expect(record.educationHistory[0]).toMatchObject({ school: 'Tashkent Lyceum', major: 'Mechanics', endDate: '2012-06', status: 'graduated', year: '2020', month: '04', endYear: 'Present' });
    expect(record.workHistory.map((w) => [w.startDate, w.endDate, w._uid])).toEqual([['2015-04', '', 'work_2'], ['', '', 'work_3']]);
  });

  it('holds long texts and markup as the text they are', () => {
    const long = 'あ'.repeat(10_000);
    const markup = '<img src=x onerror=alert(1)>';
    expect(load({ motivation: long, hobbies: markup })).toMatchObject({ motivation: long, hobbies: markup });
  });
});

describe('saving the record', () => {
  const save = (profile: Record<string, unknown>, change: (record: ResumeRecord) => ResumeRecord = (r) => r) => normalizeResumeForSave(change(load(profile)), profile);

  it('keeps the guest placeholder when the name stays empty', () => {
    expect(save({ fullName: 'Mehmon' }).fullName).toBe('Mehmon');
    expect(save({ fullName: 'Ali' }, (r) => ({ ...r, fullName: '' })).fullName).toBe('');
  });

  it('writes stay days held only in one member into all three', () => {
    expect(save({ stayDaysConfirmed: '95' })).toMatchObject({ stayDaysInIssuingCountry: '95', stayDays: '95', stayDaysConfirmed: '95' });
  });

  it('drops empty entries and editing keys and derives the summaries', () => {
    const saved = save({
      education: 'old summary',
      educationHistory: [{ school: ' ', major: '' }, { school: 'Samarkand University', major: 'Logistics' }],
      workHistory: [{ company: '', position: '', roleCategory: '' }],
      workExperience: 'ten years',
    });
    expect(saved.educationHistory).toHaveLength(1);
    expect(saved.educationHistory[0]).not.toHaveProperty('_uid');
    expect(saved.education).toBe('Samarkand University - Logistics');
    expect(saved.workHistory).toEqual([]);
    expect(saved.workExperience).toBe('');
  });

  it('an education list of one empty entry saves as empty and clears the summary', () => {
    expect(save({ education: 'X', educationHistory: [{}] })).toMatchObject({ educationHistory: [], education: '' });
    expect(save({ education: 'X', educationHistory: [{}] }, (r) => ({ ...r, education: '' })).education).toBe('X');
  });

  it.each<[string, Record<string, unknown>, string, unknown]>([
    ['replaces the current entry', { addressHistory: [{ address: 'A' }, { address: 'B', isCurrent: true }] }, 'C', [{ address: 'A', isCurrent: false }, { address: 'C', isCurrent: true }]],
    ['replaces the first entry when none is current', { addressHistory: [{ address: 'A' }, { address: 'B' }] }, 'C', [{ address: 'C', isCurrent: false }, { address: 'B', isCurrent: false }]],
    ['creates the history', {}, 'C', [{ address: 'C', isCurrent: true }]],
    ['an empty address removes the current entry', { addressHistory: [{ address: 'A' }, { address: 'B', isCurrent: true }] }, '', [{ address: 'A', isCurrent: false }]],
  ])('the address %s of the history', (_name, profile, address, expected) => {
    expect(save(profile, (r) => ({ ...r, address })).addressHistory).toEqual(expected);
  });

  it('merges into the profile and, after a removal, drops every photo', () => {
    const profile = { role: 'driver', avatar: '/api/media/a.jpg', photo: '/api/media/p.jpg', companyName: 'kept' };
    const merged = mergeResumeIntoProfile(profile, save(profile), { photoRemoved: true });
    expect(merged).toMatchObject({ role: 'driver', companyName: 'kept', resumePhoto: null, photo: null });
    expect(merged).not.toHaveProperty('avatar');
  });
});
