import { useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../i18n/languages';
import { useMessagesArrival } from '../i18n/useMessages';
import { accountText } from './accountMessages';
import { deletionDateText, deletionDaysLeft, deletionTime } from './deletionGrace';
import './account.css';

export interface DeletionNoticeProps {
  /** The signed-in user; nothing shows unless it carries `deletion.deleteAt`. */
  readonly user: { readonly deletion?: unknown } | null;
  readonly lang: InterfaceLanguage;
  /** The cancel request; raises on failure. */
  readonly cancelDeletion: () => Promise<unknown>;
  /** Reads the user again once the deletion is cancelled. */
  readonly refreshUser: () => Promise<unknown>;
  readonly now?: () => number;
}

/** The profile's notice of a scheduled deletion, with its days left and a way to cancel. */
export function DeletionNotice({ user, lang, cancelDeletion, refreshUser, now = Date.now }: DeletionNoticeProps) {
  useMessagesArrival();
  const [busy, setBusy] = useState(false);
  const [failed, setFailed] = useState(false);
  const deleteAt = deletionTime(user?.deletion);
  if (deleteAt === null) return null;
  const days = deletionDaysLeft(deleteAt, now());

  async function cancel() {
    if (busy) return;
    setBusy(true);
    setFailed(false);
    try {
      await cancelDeletion();
    } catch {
      setFailed(true);
      setBusy(false);
      return;
    }
    try {
      await refreshUser();
    } catch {
      // the deletion is cancelled; the profile catches up at its next refresh
    }
    setBusy(false);
  }

  return (
    <section class="tenvo-deletion" role="alert">
      <p class="tenvo-deletion__text">{accountText(lang, 'deletionScheduled', { date: deletionDateText(deleteAt, lang) })}</p>
      <span class="tenvo-deletion__badge">{accountText(lang, 'deletionDaysLeft', { count: days })}</span>
      <button type="button" class="tenvo-deletion__cancel" disabled={busy} onClick={() => void cancel()}>
        {busy ? accountText(lang, 'cancelling') : accountText(lang, 'cancelDeletion')}
      </button>
      {failed && <p class="tenvo-deletion__error">{accountText(lang, 'cancelDeletionFailed')}</p>}
    </section>
  );
}
