// What a job card says about place, pay and hours, in the interface language. Listings arrive
// in Japanese (愛知県, 名古屋市, 名取駅, 日給¥12,000, 日勤); the card names places through the
// place tables and writes amounts and periods as the user's language does.
import { formatYen } from '../../core/i18n/formatNumber';
import type { InterfaceLanguage } from '../../core/i18n/languages';
import { localizeCity, localizeLine, localizePrefecture, localizeStation } from '../localizeJapanLocation';
import type { JobListing } from '../listings/jobListing';
import { feedText, type FeedMessageKey } from './feedMessages';

/** Languages that write the prefecture first, as Japanese addresses do. */
const PREFECTURE_FIRST: ReadonlySet<InterfaceLanguage> = new Set(['ja', 'zh']);

/** "Nagoya City, Aichi" / "愛知県 名古屋市"; "" when the listing names no place. */
export function cardPlace(job: Pick<JobListing, 'prefecture' | 'city' | 'ward'>, lang: InterfaceLanguage): string {
  const prefecture = job.prefecture ? localizePrefecture(job.prefecture, lang) : '';
  const city = [job.city, job.ward].filter(Boolean).map((part) => localizeCity(part, lang));
  if (PREFECTURE_FIRST.has(lang)) return [prefecture, ...city].filter(Boolean).join(' ');
  return [...city.reverse(), prefecture].filter(Boolean).join(', ');
}

/** "Natori Stn. · 3 min walk"; "" without a station. */
export function cardStation(job: Pick<JobListing, 'nearestStation' | 'walkTime'>, lang: InterfaceLanguage): string {
  if (!job.nearestStation) return '';
  const station = localizeStation(job.nearestStation, lang);
  return job.walkTime ? `${station} · ${feedText(lang, 'walkMinutes', { n: job.walkTime })}` : station;
}

/** The train line in the user's language ("JR Tohoku Main Line"); "" without one. */
export const cardLine = (job: Pick<JobListing, 'trainLine'>, lang: InterfaceLanguage): string => (job.trainLine ? localizeLine(job.trainLine, lang) : '');

const PERIOD: Readonly<Record<string, FeedMessageKey>> = { daily: 'perDay', hourly: 'perHour', yearly: 'perYear' };
/** Pay words a company writes before the amount, and the period each means. */
const PAY_WORDS: readonly [RegExp, FeedMessageKey][] = [
  [/^\s*(?:月給|月収|月額)\s*/u, 'perMonth'],
  [/^\s*(?:日給|日額)\s*/u, 'perDay'],
  [/^\s*時給\s*/u, 'perHour'],
  [/^\s*年収\s*/u, 'perYear'],
];
const MONTH_SUFFIX = /\s*\/\s*(?:oyiga|月)\s*$/u;

/** "¥250,000 – ¥310,000 / month", "12 000 ¥ / день"; the listing's own text when it has no amount. */
export function cardSalary(job: Pick<JobListing, 'salary' | 'salaryMin' | 'salaryMax' | 'payType'>, lang: InterfaceLanguage): string {
  const period = feedText(lang, PERIOD[job.payType] ?? 'perMonth');
  if (job.salaryMin !== null) {
    const dash = lang === 'ja' ? '〜' : ' – ';
    const amounts = job.salaryMax !== null && job.salaryMax > job.salaryMin ? `${formatYen(lang, job.salaryMin)}${dash}${formatYen(lang, job.salaryMax)}` : formatYen(lang, job.salaryMin);
    return `${amounts} / ${period}`;
  }
  const text = job.salary.trim();
  if (!text) return feedText(lang, 'notProvided');
  for (const [word, key] of PAY_WORDS) if (word.test(text)) return `${text.replace(word, '').replace(MONTH_SUFFIX, '')} / ${feedText(lang, key)}`;
  return MONTH_SUFFIX.test(text) ? `${text.replace(MONTH_SUFFIX, '')} / ${feedText(lang, 'perMonth')}` : text;
}
