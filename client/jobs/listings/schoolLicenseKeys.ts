// Course keys and canonical licence keys of a school. Second-class (二種) licences need care:
// "大型二種" is a bus licence, not a large-truck one, and a bare "二種" may mean either.
import { isRecord, trimmed } from './fieldText';
import { LICENSE_LABELS, own } from './schoolTables';

const NUMBERED_COURSE = /^course \d+$/i;

function courseKey(entry: unknown): string {
  if (typeof entry === 'string') return entry.trim();
  if (!isRecord(entry)) return '';
  const license = trimmed(entry.license);
  const name = trimmed(entry.name);
  if (license && license !== 'AT') return license;
  const key = trimmed(entry.key);
  if (key) return key;
  if (name && !NUMBERED_COURSE.test(name)) return name;
  return license || name;
}

/** One key per course entry, empty ones dropped. */
export function schoolCourseKeys(courses: unknown): string[] {
  if (!Array.isArray(courses)) return [];
  return courses.map(courseKey).filter(Boolean);
}

const JUN_CHUGATA = ['JunChugata', 'Junchugata'];

function secondClassKeys(label: string): string[] {
  if (label.includes('大型二種') || /oogata_?nishu|bus_?license|large_?nishu/i.test(label)) return ['OogataNishu'];
  if (label.includes('中型二種') || /chugata_?nishu/i.test(label)) return ['ChugataNishu'];
  if (label.includes('普通二種') || /futsu_?nishu|taxi_?license/i.test(label)) return ['FutsuNishu'];
  const unnamedClass = !label.includes('大型') && !label.includes('中型') && !label.includes('普通');
  if ((label.includes('二種') || label === 'nishu') && unnamedClass) return ['FutsuNishu', 'OogataNishu'];
  return [];
}

function tableKeys(label: string): string[] {
  const exact = own(LICENSE_LABELS, label);
  if (exact) return exact === 'JunChugata' ? JUN_CHUGATA : [exact];
  const keys: string[] = [];
  for (const [tableLabel, key] of Object.entries(LICENSE_LABELS)) {
    if (!label.includes(tableLabel)) continue;
    if (key === 'Chugata' && label.includes('準中型')) continue;
    if (key === 'Oogata' && (label.includes('二種') || label.includes('特殊'))) continue;
    if (key === 'Futsu' && label.includes('二種')) continue;
    keys.push(...(key === 'JunChugata' ? JUN_CHUGATA : [key]));
  }
  return keys;
}

/** The labels themselves followed by every canonical key they name, each once. */
export function schoolLicenseKeys(courseKeys: readonly string[], licenses: readonly string[]): string[] {
  const keys = new Set<string>();
  for (const label of [...courseKeys, ...licenses]) {
    keys.add(label);
    if (label.toLowerCase() === 'junchugata') JUN_CHUGATA.forEach((k) => keys.add(k));
    secondClassKeys(label).forEach((k) => keys.add(k));
    tableKeys(label).forEach((k) => keys.add(k));
  }
  return [...keys];
}
