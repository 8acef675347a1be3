// How the notifications screen groups, orders, colours and words the list.
import type { NotificationItem } from './notificationItem';

export const SCREEN_TABS = ['all', 'unread', 'interview', 'shoukai'] as const;
export type ScreenTab = (typeof SCREEN_TABS)[number];

const INTERVIEW_TYPES = new Set(['interview', 'accepted', 'hired', 'reviewed', 'reviewing', 'rejected']);
const INTERVIEW_KEYS = ['agency_pitch:', 'agency_consultation:', 'rso:'];
const INTERVIEW_KINDS = ['application.', 'application:', 'interview.', 'interview:', 'agency', 'rso'];

export function belongsTo(item: NotificationItem, tab: ScreenTab): boolean {
  switch (tab) {
    case 'all':
      return true;
    case 'unread':
      return !item.read;
    case 'shoukai':
      return item.type === 'shoukai_paid';
    case 'interview':
      return (
        INTERVIEW_TYPES.has(item.type) ||
        INTERVIEW_KEYS.some((prefix) => item.dedupeKey?.startsWith(prefix)) ||
        (item.type === 'personal' && INTERVIEW_KINDS.some((prefix) => item.kind?.startsWith(prefix)))
      );
  }
}

export function tabCounts(list: readonly NotificationItem[]): Record<ScreenTab, number> {
  const counts: Record<ScreenTab, number> = { all: 0, unread: 0, interview: 0, shoukai: 0 };
  for (const item of list) for (const tab of SCREEN_TABS) if (belongsTo(item, tab)) counts[tab] += 1;
  return counts;
}

/** Newest first: by the id when it is a number, else by the creation time. */
export function orderKey(item: NotificationItem): number {
  const numeric = /^\d+$/.test(item.id) ? Number(item.id) : NaN;
  return Number.isSafeInteger(numeric) ? numeric : item.ts;
}

export const newestFirst = (list: readonly NotificationItem[]): NotificationItem[] => [...list].sort((a, b) => orderKey(b) - orderKey(a));

const ACCENTS: Readonly<Record<string, string>> = {
  accepted: '#34C759',
  hired: '#34C759',
  shoukai_paid: '#34C759',
  interview: '#AF52DE',
  rejected: '#FF3B30',
};
const WARNING_KINDS = ['rejected', 'revoked', 'expired', 'suspended', 'deletion', 'missed_call'];

export function accentOf(item: NotificationItem): string {
  const fixed = ACCENTS[item.type];
  if (fixed) return fixed;
  if (item.type === 'personal') return WARNING_KINDS.some((word) => item.kind?.includes(word)) ? '#FF9500' : '#5E5CE6';
  return '#0A84FF';
}

export type WordingKey =
  | 'titleAccepted'
  | 'titleInterview'
  | 'titleReviewed'
  | 'titleRejected'
  | 'titleShoukaiPaid'
  | 'titleFallback'
  | 'msgAccepted'
  | 'msgInterview'
  | 'msgReviewed'
  | 'msgRejected'
  | 'msgShoukaiPaid'
  | 'msgEmployeeRequest';

/** A text of the item: the item's own, or a catalogue key with its values. */
export type Wording = { readonly text: string } | { readonly key: WordingKey; readonly values?: Readonly<Record<string, string>> };

const EVENT_WORDING: Readonly<Record<string, readonly [WordingKey, WordingKey]>> = {
  accepted: ['titleAccepted', 'msgAccepted'],
  hired: ['titleAccepted', 'msgAccepted'],
  interview: ['titleInterview', 'msgInterview'],
  reviewed: ['titleReviewed', 'msgReviewed'],
  reviewing: ['titleReviewed', 'msgReviewed'],
  rejected: ['titleRejected', 'msgRejected'],
  shoukai_paid: ['titleShoukaiPaid', 'msgShoukaiPaid'],
};

export function titleOf(item: NotificationItem): Wording {
  const event = EVENT_WORDING[item.type];
  if (event) return { key: event[0] };
  return item.title ? { text: item.title } : { key: 'titleFallback' };
}

export function messageOf(item: NotificationItem): Wording | null {
  const values = { company: item.company ?? '', job: item.jobTitle ?? '' };
  const event = EVENT_WORDING[item.type];
  if (event && (item.company || !item.body)) return { key: event[1], values };
  if (item.type === 'employee_request' && item.company) return { key: 'msgEmployeeRequest', values };
  return item.body ? { text: item.body } : null;
}

/** Where a click on the item leads by its dedupe key, for a role; null: no page of its own. */
export function pageFor(item: NotificationItem, role: string | null): string | null {
  const key = item.dedupeKey ?? '';
  if (key.startsWith('agency_pitch:')) return role === 'driver' ? 'verified_agencies' : role === 'agency' ? 'agency_pitches' : 'applications';
  if (key.startsWith('agency_consultation:')) return role === 'agency' ? 'agency_pool' : 'verified_agencies';
  if (key.startsWith('rso:')) return role === 'agency' ? 'agency_support_case' : 'applications';
  return null;
}
