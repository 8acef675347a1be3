// How complete a driver's profile is before applying: five checks over the profile data.
import { isRecord } from '../core/records';
import { GUEST_NAME } from './record/resumeRecord';

export type CompletenessCheck = 'fullName' | 'birthDate' | 'phone' | 'address' | 'education';

export interface ProfileCompleteness {
  readonly percent: number;
  readonly missing: readonly CompletenessCheck[];
  readonly complete: boolean;
}

const filled = (value: unknown): boolean => typeof value === 'string' && value.trim() !== '';
const nonEmptyList = (value: unknown): boolean => Array.isArray(value) && value.length > 0;

const CHECKS: readonly (readonly [CompletenessCheck, (profile: Readonly<Record<string, unknown>>) => boolean])[] = [
  ['fullName', (p) => filled(p.fullName) && String(p.fullName).trim() !== GUEST_NAME],
  ['birthDate', (p) => filled(p.birthDate)],
  ['phone', (p) => filled(p.phone) || filled(p.companyPhone)],
  ['address', (p) => filled(p.address) || filled(p.prefecture) || filled(p.companyAddress) || filled(p.companyPrefecture) || nonEmptyList(p.addressHistory)],
  ['education', (p) => filled(p.education) || nonEmptyList(p.educationHistory)],
];

export function profileCompleteness(input: unknown): ProfileCompleteness {
  const profile = isRecord(input) ? input : {};
  const missing = CHECKS.filter(([, passes]) => !passes(profile)).map(([name]) => name);
  return { percent: Math.round(((CHECKS.length - missing.length) / CHECKS.length) * 100), missing, complete: missing.length === 0 };
}
