import { describe, expect, it } from 'vitest';
import { resumeFileName } from '../fileName';

describe('resumeFileName', () => {
  it.each([
    ['Zadivu Vuvur', 'Rirekisho_Zadivu_Vuvur.pdf'],
    ['../../etc', 'Rirekisho_etc.pdf'],
    ['Иван Петров', 'Rirekisho_Иван_Петров.pdf'],
    ['山田 太郎', 'Rirekisho_山田_太郎.pdf'],
    ['राम बहादुर', 'Rirekisho_राम_बहादुर.pdf'],
    ['क्\u200Dष', 'Rirekisho_क्\u200Dष.pdf'],
    ['Nguyễn Văn An', 'Rirekisho_Nguyễn_Văn_An.pdf'],
    ['Ａｌｉ', 'Rirekisho_Ali.pdf'],
    ["O'Brien & Sons #1", "Rirekisho_O'Brien_&_Sons_#1.pdf"],
    ['ali.pdf', 'Rirekisho_ali.pdf'],
    ['a/b\\c:d*e?f"g<h>i|j', 'Rirekisho_a_b_c_d_e_f_g_h_i_j.pdf'],
    ['name\u0000\u202Egpj.exe', 'Rirekisho_name_gpj.exe.pdf'],
    ['', 'Rirekisho_resume.pdf'],
    ['...', 'Rirekisho_resume.pdf'],
    [null, 'Rirekisho_resume.pdf'],
  ])('%j gives %s', (name, expected) => {
    expect(resumeFileName(name)).toBe(expected);
  });

  it('cuts long names by letters, never splitting one', () => {
    const name = resumeFileName('Ж'.repeat(30) + '😀'.repeat(100));
    const stem = name.slice('Rirekisho_'.length, -'.pdf'.length);
    expect([...stem]).toHaveLength(60);
    expect(stem).toBe('Ж'.repeat(30) + '😀'.repeat(30));
  });
});
