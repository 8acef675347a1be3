// Resumes the PDF tests draw: a full one (with a photo), an empty one, one at every length limit
// and one with names in all seven interface scripts.
import { solidPng } from '../../../tests/support/png';
import { EMPTY_EDUCATION, EMPTY_WORK, MAX_HISTORY_ENTRIES } from '../../record/resumeRecord';
import type { SavedResume } from '../../record/saveResume';
import { TEXT_LIMITS } from '../../record/validateResume';

export const PHOTO = solidPng(60, 80, [40, 90, 200]);

export const EMPTY_RESUME: SavedResume = {
  fullName: '', furigana: '', birthDate: '', gender: '', birthPlace: '', nationality: '', residenceCountry: 'JP', visaStatus: '',
  licenseOrigin: 'jp_license', licenseTransmission: 'MT', maxDrivenTonnage: '', gaimenStay3Months: 'no', firstLicenseIssueDate: '',
  licenseIssueDate: '', stayDaysInIssuingCountry: '', stayDays: '', stayDaysConfirmed: '', classNkPassDate: '', classNkDate: '',
  postalCode: '', address: '', addressFurigana: '', phone: '', email: '', motivation: '', motivationJa: '', selfPR: '', selfPRJa: '',
  hobbies: '', personalRequests: '', educationHistory: [], education: '', workHistory: [], workExperience: '', driverLicenses: [],
  techCertificates: [], jlptStatus: null, resumePhoto: null, addressHistory: [],
};

export const FULL_RESUME: SavedResume = {
  ...EMPTY_RESUME,
  fullName: '山田 太郎',
  furigana: 'ヤマダ タロウ',
  birthDate: '1995-04-15',
  gender: 'male',
  nationality: 'ウズベキスタン',
  visaStatus: 'ssw1_driver',
  postalCode: '160-0023',
  address: '東京都新宿区西新宿2-8-1',
  addressFurigana: 'トウキョウト シンジュクク ニシシンジュク',
  addressHistory: [{ address: '東京都新宿区西新宿2-8-1', isCurrent: true }],
  phone: '090-1234-5678',
  email: 'taro@example.jp',
  educationHistory: [{ ...EMPTY_EDUCATION, school: 'Toshkent Davlat Universiteti', major: 'Logistika', degreeLevel: 'bachelor', startDate: '2013-09', endDate: '2017-06' }],
  workHistory: [
    { ...EMPTY_WORK, company: 'Silk Road Trans', position: 'Kamaz haydovchi', startDate: '2017-08', endDate: '2019-04' },
    { ...EMPTY_WORK, company: '東京運輸株式会社', roleCategory: 'heavy_truck_10t', startDate: '2019-05', isCurrent: true },
  ],
  driverLicenses: ['lic_oogata'],
  licenseTransmission: 'AT',
  techCertificates: ['forklift'],
  jlptStatus: { level: 'N3', selfDeclared: true },
  motivationJa: '安全運転を第一に、長く貴社で働きたいと考えております。',
  selfPR: 'Men 8 yil davomida baxtsiz hodisasiz ishladim.',
  hobbies: 'サッカー、料理',
  resumePhoto: PHOTO,
};

const fill = (pattern: string, length: number): string => pattern.repeat(Math.ceil(length / pattern.length)).slice(0, length);

export const LONGEST_RESUME: SavedResume = {
  ...FULL_RESUME,
  ...Object.fromEntries(Object.entries(TEXT_LIMITS).map(([field, max]) => [field, fill('長い文章の試験。Long text ', max as number)])),
  email: `${fill('a', 240)}@example.jp`,
  addressHistory: [],
  educationHistory: Array.from({ length: MAX_HISTORY_ENTRIES }, (_, i) => ({ ...FULL_RESUME.educationHistory[0]!, school: fill('国立長名前大学', 60) + i })),
  workHistory: Array.from({ length: MAX_HISTORY_ENTRIES }, (_, i) => ({ ...FULL_RESUME.workHistory[0]!, company: fill('長い会社名株式会社', 60) + i })),
  driverLicenses: ['futsu', 'junchugata', 'chugata', 'oogata', 'kenin', 'oogata_tokushu', 'futsu_nishu', 'oogata_nishu'],
  techCertificates: ['forklift', 'tamakake', 'crane', 'excavator', 'aerial_work', 'welding', 'hazardous'],
};

/** One name per interface script, as each language writes it. */
export const SCRIPT_NAMES = {
  ja: '髙橋 花子',
  uz: 'Oʻtkir Gʻulomov',
  en: 'John Smith',
  ru: 'Иван Петров',
  zh: '张伟',
  vi: 'Nguyễn Thị Hường',
  ne: 'सुरेश श्रेष्ठ',
};

export const SCRIPTS_RESUME: SavedResume = {
  ...FULL_RESUME,
  fullName: SCRIPT_NAMES.ne,
  furigana: '',
  hobbies: Object.values(SCRIPT_NAMES).join('、'),
  personalRequests: `${SCRIPT_NAMES.vi} ${SCRIPT_NAMES.ru} ${SCRIPT_NAMES.zh}`,
  resumePhoto: 'data:image/jpeg;base64,AAAA',
};
