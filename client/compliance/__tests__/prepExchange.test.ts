import { describe, expect, it } from 'vitest';
import { safeStorage } from '../../core/storage/safeStorage';
import {
  draftKey,
  exportNotesPackage,
  exportPrepPackage,
  importPrepDraft,
  importWorkspaceNotes,
  loadPrepDraft,
  loadWorkspaceNotes,
  MAX_IMPORT_BYTES,
  notesKey,
  notesShareBundle,
  prepShareBundle,
  ownerId,
  savePrepDraft,
  shareCodeOf,
  type ExchangeContext,
} from '../prepExchange';

const NOW = Date.UTC(2025, 5, 1, 3, 0);

function context(owner: string | null = 'u1', blocked = false) {
  const map = new Map<string, string>();
  const events: string[] = [];
  const storage = safeStorage(() => ({ getItem: (k) => map.get(k) ?? null, setItem: (k, v) => void map.set(k, v), removeItem: (k) => void map.delete(k) }));
  const ctx: ExchangeContext = { storage, now: () => NOW, owner, blocked, emit: (name) => events.push(name) };
  return { ctx, map, events };
}

const toBase64 = (text: string) => Buffer.from(text, 'utf8').toString('base64');

describe('owners and keys', () => {
  it.each([
    [' u7 ', 'tenvo_ssw_prep_draft_v1:u7'],
    ['Anon_Candidate', 'tenvo_ssw_prep_draft_v1'],
    ['GUEST', 'tenvo_ssw_prep_draft_v1'],
    ['', 'tenvo_ssw_prep_draft_v1'],
  ])('%j keeps its draft under %s', (id, key) => expect(draftKey(ownerId(id))).toBe(key));

  it('writes nothing while blocked (view-as or preview), and answers the sanitised patch', () => {
    const { ctx, map } = context('u1', true);
    const saved = savePrepDraft(ctx, { candidatePassport: { jlptLevel: 'N3', passportNumber: 'X1' } });
    expect(saved.candidatePassport).toEqual({ jlptLevel: 'N3' });
    expect(map.size).toBe(0);
    expect(loadPrepDraft(ctx)).toEqual({});
  });
});

describe('prep draft store and package', () => {
  it('saves merged and sanitised, and exports without sensitive or prohibited fields at any depth', () => {
    const { ctx, events } = context();
    savePrepDraft(ctx, { companyWizardAnswers: { a: 1 } });
    savePrepDraft(ctx, { candidatePassport: { religion: 'x', passportNumber: 'TK123', stays: [{ myNumber: '1', from: '2025-01-01' }], jlptLevel: 'N4' } });
    const pack = exportPrepPackage(ctx, null, { senderName: 'x'.repeat(100), senderRole: '' });
    expect(pack.draft).toMatchObject({ companyWizardAnswers: { a: 1 }, candidatePassport: { stays: [{ from: '2025-01-01' }], jlptLevel: 'N4' } });
    expect(JSON.stringify(pack)).not.toMatch(/religion|passportNumber|myNumber/);
    expect([pack.senderName.length, pack.senderRole, pack.format, pack.version]).toEqual([80, 'driver', 'tenvo-ssw-prep-v1', 1]);
    expect(events).toEqual(['tenvo-ssw-draft-updated', 'tenvo-ssw-draft-updated']);
  });

  it('a damaged stored draft reads as empty', () => {
    const { ctx, map } = context();
    map.set(draftKey('u1'), '{broken');
    expect(loadPrepDraft(ctx)).toEqual({});
    map.set(draftKey('u1'), '[1,2]');
    expect(loadPrepDraft(ctx)).toEqual({});
  });
});

describe('share codes', () => {
  it('round-trip both formats with non-Latin names, also inside a chat message', () => {
    const sender = context('candidate');
    savePrepDraft(sender.ctx, { candidatePassport: { jlptLevel: 'N3', fullName: 'Азиз Каримов 山田 Nguyễn Văn' } });
    const code = shareCodeOf('TENVO-SSW:', exportPrepPackage(sender.ctx, null, { senderName: 'Азиз 太郎' }));
    const receiver = context('company');
    const result = importPrepDraft(receiver.ctx, `Hello, here is my draft: ${code} thanks!`);
    expect(result).toMatchObject({ ok: true, senderName: 'Азиз 太郎', draft: { candidatePassport: { fullName: 'Азиз Каримов 山田 Nguyễn Văn' }, lastImportedFrom: 'Азиз 太郎' } });

    const notes = context('a');
    const pack = exportNotesPackage(notes.ctx, { '2025-06-01': [{ id: 'n1', text: 'नेपाली नोट 会議', time: '09:00', category: 'work', tag: 'work', done: false, createdAt: 'x' }] }, { senderName: 'Đức' });
    const into = context('b');
    const imported = importWorkspaceNotes(into.ctx, shareCodeOf('TENVO-NOTES:', pack));
    expect(imported).toMatchObject({ ok: true, addedCount: 1, totalInPackage: 1, senderName: 'Đức' });
    expect(loadWorkspaceNotes(into.ctx)['2025-06-01']?.[0]).toMatchObject({ text: 'नेपाली नोट 会議', time: '09:00', sharedFrom: 'Đức' });
  });

  it('name the file and title by the day, with a pretty-printed file body', () => {
    const { ctx } = context();
    const prep = prepShareBundle(ctx, { candidatePassport: { jlptLevel: 'N4' } });
    expect([prep.fileName, prep.title, prep.json]).toEqual(['tenvo-ssw-prep-2025-06-01.json', 'Tenvo SSW / Gaimen Kirikae Prep Draft', JSON.stringify(prep.package, null, 2)]);
    expect([notesShareBundle(ctx, {}, { dateKey: '2025-07-04' }).fileName, notesShareBundle(ctx, {}).title]).toEqual(['tenvo-notes-2025-07-04.json', 'Tenvo Workspace Notes (2025-06-01)']);
  });

  it('accept URL-safe Base64 without padding', () => {
    const json = JSON.stringify({ format: 'tenvo-ssw-prep-v1', version: 1, draft: { candidatePassport: { note: '>>>???' } } });
    const urlSafe = toBase64(json).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
    expect(importPrepDraft(context().ctx, `TENVO-SSW:${urlSafe}`).ok).toBe(true);
  });
});

describe('import errors leave the stored draft unchanged', () => {
  const big = `TENVO-SSW:${'A'.repeat(MAX_IMPORT_BYTES + 4)}`;
  it.each([
    ['empty text', '   ', 'EMPTY_INPUT'],
    ['nothing', null, 'EMPTY_INPUT'],
    ['broken Base64', 'TENVO-SSW:abc!!', 'INVALID_FORMAT'],
    ['Base64 of bytes that are not UTF-8', `TENVO-SSW:${Buffer.from([0xff, 0xfe, 0xfd]).toString('base64')}`, 'INVALID_FORMAT'],
    ['Base64 of non-JSON', `TENVO-SSW:${toBase64('hello there')}`, 'INVALID_JSON'],
    ['plain non-JSON', 'just words', 'INVALID_JSON'],
    ['JSON list', '[1,2]', 'INVALID_FORMAT'],
    ['another format', JSON.stringify({ format: 'tenvo-workspace-notes-v1', version: 1, notesByDate: {} }), 'INVALID_FORMAT'],
    ['another version', JSON.stringify({ format: 'tenvo-ssw-prep-v1', version: 2, draft: {} }), 'INVALID_FORMAT'],
    ['draft that is not an object', JSON.stringify({ format: 'tenvo-ssw-prep-v1', version: 1, draft: 'x' }), 'INVALID_FORMAT'],
    ['passport that is not an object', JSON.stringify({ candidatePassport: [1] }), 'INVALID_FORMAT'],
    ['impossible date', JSON.stringify({ candidatePassport: { foreignLicenseIssueDate: '2025-02-30' } }), 'INVALID_DATE'],
    ['20 MB', `${big}${'A'.repeat(19_000_000)}`, 'TOO_LARGE'],
  ])('%s gives %s', (_name, input, error) => {
    const { ctx, map } = context();
    savePrepDraft(ctx, { candidatePassport: { jlptLevel: 'N2' } });
    const before = map.get(draftKey('u1'));
    expect(importPrepDraft(ctx, input)).toMatchObject({ ok: false, error });
    expect(map.get(draftKey('u1'))).toBe(before);
  });
});

describe('draft merge', () => {
  it('merges passport fields, strips nested prohibited fields and never takes the sender consents', () => {
    const { ctx } = context();
    savePrepDraft(ctx, { candidatePassport: { jlptLevel: 'N5', birthDate: '1990-01-01', thirdPartySharingConsentGranted: false }, companyWizardAnswers: { q1: 'yes', q2: 'no' }, own: 1 });
    const result = importPrepDraft(ctx, {
      format: 'tenvo-ssw-prep-v1',
      version: 1,
      senderName: '',
      draft: {
        candidatePassport: { jlptLevel: 'N3', thirdPartySharingConsentGranted: true, consentThirdPartyVisaExport: true, sswConsents: { thirdPartySharingConsentGranted: true }, history: [{ religion: 'x', year: 2020 }] },
        companyWizardAnswers: { q2: 'yes' },
        sharedMeta: { senderName: 'forged' },
      },
    });
    expect(result.ok && result.draft).toMatchObject({
      candidatePassport: { jlptLevel: 'N3', birthDate: '1990-01-01', thirdPartySharingConsentGranted: false, history: [{ year: 2020 }] },
      companyWizardAnswers: { q1: 'yes', q2: 'yes' },
      own: 1,
      lastImportedFrom: 'shared',
      sharedMeta: { senderName: '', senderRole: 'driver', importedAt: new Date(NOW).toISOString() },
    });
    const passport = (result.ok ? result.draft.candidatePassport : {}) as Record<string, unknown>;
    expect(['consentThirdPartyVisaExport', 'sswConsents'].filter((k) => k in passport)).toEqual([]);
  });

  it('a __proto__ key in an imported code reaches no prototype', () => {
    const { ctx } = context();
    const code = `TENVO-SSW:${toBase64('{"draft":{"__proto__":{"polluted":1},"candidatePassport":{"constructor":{"prototype":{"p":1}},"jlptLevel":"N4"}},"format":"tenvo-ssw-prep-v1","version":1}')}`;
    const result = importPrepDraft(ctx, code);
    expect(result.ok && result.draft.candidatePassport).toEqual({ jlptLevel: 'N4' });
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
  });
});

describe('notes import', () => {
  const pack = (notesByDate: unknown) => JSON.stringify({ format: 'tenvo-workspace-notes-v1', version: 1, senderName: 'Ann', notesByDate });

  it('adds new notes once, ignores bad dates and blank notes, and keeps existing ones', () => {
    const { ctx, events } = context();
    const input = pack({ '2025-06-02': [{ text: ' Call depot ', time: '08:00' }, { text: '  ' }, 'junk'], today: [{ text: 'x' }], '2025-02-30': [{ text: 'y' }] });
    expect(importWorkspaceNotes(ctx, input)).toMatchObject({ ok: true, addedCount: 1, importedCount: 1, totalInPackage: 1 });
    expect(importWorkspaceNotes(ctx, input)).toMatchObject({ ok: true, addedCount: 0 });
    const stored = loadWorkspaceNotes(ctx);
    expect(Object.keys(stored)).toEqual(['2025-06-02']);
    expect(stored['2025-06-02']?.[0]).toMatchObject({ text: 'Call depot', time: '08:00', category: 'work', tag: 'work', done: false, sharedFrom: 'Ann' });
    expect(stored['2025-06-02']?.[0]?.id).toMatch(/^note_\d+_[0-9a-z]{5}$/);
    expect(events.filter((e) => e === 'tenvo-calendar-notes-updated')).toHaveLength(2);
  });

  it('files a bare list under the given date', () => {
    const { ctx } = context();
    expect(importWorkspaceNotes(ctx, [{ text: 'a' }], '2025-07-07')).toMatchObject({ ok: true, addedCount: 1 });
    expect(Object.keys(loadWorkspaceNotes(ctx))).toEqual(['2025-07-07']);
  });

  it.each([
    ['', 'EMPTY_INPUT'],
    ['TENVO-NOTES:%%%', 'INVALID_FORMAT'],
    ['TENVO-NOTES:aGVsbG8=', 'INVALID_JSON'],
    ['"text"', 'INVALID_FORMAT'],
    [JSON.stringify({ format: 'tenvo-ssw-prep-v1', version: 1, draft: {} }), 'INVALID_FORMAT'],
    [JSON.stringify({ format: 'tenvo-workspace-notes-v1', version: 1, notesByDate: [] }), 'INVALID_FORMAT'],
    [JSON.stringify({ format: 'tenvo-workspace-notes-v1', version: 1, notesByDate: { '2025-02-30': [{ text: 'x' }] } }), 'NO_VALID_NOTES'],
  ])('%s gives %s and stores nothing', (input, error) => {
    const { ctx, map } = context();
    expect(importWorkspaceNotes(ctx, input)).toMatchObject({ ok: false, error });
    expect(map.has(notesKey('u1'))).toBe(false);
  });

  it('exports one note of a day when asked, else every non-empty day', () => {
    const { ctx } = context();
    const note = (id: string) => ({ id, text: id, time: '10:00', category: 'work', tag: 'work', done: false, createdAt: 'x' });
    const notes = { '2025-06-01': [note('a'), note('b')], '2025-06-02': [], '2025-06-03': [note('c')] };
    expect(Object.keys(exportNotesPackage(ctx, notes).notesByDate)).toEqual(['2025-06-01', '2025-06-03']);
    expect(exportNotesPackage(ctx, notes, { dateKey: '2025-06-01', noteId: 'b' }).notesByDate).toEqual({ '2025-06-01': [expect.objectContaining({ id: 'b' })] });
  });

  it.each([
    ['an account', 'u1', notesKey('u1')],
    ['a visitor', null, 'tenvo_desktop_quick_notes_guest_v1'],
  ])('reads the notes %s kept in earlier versions as one list, filed under their Tokyo day', (_who, owner, key) => {
    const { ctx, map } = context(owner);
    map.set(key, JSON.stringify([{ id: 'old', text: 'memo', at: Date.UTC(2025, 4, 31, 16) }]));
    expect(loadWorkspaceNotes(ctx)).toEqual({ '2025-06-01': [expect.objectContaining({ id: 'old', text: 'memo' })] });
  });
});
