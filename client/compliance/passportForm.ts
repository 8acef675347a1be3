// The passport form's rules: whose draft it edits, what it shows, and which fields a viewer may
// not change. Consents belong to the candidate alone; the no-deposit declaration is the
// candidate's (a driver's) to make.
import { isPlainRecord } from './prohibitedFields';
import { CONSENT_FIELDS, ownerId, type Draft } from './prepExchange';

const ID_FIELDS = ['userId', 'id', 'applicantId', 'accountId', 'applicationId', 'email'];
const CANDIDATE_ROLES = ['candidate', 'driver'];

/** The candidate's id from their record, or "anon_candidate". */
export function candidateIdOf(record: Readonly<Record<string, unknown>>): string {
  for (const field of ID_FIELDS) {
    const id = ownerId(record[field]);
    if (id) return id;
  }
  return 'anon_candidate';
}

export interface FormLocks {
  readonly consents: boolean;
  readonly declaration: boolean;
}

/** Only the candidate ticks their consents; only a candidate or driver makes the declaration. */
export function formLocks(viewerRole: string | null | undefined, readOnlyConsent: boolean): FormLocks {
  const candidate = viewerRole !== null && viewerRole !== undefined && CANDIDATE_ROLES.includes(viewerRole);
  return { consents: readOnlyConsent || !candidate, declaration: viewerRole !== null && viewerRole !== undefined && !candidate };
}

/**
 * Where the form keeps the candidate's passport: the candidate's own draft. A record without an
 * id is the viewer's own only when a candidate edits it; someone else's anonymous candidate is
 * kept in the form alone, so two anonymous candidates never share one stored draft.
 */
export function draftOwnerFor(candidateId: string, viewerRole: string | null | undefined, viewerOwner: string | null): { owner: string | null; stored: boolean } {
  const id = ownerId(candidateId);
  if (id) return { owner: id, stored: true };
  const candidate = viewerRole === null || viewerRole === undefined || CANDIDATE_ROLES.includes(viewerRole);
  return candidate ? { owner: viewerOwner, stored: true } : { owner: null, stored: false };
}

/** The record, overlaid by the stored passport and the edits, with the locked fields put back. */
export function mergedPassport(record: Readonly<Record<string, unknown>>, stored: unknown, edits: Draft, locks: FormLocks): Draft {
  const storedPassport = isPlainRecord(stored) ? stored : {};
  const merged: Draft = { ...record, ...storedPassport, ...edits };
  if (locks.consents) {
    for (const field of CONSENT_FIELDS) {
      if (field in record) merged[field] = record[field];
      else delete merged[field];
    }
  }
  if (locks.declaration) {
    const value = 'confirmedNoDepositOrPenalty' in record ? record.confirmedNoDepositOrPenalty : storedPassport.confirmedNoDepositOrPenalty;
    if (value === undefined) delete merged.confirmedNoDepositOrPenalty;
    else merged.confirmedNoDepositOrPenalty = value;
  }
  return merged;
}
