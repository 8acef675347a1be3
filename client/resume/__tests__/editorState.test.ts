import { describe, expect, it } from 'vitest';
import { addEntry, chooseJlpt, setText, updateEntry } from '../editor/editorState';
import { resumeFromProfile } from '../record/loadResume';
import { createUidSource, MAX_HISTORY_ENTRIES } from '../record/resumeRecord';

const NOW = Date.parse('2026-06-01T03:00:00Z');
const start = (profile: Record<string, unknown> = {}) => resumeFromProfile(profile, { uid: createUidSource() });

describe('editing', () => {
  it('the reading follows the name until the user writes one, and clears with the name', () => {
    let record = setText(start(), 'fullName', 'Zadivu');
    expect(record.furigana).toBe('ザディヴ');
    record = setText(record, 'fullName', 'Zadivu Vuvur');
    expect(record.furigana).toBe('ザディヴ ヴヴル');
    record = setText(record, 'fullName', '');
    expect(record.furigana).toBe('');
    record = setText(setText(record, 'furigana', 'ザディブ'), 'fullName', 'Zadivu V');
    expect(record.furigana).toBe('ザディブ');
  });

  it('typing the written text clears its Japanese form; an emptied address clears its reading', () => {
    const record = start({ selfPR: 'a', selfPRJa: 'あ', address: 'x', addressFurigana: 'エックス' });
    expect(setText(record, 'selfPR', 'ab').selfPRJa).toBe('');
    expect(setText(record, 'address', '').addressFurigana).toBe('');
  });

  it('the same JLPT level again, or none, clears it', () => {
    const chosen = chooseJlpt(start(), 'N3', NOW);
    expect(chosen.jlptStatus).toEqual({ level: 'N3', selfDeclared: true, date: '2026-06-01' });
    expect(chooseJlpt(chosen, 'N3', NOW).jlptStatus).toBeNull();
    expect(chooseJlpt(chosen, null, NOW).jlptStatus).toBeNull();
  });

  it('a current entry has no end; lists stop growing at their limit', () => {
    let record = start({ workHistory: [{ company: 'A', startDate: '2020-01', endDate: '2021-01' }] });
    record = updateEntry(record, 'workHistory', 0, { isCurrent: true });
    expect(record.workHistory[0]).toMatchObject({ isCurrent: true, endDate: '' });
    const uid = createUidSource();
    for (let i = 0; i < 30; i++) record = addEntry(record, 'workHistory', uid);
    expect(record.workHistory).toHaveLength(MAX_HISTORY_ENTRIES);
  });
});
