// Resumes the PDF tests draw: a full one (with a photo), an empty one, one at every length limit
// and one with names in all seven interface scripts.
import { deflateSync } from 'node:zlib';
import { EMPTY_EDUCATION, EMPTY_WORK, MAX_HISTORY_ENTRIES } from '../../record/resumeRecord';
import type { SavedResume } from '../../record/saveResume';
import { TEXT_LIMITS } from '../../record/validateResume';

/** A PNG of one colour, as a data URL: a photo the tests can tell apart on the rendered page. */
export function solidPng(width: number, height: number, [r, g, b]: readonly [number, number, number]): string {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes: Buffer) => (bytes.reduce((c, byte) => crcTable[(c ^ byte) & 0xff]! ^ (c >>> 8), 0xffffffff) ^ 0xffffffff) >>> 0;
  const chunk = (type: string, data: Buffer) => {
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const out = Buffer.alloc(body.length + 8);
    out.writeUInt32BE(data.length, 0);
    body.copy(out, 4);
    out.writeUInt32BE(crc(body), body.length + 4);
    return out;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const line = Buffer.from([0, ...Array.from({ length: width }, () => [r, g, b]).flat()]);
  const pixels = deflateSync(Buffer.concat(Array.from({ length: height }, () => line)));
  const png = Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header), chunk('IDAT', pixels), chunk('IEND', Buffer.alloc(0))]);
  return `data:image/png;base64,${png.toString('base64')}`;
}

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
