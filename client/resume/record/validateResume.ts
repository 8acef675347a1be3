// What is wrong with a record, for the editor to show beside the fields. Nothing here changes
// the record: what the user typed stays, and the problems are listed until they are mended.
import { isValidEmail } from '../../core/account/emailAddress';
import { isValidBirthDate } from './birthDate';
import { japanDateOf } from './japanDate';
import type { ResumeRecord } from './resumeRecord';

export type ValidationProblem =
  | 'birthDateInvalid'
  | 'emailInvalid'
  | 'phoneInvalid'
  | 'postalCodeInvalid'
  | 'periodReversed'
  | 'startInFuture'
  | 'textTooLong';

export interface ValidationIssue {
  /** The field, or the list entry as "educationHistory.0". */
  readonly field: string;
  readonly problem: ValidationProblem;
  /** For `textTooLong`: the most characters the resume form holds. */
  readonly max?: number;
}

/** The most characters each text field of the resume form holds. */
export const TEXT_LIMITS: Readonly<Partial<Record<keyof ResumeRecord, number>>> = {
  fullName: 100, furigana: 100, birthPlace: 100, nationality: 60, address: 200, addressFurigana: 200, phone: 40, email: 254,
  motivation: 1000, motivationJa: 1000, selfPR: 1000, selfPRJa: 1000, hobbies: 500, personalRequests: 500,
};

const PHONE = /^\+?[0-9０-９()（）\s-]{6,}$/;

function periodIssues(field: string, entries: readonly { startDate: string; endDate: string; isCurrent: boolean }[], thisMonth: string): ValidationIssue[] {
  return entries.flatMap((entry, index) => {
    const at = `${field}.${index}`;
    const issues: ValidationIssue[] = [];
    if (entry.startDate && entry.startDate > thisMonth) issues.push({ field: at, problem: 'startInFuture' });
    if (entry.startDate && entry.endDate && !entry.isCurrent && entry.endDate < entry.startDate) issues.push({ field: at, problem: 'periodReversed' });
    return issues;
  });
}

export function validateResume(record: ResumeRecord, nowMs: number): ValidationIssue[] {
  const issues: ValidationIssue[] = [];
  if (record.birthDate.trim() !== '' && !isValidBirthDate(record.birthDate, nowMs)) issues.push({ field: 'birthDate', problem: 'birthDateInvalid' });
  if (record.email.trim() !== '' && !isValidEmail(record.email)) issues.push({ field: 'email', problem: 'emailInvalid' });
  if (record.phone.trim() !== '' && !PHONE.test(record.phone.trim())) issues.push({ field: 'phone', problem: 'phoneInvalid' });
  const postalDigits = record.postalCode.normalize('NFKC').replace(/\D/g, '');
  if (record.residenceCountry === 'JP' && record.postalCode.trim() !== '' && postalDigits.length !== 7) issues.push({ field: 'postalCode', problem: 'postalCodeInvalid' });
  const today = japanDateOf(nowMs);
  const thisMonth = `${today.year}-${String(today.month).padStart(2, '0')}`;
  issues.push(...periodIssues('educationHistory', record.educationHistory, thisMonth), ...periodIssues('workHistory', record.workHistory, thisMonth));
  for (const [field, max] of Object.entries(TEXT_LIMITS)) {
    const value = record[field as keyof ResumeRecord];
    if (typeof value === 'string' && [...value].length > (max as number)) issues.push({ field, problem: 'textTooLong', max });
  }
  return issues;
}
