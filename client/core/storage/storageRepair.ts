// Self-repair of local records that other code reads as a whole: a damaged one is replaced by an
// empty value of the right shape (or removed), so no screen fails on it at the next start.
import type { LocalizedText } from '../i18n/languages';
import { isRecord } from '../records';
import { checkBlocked, readJson, type SafeStorage } from './safeStorage';

type Expected = 'record' | 'list' | 'applications';

interface RepairRow {
  readonly key: string;
  readonly expected: Expected;
  /** What a damaged value becomes: removed, or the empty value of its shape. */
  readonly repair: 'remove' | 'empty';
}

export const STORAGE_REPAIR_TABLE: readonly RepairRow[] = [
  { key: 'tenvo_auth_user', expected: 'record', repair: 'remove' },
  { key: 'tenvo_user_session', expected: 'record', repair: 'remove' },
  { key: 'tenvo_saved_accounts_v1', expected: 'list', repair: 'empty' },
  { key: 'tenvo_saved_accounts', expected: 'list', repair: 'empty' },
  { key: 'tenvo_shared_local_apps_v1', expected: 'applications', repair: 'empty' },
  { key: 'tenvo_shared_local_school_apps_v1', expected: 'applications', repair: 'empty' },
  { key: 'tenvo_published_company_jobs_v1', expected: 'list', repair: 'empty' },
  { key: 'tenvo_published_company_schools_v1', expected: 'list', repair: 'empty' },
  { key: 'tenvo_blocked_targets', expected: 'list', repair: 'empty' },
  { key: 'tenvo_blocked_targets_v1', expected: 'list', repair: 'empty' },
  { key: 'tenvo_app_interview_meta_v1', expected: 'record', repair: 'empty' },
  { key: 'tenvo_interview_meta_v1', expected: 'record', repair: 'empty' },
];

export const STORAGE_CORRUPTION_HEALED = 'STORAGE_CORRUPTION_HEALED';

/** What the scan hands to diagnostics (the service adds id, time and page). */
export interface StorageIncident {
  readonly code: string;
  readonly subsystem: 'storage';
  readonly severity: 'healed';
  readonly showBanner: boolean;
  readonly detail: string;
  readonly message: LocalizedText;
}

export interface StorageRepairDeps {
  readonly local: SafeStorage;
  /** True while local data must stay untouched (an administrator's view, a locked tab). */
  readonly blocked: () => boolean;
  readonly report: (incident: StorageIncident) => void;
  /** Tells diagnostics that the stored records are sound. */
  readonly markHealthy: () => void;
}

export interface StorageScan {
  /** Keys that held a value and were checked. */
  readonly checked: number;
  /** Keys that were replaced, cleaned or removed. */
  readonly healed: number;
}

export function corruptionHealedMessage(count: number): LocalizedText {
  return {
    ja: `破損したローカル保存データを${count}件検出し、自動修復しました。`,
    uz: `${count} ta buzilgan mahalliy saqlash yozuvi aniqlandi va avtomatik tiklandi.`,
    en: `Detected and auto-repaired ${count} corrupted local storage entry(s).`,
    ru: `Обнаружено и автоматически исправлено повреждённых записей локального хранилища: ${count}.`,
    zh: `检测到 ${count} 条损坏的本地存储数据，已自动修复。`,
    vi: `Đã phát hiện và tự động sửa ${count} mục lưu trữ cục bộ bị hỏng.`,
    ne: `${count} वटा बिग्रिएका स्थानीय भण्डारण प्रविष्टि भेटिए र स्वतः मर्मत गरियो।`,
  };
}

/** Application entries that are records, each with a text status ("submitted" when it had none). */
function cleanApplications(list: readonly unknown[]): { list: unknown[]; changed: boolean } {
  let changed = false;
  const cleaned: unknown[] = [];
  for (const entry of list) {
    if (!isRecord(entry)) {
      changed = true;
      continue;
    }
    if (typeof entry.status === 'string' && entry.status.trim()) cleaned.push(entry);
    else {
      changed = true;
      cleaned.push({ ...entry, status: 'submitted' });
    }
  }
  return { list: cleaned, changed };
}

/** The value that replaces a stored one, or undefined when it is sound; null means remove. */
function replacement(row: RepairRow, value: unknown): unknown {
  const shapeOk = row.expected === 'record' ? isRecord(value) : Array.isArray(value);
  if (!shapeOk) {
    if (row.repair === 'remove') return null;
    return row.expected === 'record' ? {} : [];
  }
  if (row.expected === 'applications') {
    const { list, changed } = cleanApplications(value as unknown[]);
    return changed ? list : undefined;
  }
  return undefined;
}

/**
 * Checks every record of the repair table. An absent or empty value is left alone. When
 * anything was repaired, one incident is reported; otherwise the storage area is marked healthy.
 * Does nothing while the tab shows another user.
 */
export function scanAndHealStorage(deps: StorageRepairDeps): StorageScan {
  if (checkBlocked(deps.blocked)) return { checked: 0, healed: 0 };
  const { local } = deps;
  let checked = 0;
  const healedKeys: string[] = [];
  for (const row of STORAGE_REPAIR_TABLE) {
    const raw = local.read(row.key);
    if (raw === null || raw.trim() === '') continue;
    checked += 1;
    const next = replacement(row, readJson(local, row.key));
    if (next === undefined) continue;
    // A replacement that cannot be stored (a full store) still must not leave the damage behind.
    if (next === null || !local.write(row.key, JSON.stringify(next))) local.remove(row.key);
    healedKeys.push(row.key);
  }
  if (healedKeys.length) {
    const count = healedKeys.length;
    try {
      deps.report({
        code: STORAGE_CORRUPTION_HEALED,
        subsystem: 'storage',
        severity: 'healed',
        showBanner: true,
        detail: `repaired: ${healedKeys.join(', ')}`.slice(0, 400),
        message: corruptionHealedMessage(count),
      });
    } catch {
      // diagnostics never break the repair
    }
  } else {
    try {
      deps.markHealthy();
    } catch {
      // as above
    }
  }
  return { checked, healed: healedKeys.length };
}
