// Whether a listing is still offered. The status is kept as received; this only reads it.
import { isRecord, trimmed } from './fieldText';

const INACTIVE_STATUSES = new Set(['deleted', 'trashed', 'archived', 'paused', 'hidden', 'closed', 'rejected', 'inactive']);

const isSet = (value: unknown) => value !== undefined && value !== null && value !== '' && value !== false;

export function isListingActive(source: unknown): boolean {
  if (!isRecord(source)) return false;
  if (source.isActive === false || source.deleted === true || isSet(source.deletedAt)) return false;
  return !INACTIVE_STATUSES.has(trimmed(source.status).toLowerCase());
}
