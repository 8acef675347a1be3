import { describe, expect, it } from 'vitest';
import { EMPTY_EDUCATION, EMPTY_WORK } from '../../record/resumeRecord';
import type { SavedResume } from '../../record/saveResume';
import { templatesFor } from '../../catalogues/templates';
import { currentAddress, freeText, headerValues, historyRows, licenceRows, MIN_HISTORY_ROWS, MIN_LICENCE_ROWS, requestsText } from '../resumeRows';
import { cleanBlock, cleanLine } from '../textHygiene';
import { EMPTY_RESUME } from './fixtures';

const resume = (changes: Partial<SavedResume>): SavedResume => ({ ...EMPTY_RESUME, ...changes });
const filled = (rows: { year: string; month: string; text: string }[]) => rows.filter((row) => row.text !== '').map(({ year, month, text }) => [year, month, text]);
const NOW = Date.UTC(2026, 4, 1, 1, 0);

describe('history rows', () => {
  it('prints an education entry with entry and graduation rows, under a heading and over 以上', () => {
    const rows = historyRows(resume({ educationHistory: [{ ...EMPTY_EDUCATION, school: 'S', degreeLevel: 'bachelor', startDate: '2019-04', endDate: '2023-03' }] }));
    expect(filled(rows)).toEqual([
      ['', '', '学　　歴'],
      ['平成31', '4', 'S 〔4年制大学卒業（学士）〕　入学'],
      ['令和5', '3', 'S 〔4年制大学卒業（学士）〕　卒業'],
      ['', '', '以　　上'],
    ]);
    expect(rows).toHaveLength(MIN_HISTORY_ROWS);
    expect(rows[0]).toMatchObject({ align: 'center', heading: true });
    expect(rows[3]).toMatchObject({ align: 'right' });
  });

  it.each([
    ['a current job without a start', { company: 'ABC', position: 'Haydovchi', isCurrent: true }, [['', '', 'ABC（トラック・車両運転手（Haydovchi））　在職中']]],
    [
      'a current job with a start',
      { company: 'ABC', roleCategory: 'bus_driver', startDate: '2018-04', isCurrent: true },
      [['平成30', '4', 'ABC（バス運転手（路線バス・観光バス・送迎バス））　入社'], ['', '', '現在に至る']],
    ],
    [
      'a finished job',
      { company: 'ABC', position: 'фура', startDate: '2015-01', endDate: '2019-04' },
      [['平成27', '1', 'ABC（トレーラー・けん引運転手（фура））　入社'], ['平成31', '4', 'ABC　一身上の都合により退社']],
    ],
    ['a job with neither date nor company', { position: '配送' }, [['', '', '物流・運送企業（配送）']]],
    ['unreadable dates', { company: 'ABC', position: 'x', startDate: 'soon', endDate: 'later' }, [['', '', 'ABC（x）']]],
  ])('prints %s', (_, entry, expected) => {
    expect(filled(historyRows(resume({ workHistory: [{ ...EMPTY_WORK, ...entry }] })))).toEqual([['', '', '職　　歴'], ...expected, ['', '', '以　　上']]);
  });

  it('guesses the school level and marks current studies', () => {
    expect(filled(historyRows(resume({ educationHistory: [{ ...EMPTY_EDUCATION, school: 'Toshkent avtomobil kolleji', major: 'Logistika', isCurrent: true }] })))[1]).toEqual([
      '', '', 'Toshkent avtomobil kolleji 〔専門学校・カレッジ〕 （専攻: Logistika）　現在在学中',
    ]);
  });

  it('leaves a history without entries as empty rows without 以上', () => {
    const rows = historyRows(EMPTY_RESUME);
    expect(rows).toHaveLength(MIN_HISTORY_ROWS);
    expect(filled(rows)).toEqual([]);
  });
});

describe('licence rows', () => {
  it.each([
    ['a Japanese licence, AT', { driverLicenses: ['lic_oogata'], licenseTransmission: 'AT' as const }, ['大型自動車第一種免許（AT限定） 取得']],
    ['an unknown licence', { driverLicenses: ['lic_xyz'] }, ['XYZ 運転免許 取得']],
    [
      'a foreign licence to convert',
      { residenceCountry: 'UZ', licenseOrigin: 'foreign_gaimen' as const, driverLicenses: ['chugata'], licenseTransmission: 'MT' as const, maxDrivenTonnage: 'over_11t', gaimenStay3Months: 'yes' as const },
      ['外国運転免許〔ウズベキスタン〕（日本の中型一種相当・MT・実務乗務: 大型トラック相当（11t以上・10t大型ダンプ・長距離等）・発給国3ヶ月滞在要件充足・外免切替予定）'],
    ],
    ['a licence planned at a school', { licenseOrigin: 'school_planned' as const, driverLicenses: ['futsu'] }, ['普通一種免許（日本の教習所で取得希望）']],
    [
      'certificates and the JLPT level',
      { techCertificates: ['forklift', 'tech_kurendai'], jlptStatus: { level: 'N4' as const, selfDeclared: true as const } },
      ['フォークリフト運転技能講習 修了', '小型移動式クレーン運転技能講習 修了', '日本語能力試験 N4 相当（自己申告）'],
    ],
  ])('prints %s', (_, changes, expected) => {
    const rows = licenceRows(resume(changes));
    expect(rows.filter((row) => row.text !== '').map((row) => row.text)).toEqual(expected);
    expect(rows.length).toBeGreaterThanOrEqual(MIN_LICENCE_ROWS);
    expect(rows.every((row) => row.year === '' && row.month === '')).toBe(true);
  });
});

describe('texts', () => {
  const [firstMotivation] = templatesFor('motivation');
  it.each([
    ['a Japanese motivation', { motivationJa: '頑張ります。' }, '頑張ります。'],
    ['a template in Russian', { motivation: `${firstMotivation!.nativeTexts.ru} Ещё.` }, firstMotivation!.jaText],
    ['a motivation in Uzbek', { motivation: 'Men ishlashni xohlayman' }, `${firstMotivation!.jaText}\n【候補者原文】: Men ishlashni xohlayman`],
    ['nothing', {}, ''],
  ])('free text from %s', (_, changes, expected) => expect(freeText(resume(changes))).toBe(expected));

  it.each([
    ['nothing', {}, '貴社規定に従います。'],
    ['nationality and visa', { nationality: 'Vietnam', visaStatus: 'gijinkoku', personalRequests: '夜勤可' }, '【国籍】 Vietnam　【在留資格・応募区分】 技術・人文知識・国際業務\n夜勤可'],
    ['an unknown visa status', { visaStatus: 'tourist' }, '貴社規定に従います。'],
  ])('requests from %s', (_, changes, expected) => expect(requestsText(resume(changes))).toBe(expected));

  it.each([
    ['a Japanese address', { address: '東京都新宿区1-1' }, '東京都新宿区1-1'],
    ['a Latin address in Japan naming Tashkent', { address: 'Tashkent, Chilonzor 5' }, 'タシュケント（Tashkent, Chilonzor 5）'],
    ['an address abroad', { residenceCountry: 'UZ', address: 'Toshkent sh., Yunusobod' }, 'ウズベキスタン・タシュケント（Toshkent sh., Yunusobod）'],
    ['no address abroad', { residenceCountry: 'VN' }, 'ベトナム（海外在住）'],
    ['the current entry of the history', { address: 'old', addressHistory: [{ address: '大阪府', isCurrent: false }, { address: '京都府', isCurrent: true }] }, '京都府'],
  ])('address from %s', (_, changes, expected) => expect(currentAddress(resume(changes))).toBe(expected));

  it('fills the header: era dates, age, gender, the guest name and a reading', () => {
    expect(headerValues(resume({ fullName: 'Mehmon', birthDate: '1995-04-15', gender: 'female' }), NOW)).toMatchObject({
      asOf: '令和8年5月1日 現在', name: '', birth: '平成7年4月15日 生', age: '（満 31 歳）', gender: '女',
    });
    expect(headerValues(resume({ fullName: 'Anna', birthDate: 'yesterday' }), NOW)).toMatchObject({ birth: '', age: '（満    歳）', gender: '', reading: expect.stringMatching(/^[\u30A0-\u30FF]+$/) });
  });
});

describe('text hygiene', () => {
  it.each([
    ['髙橋 﨑 邉', '高橋 崎 辺', '高橋 崎 辺'],
    ['Oʻzbek ‘a’ “b” 1–2', "O'zbek 'a' \"b\" 1-2", "O'zbek 'a' \"b\" 1-2"],
    ['a\r\nb\tc', 'a  b c', 'a\nb c'],
    ['x\u202Ey\u200B\uFEFFz\u0007', 'xyz', 'xyz'],
    ['क्\u200Dष', 'क्\u200Dष', 'क्\u200Dष'],
  ])('%j', (input, line, block) => {
    expect(cleanLine(input)).toBe(line);
    expect(cleanBlock(input)).toBe(block);
  });
});
