// Mails the platform sends on a feature's behalf: a published job to its company, a new
// application to the company, a decision to the applicant. Nothing waits on them: a failure is
// logged and the feature goes on.
import { API_ENDPOINTS } from '../api/endpoints';
import type { RequestOptions } from '../api/pipeline';

/** Decisions the applicant hears about by mail. */
export const MAILED_APPLICATION_STATUSES = ['accepted', 'interview', 'reviewed', 'rejected'] as const;
export type MailedApplicationStatus = (typeof MAILED_APPLICATION_STATUSES)[number];

export const DEFAULT_APPLICANT_NAME = 'Haydovchi';
export const DEFAULT_CANDIDATE_NAME = 'Nomzod';
/** Names and titles are cut here: a mail subject of thousands of characters helps no one. */
export const MAIL_FIELD_LIMIT = 200;

export type NotificationMail =
  | { readonly type: 'job_published'; readonly companyEmail: string; readonly companyName: string; readonly jobTitle: string }
  | { readonly type: 'new_application'; readonly companyEmail: string; readonly applicantName: string; readonly jobTitle: string }
  | {
      readonly type: 'application_status_update';
      readonly applicantEmail: string;
      readonly applicantName: string;
      readonly companyName: string;
      readonly jobTitle: string;
      readonly status: MailedApplicationStatus;
    };

/** Trimmed, at most the limit in characters (a character is never cut in half). */
function field(value: unknown, fallback = ''): string {
  const trimmed = typeof value === 'string' ? value.trim() : '';
  if (!trimmed) return fallback;
  const chars = Array.from(trimmed);
  return chars.length > MAIL_FIELD_LIMIT ? chars.slice(0, MAIL_FIELD_LIMIT).join('').trimEnd() : trimmed;
}

const address = (value: unknown): string => (typeof value === 'string' ? value.trim() : '');

export function jobPublishedMail(input: { companyEmail: string; companyName: string; jobTitle: string }): NotificationMail {
  return { type: 'job_published', companyEmail: address(input.companyEmail), companyName: field(input.companyName), jobTitle: field(input.jobTitle) };
}

/** The chosen branch follows the title in full-width parentheses. */
export function newApplicationMail(input: { companyEmail: string; applicantName?: string | null; jobTitle: string; branchName?: string | null }): NotificationMail {
  const title = field(input.jobTitle);
  const branch = field(input.branchName);
  return {
    type: 'new_application',
    companyEmail: address(input.companyEmail),
    applicantName: field(input.applicantName, DEFAULT_APPLICANT_NAME),
    jobTitle: branch ? `${title}（${branch}）` : title,
  };
}

export const isMailedApplicationStatus = (status: unknown): status is MailedApplicationStatus =>
  typeof status === 'string' && (MAILED_APPLICATION_STATUSES as readonly string[]).includes(status);

/** Null for a status the applicant is not mailed about. */
export function applicationStatusMail(input: {
  applicantEmail: string;
  applicantName?: string | null;
  companyName: string;
  jobTitle: string;
  status: unknown;
}): NotificationMail | null {
  if (!isMailedApplicationStatus(input.status)) return null;
  return {
    type: 'application_status_update',
    applicantEmail: address(input.applicantEmail),
    applicantName: field(input.applicantName, DEFAULT_CANDIDATE_NAME),
    companyName: field(input.companyName),
    jobTitle: field(input.jobTitle),
    status: input.status,
  };
}

export interface NotifyDeps {
  readonly request: (url: string, options?: RequestOptions) => Promise<Response>;
  readonly apiBase: string;
  readonly log: (message: string, detail?: unknown) => void;
}

/** Sends the mail; answers the server's record (empty when unreadable or failed), never throws. */
export async function notifyByEmail(deps: NotifyDeps, mail: NotificationMail | null): Promise<Record<string, unknown>> {
  if (!mail) return {};
  try {
    const response = await deps.request(`${deps.apiBase}${API_ENDPOINTS.NOTIFY_COMPANY}`, { method: 'POST', body: JSON.stringify(mail) });
    let answer: unknown = null;
    try {
      const raw = await response.text();
      answer = raw ? JSON.parse(raw) : null;
    } catch {
      answer = null;
    }
    if (!response.ok) deps.log(`[notify] ${mail.type} mail refused (${response.status})`);
    return answer !== null && typeof answer === 'object' && !Array.isArray(answer) ? (answer as Record<string, unknown>) : {};
  } catch (error) {
    deps.log(`[notify] ${mail.type} mail failed:`, error instanceof Error ? error.message : String(error));
    return {};
  }
}
