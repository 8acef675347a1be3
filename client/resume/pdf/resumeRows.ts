// What the resume says, worked out from the saved record: the header values, the history and
// licence rows and the free texts. Everything here is plain data; the layout draws it.
import { ageOn } from '../record/birthDate';
import { japanDateOf, formatCalendarDate } from '../record/japanDate';
import { GUEST_NAME } from '../record/resumeRecord';
import type { SavedResume } from '../record/saveResume';
import { countryByCode, DEFAULT_RESIDENCE_COUNTRY } from '../catalogues/countries';
import { licenceById, normalizeLicenceList } from '../catalogues/licences';
import { normalizeCertificateList } from '../catalogues/certificates';
import { DEGREE_LEVELS, DRIVEN_TONNAGES, VISA_STATUSES, WORK_ROLES, optionById } from '../catalogues/options';
import { templatesFor, type TemplateSection } from '../catalogues/templates';
import { simpleKatakanaName } from '../simpleKatakanaName';
import { eraDateText, eraYearText, parseMonthValue } from './eraDates';
import { cleanBlock, cleanLine } from './textHygiene';

export interface TableRow {
  readonly year: string;
  readonly month: string;
  readonly text: string;
  readonly align: 'left' | 'center' | 'right';
  readonly heading?: boolean;
}

export const MIN_HISTORY_ROWS = 12;
export const MIN_LICENCE_ROWS = 6;
const JAPANESE = /[\u3040-\u30FF\u3400-\u9FFF\uF900-\uFAFF]/;

const row = (text: string, date: { year: number; month: number } | null = null, align: TableRow['align'] = 'left'): TableRow =>
  ({ year: date ? eraYearText(date) : '', month: date ? String(date.month) : '', text, align });

const containsAny = (text: string, words: readonly string[]): boolean => words.some((word) => text.includes(word));

// --- education -----------------------------------------------------------------------------

const LEVEL_GUESSES: readonly (readonly [readonly string[], string])[] = [
  [['universit', 'institut', 'университ', 'институт', 'bachelor', '大学', 'đại học'], '4年制大学（学士課程）'],
  [['kollej', 'texnikum', 'college', 'колледж', 'техникум', '専門', 'cao đẳng'], '専門学校・カレッジ'],
  [['maktab', 'litsey', 'lyceum', 'school', 'школа', 'лицей', '高校', 'thpt'], '高等学校・リツェイ'],
];

type Education = SavedResume['educationHistory'][number];
type Work = SavedResume['workHistory'][number];

function educationName(entry: Education): string {
  const school = cleanLine(entry.school).trim();
  const major = cleanLine(entry.major).trim();
  const level = optionById(DEGREE_LEVELS, entry.degreeLevel)?.ja ?? LEVEL_GUESSES.find(([words]) => containsAny(`${school} ${major}`.toLowerCase(), words))?.[1] ?? '';
  const parts = [school];
  if (level && !school.includes(level)) parts.push(`〔${level}〕`);
  if (major) parts.push(`（専攻: ${major}）`);
  const text = parts.filter((part) => part !== '').join(' ');
  return text || [school, major].filter((part) => part !== '').join('　');
}

function completion(entry: Education): string {
  const degree = optionById(DEGREE_LEVELS, entry.degreeLevel)?.ja ?? '';
  if (/卒|修了/.test(degree)) return '卒業';
  return degree ? `${degree}　卒業` : '卒業';
}

function educationRows(entry: Education): TableRow[] {
  const name = educationName(entry);
  const start = parseMonthValue(entry.startDate);
  const end = parseMonthValue(entry.endDate);
  const rows: TableRow[] = [];
  if (start) rows.push(row(`${name}　入学`, start));
  if (entry.isCurrent) rows.push(row(`${name}　現在在学中`));
  else if (end) rows.push(row(`${name}　${completion(entry)}`, end));
  else if (!start && name) rows.push(row(`${name}　${completion(entry)}`));
  return rows;
}

// --- work ----------------------------------------------------------------------------------

const ROLE_GUESSES: readonly (readonly [readonly string[], string])[] = [
  [['10 t', '10t', 'kamaz', 'man', 'howo', "og'ir", 'тяжел', 'большегруз', '大型', 'hạng nặng'], '大型トラック運転手（10t車以上）'],
  [['fura', 'tirkama', 'trailer', 'прицеп', 'фура', 'けん引', 'đầu kéo'], 'トレーラー・けん引運転手'],
  [['4 t', '5 t', '8 t', '4t', '5t', '8t', 'isuzu', "o'rta", 'средн', '中型'], '中型トラック運転手（4t〜8t）'],
  [['bus', 'avtobus', 'автобус', 'バス', 'xe buýt', 'xe khách'], 'バス運転手（旅客輸送）'],
  [['taksi', 'taxi', 'такси', 'タクシー'], 'タクシードライバー'],
  [['forklift', 'kara', 'погрузчик', 'フォークリフト', 'xe nâng'], 'フォークリフト・倉庫荷役'],
  [['haydovchi', 'driver', 'водитель', 'tài xế', 'चालक', '司机'], 'トラック・車両運転手'],
];

function roleLabel(entry: Work): string {
  const position = cleanLine(entry.position).trim();
  const role = optionById(WORK_ROLES, entry.roleCategory)?.ja ?? ROLE_GUESSES.find(([words]) => containsAny(position.toLowerCase(), words))?.[1];
  if (role) return position && !JAPANESE.test(position) ? `${role}（${position}）` : role;
  return position || 'ドライバー';
}

function workRows(entry: Work): TableRow[] {
  const company = cleanLine(entry.company).trim();
  const name = `${company || '物流・運送企業'}（${roleLabel(entry)}）`;
  const start = parseMonthValue(entry.startDate);
  const end = parseMonthValue(entry.endDate);
  const rows: TableRow[] = [];
  if (start) rows.push(row(`${name}　入社`, start));
  if (entry.isCurrent) rows.push(start ? row('現在に至る') : row(`${name}　在職中`));
  else if (end) rows.push(row(`${company || name}　一身上の都合により退社`, end));
  else if (!start) rows.push(row(name));
  return rows;
}

const blankRows = (rows: TableRow[], least: number): TableRow[] =>
  rows.length >= least ? rows : [...rows, ...Array.from({ length: least - rows.length }, () => row(''))];

export function historyRows(record: SavedResume): TableRow[] {
  const rows: TableRow[] = [];
  const education = record.educationHistory.flatMap(educationRows);
  if (education.length > 0) rows.push({ ...row('学　　歴', null, 'center'), heading: true }, ...education);
  const work = record.workHistory.flatMap(workRows);
  if (work.length > 0) rows.push({ ...row('職　　歴', null, 'center'), heading: true }, ...work);
  if (rows.length > 0) rows.push(row('以　　上', null, 'right'));
  return blankRows(rows, MIN_HISTORY_ROWS);
}

// --- licences ------------------------------------------------------------------------------

const JP_LICENCES: Readonly<Record<string, string>> = {
  futsu: '普通自動車第一種免許', junchugata: '準中型自動車免許', chugata: '中型自動車第一種免許',
  oogata: '大型自動車第一種免許', ogata: '大型自動車第一種免許',
  oogata_tokushu: '大型特殊自動車免許', ogata_tokushu: '大型特殊自動車免許', tokushu: '大型特殊自動車免許',
  kogata_tokushu: '小型特殊自動車免許', kenin: '牽引第一種免許', kenbiki: '牽引第一種免許',
  motorcycle: '普通自動二輪車免許', futsu_nirin: '普通自動二輪車免許', nirin: '普通自動二輪車免許',
  oogata_motorcycle: '大型自動二輪車免許', oogata_nirin: '大型自動二輪車免許', gentsuki: '原動機付自転車免許',
  dainishu: '第二種運転免許', futsu_nishu: '普通自動車第二種免許', futsunishu: '普通自動車第二種免許',
  junchugata_nishu: '準中型自動車第二種免許', chugata_nishu: '中型自動車第二種免許',
  oogata_nishu: '大型自動車第二種免許', oogatanishu: '大型自動車第二種免許',
  oogata_tokushu_nishu: '大型特殊自動車第二種免許', kenin_nishu: '牽引第二種免許',
};

const CERTIFICATE_NAMES: Readonly<Record<string, string>> = {
  forklift: 'フォークリフト運転技能講習', tamakake: '玉掛け技能講習', crane: '小型移動式クレーン運転技能講習',
  mobile_crane: '小型移動式クレーン運転技能講習', excavator: '車両系建設機械運転技能講習', aerial_work: '高所作業車運転技能講習',
  welding: 'ガス溶接技能講習', hazardous: '危険物取扱者', towing: '牽引自動車運転免許',
};

const residence = (record: SavedResume): string => record.residenceCountry || DEFAULT_RESIDENCE_COUNTRY;

function foreignLicenceText(record: SavedResume, id: string): string {
  const licence = licenceById(id);
  if (!licence) return id;
  const transmission = record.licenseTransmission === 'AT' ? '・AT限定' : record.licenseTransmission === 'MT' ? '・MT' : '';
  if (record.licenseOrigin === 'jp_license') return `${licence.ja}（日本の免許証保有${transmission}）`;
  if (record.licenseOrigin === 'school_planned') return `${licence.shortJa}免許（日本の教習所で取得希望）`;
  const home = residence(record) !== 'JP' ? residence(record) : (nationalityCode(record) ?? 'OTHER');
  const country = countryByCode(home)?.ja ?? countryByCode('OTHER')?.ja ?? '';
  const tonnage = optionById(DRIVEN_TONNAGES, record.maxDrivenTonnage);
  const stay = record.gaimenStay3Months === 'yes' ? '・発給国3ヶ月滞在要件充足' : '';
  return `外国運転免許〔${country}〕（日本の${licence.shortJa}相当${transmission}${tonnage ? `・実務乗務: ${tonnage.ja}` : ''}${stay}・外免切替予定）`;
}

const nationalityCode = (record: SavedResume): string | undefined => {
  const code = (record as { nationalityCode?: unknown }).nationalityCode;
  return typeof code === 'string' && code !== '' ? code.toUpperCase() : undefined;
};

export function licenceRows(record: SavedResume): TableRow[] {
  const country = residence(record);
  const foreign = record.licenseOrigin === 'foreign_gaimen' || record.licenseOrigin === 'school_planned' || (country !== 'JP' && record.licenseOrigin !== 'jp_license');
  const rows: TableRow[] = normalizeLicenceList(record.driverLicenses).map((id) => {
    if (foreign) return row(foreignLicenceText(record, id));
    const name = JP_LICENCES[id] ?? `${id.toUpperCase()} 運転免許`;
    return row(`${name}${record.licenseTransmission === 'AT' ? '（AT限定）' : ''} 取得`);
  });
  for (const id of normalizeCertificateList(record.techCertificates)) rows.push(row(`${CERTIFICATE_NAMES[id] ?? `${id.toUpperCase()} 資格`} 修了`));
  if (record.jlptStatus && /^N[1-5]$/.test(record.jlptStatus.level)) rows.push(row(`日本語能力試験 ${record.jlptStatus.level} 相当（自己申告）`));
  return blankRows(rows, MIN_LICENCE_ROWS);
}

// --- texts ---------------------------------------------------------------------------------

function japaneseText(section: TemplateSection, typedJa: string, typed: string): string {
  const templates = templatesFor(section);
  const first = templates[0]?.jaText ?? '';
  if (typedJa.trim() !== '') return typedJa;
  if (typed.trim() === '') return first;
  const chosen = templates.find((template) => Object.values(template.nativeTexts).some((text) => text.length > 0 && typed.includes(text.slice(0, 28))));
  if (chosen) return chosen.jaText;
  if (JAPANESE.test(typed)) return typed;
  return `${first}\n【候補者原文】: ${typed}`;
}

export function freeText(record: SavedResume): string {
  const parts: string[] = [];
  if (record.motivation.trim() || record.motivationJa.trim()) parts.push(japaneseText('motivation', cleanBlock(record.motivationJa), cleanBlock(record.motivation)));
  if (record.selfPR.trim() || record.selfPRJa.trim()) parts.push(japaneseText('selfPR', cleanBlock(record.selfPRJa), cleanBlock(record.selfPR)));
  return parts.join('\n\n');
}

export function requestsText(record: SavedResume): string {
  const requests = cleanBlock(record.personalRequests).trim() || '貴社規定に従います。';
  const nationality = cleanLine(record.nationality).trim();
  const visa = optionById(VISA_STATUSES, record.visaStatus)?.ja;
  const first = [nationality && `【国籍】 ${nationality}`, visa && `【在留資格・応募区分】 ${visa}`].filter(Boolean).join('　');
  return first ? `${first}\n${requests}` : requests;
}

// --- address -------------------------------------------------------------------------------

const CITIES: readonly (readonly [RegExp, string])[] = [
  [/(?<![\p{L}\p{N}])(toshkent|tashkent|ташкент)(?![\p{L}\p{N}])/iu, 'タシュケント'],
  [/(?<![\p{L}\p{N}])(shanghai|上海)(?![\p{L}\p{N}])/iu, '上海'],
];

export function currentAddress(record: SavedResume): string {
  const history = Array.isArray(record.addressHistory) ? record.addressHistory : [];
  const chosen = history.find((entry) => entry.isCurrent) ?? history[0];
  const address = cleanBlock(chosen?.address ?? record.address).trim();
  const code = residence(record);
  const city = CITIES.find(([pattern]) => pattern.test(address))?.[1];
  if (code === 'JP') {
    if (JAPANESE.test(address) || !city || address.includes(city)) return address;
    return `${city}（${address}）`;
  }
  const country = countryByCode(code)?.ja ?? countryByCode('OTHER')?.ja ?? '';
  if (address === '') return `${country}（海外在住）`;
  if (address.includes(country)) return address;
  return `${country}${city ? `・${city}` : ''}（${address}）`;
}

// --- header --------------------------------------------------------------------------------

export interface HeaderValues {
  readonly asOf: string;
  readonly name: string;
  readonly reading: string;
  readonly birth: string;
  readonly age: string;
  readonly gender: string;
  readonly postalCode: string;
  readonly address: string;
  readonly addressReading: string;
  readonly phone: string;
  readonly email: string;
}

export function headerValues(record: SavedResume, nowMs: number): HeaderValues {
  const name = cleanLine(record.fullName).trim();
  const birth = eraDateText(record.birthDate);
  const age = ageOn(record.birthDate, nowMs);
  return {
    asOf: `${eraDateText(formatCalendarDate(japanDateOf(nowMs)))} 現在`,
    name: name === GUEST_NAME ? '' : name,
    reading: cleanLine(record.furigana).trim() || simpleKatakanaName(name),
    birth: birth ? `${birth} 生` : '',
    age: `（満 ${age === null ? '  ' : age} 歳）`,
    gender: record.gender === 'male' ? '男' : record.gender === 'female' ? '女' : '',
    postalCode: cleanLine(record.postalCode).trim(),
    address: currentAddress(record),
    addressReading: cleanLine(record.addressFurigana).trim(),
    phone: cleanLine(record.phone).trim(),
    email: cleanLine(record.email).trim(),
  };
}
