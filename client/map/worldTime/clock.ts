// Local time anywhere, from the platform's time-zone data: the zone's wall clock and its actual
// offset at that instant (so summer time is right), with the hub's fixed offset only where the
// platform knows no zones. Japan is UTC+9 all year.
import type { WorldHub } from './hubs';

export interface ZoneTime {
  readonly year: number;
  readonly month: number;
  readonly day: number;
  readonly hour: number;
  readonly minute: number;
  readonly second: number;
  /** Hours ahead of UTC, to the minute. */
  readonly offsetHours: number;
}

const formatters = new Map<string, Intl.DateTimeFormat | null>();
function formatterOf(tz: string): Intl.DateTimeFormat | null {
  if (!formatters.has(tz)) {
    try {
      formatters.set(tz, new Intl.DateTimeFormat('en-US', { timeZone: tz, hourCycle: 'h23', year: 'numeric', month: 'numeric', day: 'numeric', hour: 'numeric', minute: 'numeric', second: 'numeric' }));
    } catch {
      formatters.set(tz, null);
    }
  }
  return formatters.get(tz) ?? null;
}

function shifted(date: Date, offsetHours: number): ZoneTime {
  const t = new Date(date.getTime() + offsetHours * 3_600_000);
  return { year: t.getUTCFullYear(), month: t.getUTCMonth() + 1, day: t.getUTCDate(), hour: t.getUTCHours(), minute: t.getUTCMinutes(), second: t.getUTCSeconds(), offsetHours };
}

/** The wall clock of a zone at an instant; `fallbackOffset` when the zone is unknown here. */
export function zoneTime(date: Date, tz: string, fallbackOffset: number): ZoneTime {
  const format = formatterOf(tz);
  if (!format || Number.isNaN(date.getTime())) return shifted(date, fallbackOffset);
  const parts = Object.fromEntries(format.formatToParts(date).map((p) => [p.type, Number(p.value)]));
  const hour = parts.hour === 24 ? 0 : (parts.hour ?? 0);
  const asUtc = Date.UTC(parts.year ?? 1970, (parts.month ?? 1) - 1, parts.day ?? 1, hour, parts.minute ?? 0, parts.second ?? 0);
  const instant = Math.floor(date.getTime() / 1000) * 1000;
  const offsetHours = Math.round((asUtc - instant) / 60_000) / 60;
  return { year: parts.year ?? 1970, month: parts.month ?? 1, day: parts.day ?? 1, hour, minute: parts.minute ?? 0, second: parts.second ?? 0, offsetHours };
}

export const JAPAN_TZ = 'Asia/Tokyo';
export const JAPAN_OFFSET = 9;
export const japanTime = (date: Date): ZoneTime => zoneTime(date, JAPAN_TZ, JAPAN_OFFSET);

const pad = (n: number) => String(n).padStart(2, '0');
const hoursMinutes = (offset: number) => {
  const total = Math.round(Math.abs(offset) * 60);
  return { h: Math.floor(total / 60), m: total % 60 };
};

/** UTC+9, UTC+5:45, UTC-3:30, UTC±0. */
export function formatUtcBadge(offset: number): string {
  if (Math.round(offset * 60) === 0) return 'UTC±0';
  const { h, m } = hoursMinutes(offset);
  return `UTC${offset < 0 ? '-' : '+'}${h}${m ? `:${pad(m)}` : ''}`;
}

/** JST (0h), JST-4h, JST-3h15m, JST+1h. */
export function formatJstDiff(diff: number): string {
  if (Math.round(diff * 60) === 0) return 'JST (0h)';
  const { h, m } = hoursMinutes(diff);
  return `JST${diff < 0 ? '-' : '+'}${h}h${m ? `${m}m` : ''}`;
}

export type ClockText = (key: 'sameAsJapan' | 'behindJapan' | 'aheadOfJapan' | 'spanHours' | 'spanHoursMinutes', values?: Record<string, string | number>) => string;

/** "5 hours behind Japan (JST -5h)" and the like, in the language `text` speaks. */
export function describeJstDiff(diff: number, text: ClockText): string {
  if (Math.round(diff * 60) === 0) return text('sameAsJapan');
  const { h, m } = hoursMinutes(diff);
  const span = m ? text('spanHoursMinutes', { h, m }) : text('spanHours', { h });
  const short = m ? `${h}:${pad(m)}` : `${h}h`;
  return text(diff < 0 ? 'behindJapan' : 'aheadOfJapan', { span, short });
}

export interface LocalClock {
  readonly timeHm: string;
  readonly hourNum: number;
  readonly minuteNum: number;
  readonly secondNum: number;
  readonly year: number;
  readonly month: number;
  readonly day: number;
  readonly isDaytime: boolean;
  readonly isWorkWindow: boolean;
  readonly skyIcon: '☀️' | '🌙';
  readonly offsetHours: number;
  readonly diffFromJst: number;
  readonly utcBadge: string;
  readonly diffLabel: string;
}

export function localClock(hub: Pick<WorldHub, 'tz' | 'utcOffsetHours'>, date: Date): LocalClock {
  const local = zoneTime(date, hub.tz, hub.utcOffsetHours);
  const diffFromJst = Math.round((local.offsetHours - japanTime(date).offsetHours) * 60) / 60;
  const isDaytime = local.hour >= 6 && local.hour < 19;
  return {
    timeHm: `${pad(local.hour)}:${pad(local.minute)}`,
    hourNum: local.hour,
    minuteNum: local.minute,
    secondNum: local.second,
    year: local.year,
    month: local.month,
    day: local.day,
    isDaytime,
    isWorkWindow: local.hour >= 8 && local.hour < 18,
    skyIcon: isDaytime ? '☀️' : '🌙',
    offsetHours: local.offsetHours,
    diffFromJst,
    utcBadge: formatUtcBadge(local.offsetHours),
    diffLabel: formatJstDiff(diffFromJst),
  };
}

export type Suitability = 'optimal' | 'caution' | 'night';

export interface InterviewTime {
  readonly localDate: string;
  readonly weekday: string;
  readonly timeRange: string;
  readonly dateDiffers: boolean;
  readonly suitability: Suitability;
}

/**
 * A Japan-time interview slot in the candidate's time: "2026-12-14" (or "12/14", "14" — missing
 * parts come from today in Japan) and "14:00 ~ 14:30". An end before the start is the next day.
 */
export function interviewTimeForCandidate(dateText: string, range: string, hub: Pick<WorldHub, 'tz' | 'utcOffsetHours'>, lang: string, now: Date): InterviewTime {
  const today = japanTime(now);
  const nums = (dateText.match(/\d+/g) ?? []).map(Number);
  const [year, month, day] = nums.length >= 3 ? nums : nums.length === 2 ? [today.year, nums[0]!, nums[1]!] : nums.length === 1 ? [today.year, today.month, nums[0]!] : [today.year, today.month, today.day];
  const times = [...(range.match(/(\d{1,2}):(\d{2})/g) ?? ['14:00', '14:30'])].slice(0, 2).map((t) => t.split(':').map(Number) as [number, number]);
  // Japan time is UTC+9: the instant is the Japan wall clock less nine hours.
  const instant = (h: number, m: number, extraDays = 0) => new Date(Date.UTC(year!, month! - 1, day! + extraDays, h - JAPAN_OFFSET, m));
  const [sh, sm] = times[0]!;
  const start = instant(sh, sm);
  const end = times[1] ? instant(times[1][0], times[1][1], times[1][0] * 60 + times[1][1] < sh * 60 + sm ? 1 : 0) : null;
  const ls = zoneTime(start, hub.tz, hub.utcOffsetHours);
  const le = end ? zoneTime(end, hub.tz, hub.utcOffsetHours) : null;
  const hm = (z: ZoneTime) => `${pad(z.hour)}:${pad(z.minute)}`;
  const locale = lang === 'ja' || lang === 'uz' ? lang : 'en';
  const weekday = new Intl.DateTimeFormat(locale, { weekday: 'short', timeZone: 'UTC' }).format(new Date(Date.UTC(ls.year, ls.month - 1, ls.day)));
  const h = ls.hour + ls.minute / 60;
  const e = sh + sm / 60;
  const day1 = (x: number) => x >= 8.5 && x <= 18.5;
  const suitability: Suitability = day1(h) && day1(e) ? 'optimal' : day1(h) || (h >= 6.5 && h < 8.5) || (h > 18.5 && h <= 21) ? 'caution' : 'night';
  return {
    localDate: `${ls.year}-${pad(ls.month)}-${pad(ls.day)}`,
    weekday,
    timeRange: le ? `${hm(ls)} ~ ${hm(le)}` : hm(ls),
    dateDiffers: ls.year !== year || ls.month !== month || ls.day !== day,
    suitability,
  };
}
