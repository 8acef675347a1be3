// The candidate document passport: the editing form with its consent locks, the lane badge, the
// seven-row factual sheet, and sharing the prep draft by code or file. Opened over the profile for
// the signed-in candidate, or by an agency or company for a candidate record they hold.
import { useEffect, useMemo, useState } from 'preact/hooks';
import type { OverlayProps } from '../core/features/manifest';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { useShell } from '../core/navigation/shellContext';
import { userEmailOf, userIdOf } from '../core/session/userRecord';
import { buildDocumentPassport, type PassportRow } from './documentPassport';
import { ExchangePanel } from './ExchangePanel';
import './passport.css';
import { exchangeContext } from './exchangeRuntime';
import { LaneBadge } from './LaneBadge';
import { complianceMessages as messages } from './messages';
import { candidateIdOf, draftOwnerFor, formLocks, mergedPassport } from './passportForm';
import { DRAFT_EVENT, importPrepDraft, loadPrepDraft, prepShareBundle, savePrepDraft, type Draft } from './prepExchange';
import { isPlainRecord } from './prohibitedFields';
import { isSswToolkitEnabled } from './sswToolkit';
import { VisaPackagePanel } from './VisaPackagePanel';

export interface DocumentPassportParams {
  /** The candidate's record; the signed-in user's own profile when absent. */
  readonly candidate?: Record<string, unknown>;
  readonly readOnlyConsent?: boolean;
  /** Shown even while the skilled-worker toolkit is off. */
  readonly force?: boolean;
  readonly onChange?: (passport: Draft) => void;
  /** The job of the application or case, for the visa package's labour notice. */
  readonly job?: Record<string, unknown>;
  /** The application's or case's id, naming the saved visa package. */
  readonly fileId?: string;
}

type Key = Parameters<typeof messages.text>[1];

const VISA_OPTIONS = ['none_overseas', 'overseas_applicant', '特定技能1号', 'ssw1_driver', '留学', 'student_ginou_switch', 'gijinkoku', '永住者', '定住者', '日本人の配偶者等', 'pr_teiju_spouse', 'jp_citizen'];
/** The Japanese label and lane of each status of residence. */
const VISA_LABELS: Record<string, string> = {
  none_overseas: '海外在住・在留資格なし（レーンA）',
  overseas_applicant: '海外からの応募者（レーンA）',
  特定技能1号: '特定技能1号（レーンB）',
  ssw1_driver: '特定技能1号・運転者（レーンB）',
  留学: '留学（レーンB）',
  student_ginou_switch: '留学から特定技能へ変更（レーンB）',
  gijinkoku: '技術・人文知識・国際業務（レーンB）',
  永住者: '永住者（レーンC）',
  定住者: '定住者（レーンC）',
  日本人の配偶者等: '日本人の配偶者等（レーンC）',
  pr_teiju_spouse: '永住者・定住者・配偶者（レーンC）',
  jp_citizen: '日本国籍（レーンC）',
};
const LICENSE_CLASSES = ['none', 'class1_ordinary', 'class1_medium', 'class1_large', 'class2'];
const LICENSE_LABELS: Record<string, string> = { class1_ordinary: '普通第一種', class1_medium: '中型第一種', class1_large: '大型第一種', class2: '第二種' };
const JLPT_OPTIONS: [string, string | null][] = [
  ['NONE', null],
  ['N4', 'JLPT N4 / JFT-Basic (A2.2)'],
  ['N3', 'JLPT N3 (B1)'],
  ['N2', 'JLPT N2'],
  ['N1', 'JLPT N1'],
];
/** The listed statuses, and a status the record holds that the list does not name, as it stands. */
const visaOptions = (current: string): [string, string][] => [
  ...(current && !VISA_OPTIONS.includes(current) ? [[current, current] as [string, string]] : []),
  ...VISA_OPTIONS.map((v): [string, string] => [v, VISA_LABELS[v] ?? v]),
];
const SOURCE_KEYS: Record<PassportRow['sourceStatus'], Key> = { document_attached: 'sourceDocument', self_reported: 'sourceSelf', not_entered: 'sourceNone' };

const str = (value: unknown): string => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '');

export default function DocumentPassport({ params }: OverlayProps<DocumentPassportParams | undefined>) {
  const { lang, role, profile } = useShell();
  const own = params?.candidate === undefined;
  const record = useMemo<Record<string, unknown>>(() => {
    if (params?.candidate) return params.candidate;
    const data = isPlainRecord(profile?.profileData) ? profile.profileData : {};
    return { ...data, userId: userIdOf(profile) ?? '', email: userEmailOf(profile) ?? '' };
  }, [params?.candidate, profile]);
  const scope = role === 'guest' || role === null ? 'guest' : (userIdOf(profile) ?? 'guest');
  const viewerRole = own && role !== 'company' && role !== 'agency' ? 'driver' : role;
  const { owner, stored } = draftOwnerFor(candidateIdOf(record), viewerRole, userIdOf(profile) ?? null);
  const ctx = useMemo(() => exchangeContext(owner, scope, !stored), [owner, scope, stored]);
  const locks = formLocks(viewerRole, params?.readOnlyConsent === true);
  const [storedDraft, setStoredDraft] = useState<Draft>(() => loadPrepDraft(ctx));
  const [edits, setEdits] = useState<Draft>({});
  useEffect(() => {
    const reload = () => setStoredDraft(loadPrepDraft(ctx));
    reload();
    setEdits({});
    window.addEventListener(DRAFT_EVENT, reload);
    return () => window.removeEventListener(DRAFT_EVENT, reload);
  }, [ctx]);

  const passport = mergedPassport(record, storedDraft.candidatePassport, edits, locks);
  const sheet = buildDocumentPassport(passport);
  const t = (key: Key, values?: Record<string, string | number>) => messages.text(lang, key, values);
  if (!params?.force && !isSswToolkitEnabled() && !own) return null;

  const change = (patch: Draft) => {
    const nextEdits = { ...edits, ...patch };
    setEdits(nextEdits);
    const next = mergedPassport(record, storedDraft.candidatePassport, nextEdits, locks);
    setStoredDraft(savePrepDraft(ctx, { candidatePassport: next }));
    params?.onChange?.(next);
  };
  const field = (name: string) => str(passport[name]);
  const consent = passport.thirdPartySharingConsentGranted === true;

  return (
    <div class="tenvo-passport" data-testid="document-passport" lang={lang}>
      <header>
        <h2>{t('passportTitle')}</h2>
        <p>{t('passportSubtitle')}</p>
        <p role="note" class="tenvo-passport__warning">
          {t('myNumberWarning')}
        </p>
      </header>
      <form class="tenvo-passport__form" onSubmit={(event) => event.preventDefault()}>
        <Select label={t('visaStatus')} name="visaStatus" value={field('visaStatus') || 'none_overseas'} options={visaOptions(field('visaStatus'))} onChange={(v) => change({ visaStatus: v })} />
        <Select
          label={t('sector')}
          name="targetSector"
          value={field('targetSector') || 'truck'}
          options={[
            ['truck', t('sectorTruck')],
            ['bus', t('sectorBus')],
            ['taxi', t('sectorTaxi')],
          ]}
          onChange={(v) => change({ targetSector: v })}
        />
        <Select label={t('jlptLevel')} name="jlptLevel" value={field('jlptLevel').toUpperCase() || 'NONE'} options={JLPT_OPTIONS.map(([v, l]) => [v, l ?? t('jlptNone')])} onChange={(v) => change({ jlptLevel: v })} />
        <DateInput label={t('licenseIssueDate')} name="foreignLicenseIssueDate" value={field('foreignLicenseIssueDate')} onChange={(v) => change({ foreignLicenseIssueDate: v })} />
        <DateInput label={t('licenseExpiryDate')} name="foreignLicenseExpiryDate" value={field('foreignLicenseExpiryDate')} onChange={(v) => change({ foreignLicenseExpiryDate: v })} />
        <label>
          {t('stayDays')}
          <input type="number" min={0} step={1} name="stayDaysConfirmed" value={field('stayDaysConfirmed')} onChange={(e) => change({ stayDaysConfirmed: (e.target as HTMLInputElement).value })} />
        </label>
        <DateInput label={t('examPassDate')} name="classNkPassDate" value={field('classNkPassDate')} onChange={(v) => change({ classNkPassDate: v })} />
        <Select
          label={t('japaneseLicense')}
          name="japaneseLicenseClass"
          value={field('japaneseLicenseClass') || 'none'}
          options={LICENSE_CLASSES.map((v) => [v, LICENSE_LABELS[v] ?? t('licenseNone')])}
          onChange={(v) => change({ japaneseLicenseClass: v, hasJapaneseLicense: v !== 'none' })}
        />
        <Check label={t('trainingDone')} name="completedNewDriverTraining" checked={passport.completedNewDriverTraining === true} onChange={(v) => change({ completedNewDriverTraining: v })} />
        <Check label={t('consentLabel')} name="thirdPartySharingConsentGranted" checked={consent} disabled={locks.consents} hint={locks.consents ? t('consentLocked') : undefined} onChange={(v) => change({ thirdPartySharingConsentGranted: v })} />
        <Check label={t('declarationLabel')} name="confirmedNoDepositOrPenalty" checked={passport.confirmedNoDepositOrPenalty === true} disabled={locks.declaration} onChange={(v) => change({ confirmedNoDepositOrPenalty: v })} />
      </form>
      <LaneBadge subject={sheet.laneResult} language={lang} force />
      <PassportTable rows={sheet.items} lang={lang} />
      <p data-testid="passport-completeness">{t('completeness', { percent: sheet.completenessPercent })}</p>
      <p class="tenvo-passport__disclaimer" lang="ja">
        {sheet.disclaimerJa}
      </p>
      <ExchangePanel
        lang={lang}
        testId="passport-exchange"
        build={() => prepShareBundle(ctx, { ...storedDraft, candidatePassport: passport }, { senderName: str(record.fullName) || str(profile?.name) || str(record.email), senderRole: role ?? 'driver' })}
        importText={(text) => {
          const result = importPrepDraft(ctx, text);
          if (!result.ok) return result;
          setStoredDraft(result.draft);
          setEdits({});
          return { ok: true, message: t('imported', { name: result.senderName || 'Tenvo' }) };
        }}
      />
      {(role === 'company' || role === 'agency') && (
        <VisaPackagePanel lang={lang} candidate={passport} company={companyRecord(profile)} job={params?.job} fileId={params?.fileId ?? (own ? undefined : candidateIdOf(record))} />
      )}
    </div>
  );
}

/** The signed-in company's profile as the visa package reads it. */
function companyRecord(profile: ReturnType<typeof useShell>['profile']): Record<string, unknown> {
  const data = isPlainRecord(profile?.profileData) ? profile.profileData : {};
  return { ...data, ...(profile?.companyName ? { companyName: profile.companyName } : {}), ...(profile?.fullName ? { fullName: profile.fullName } : {}) };
}

function PassportTable({ rows, lang }: { rows: readonly PassportRow[]; lang: InterfaceLanguage }) {
  const t = (key: Key) => messages.text(lang, key);
  return (
    <table class="tenvo-passport__sheet" data-testid="passport-sheet">
      <thead>
        <tr>
          <th scope="col">{t('rowLabel')}</th>
          <th scope="col">{t('rowFact')}</th>
          <th scope="col">{t('rowRequirement')}</th>
          <th scope="col">{t('rowSource')}</th>
          <th scope="col">{t('rowStatus')}</th>
        </tr>
      </thead>
      <tbody>
        {rows.map((row) => (
          <tr key={row.id} data-row={row.id} data-status={row.status}>
            <th scope="row" lang="ja">
              {row.labelJa}
            </th>
            <td lang="ja">{row.factJa}</td>
            <td lang="ja">
              <small>{row.officialRequirement}</small>
            </td>
            <td>{t(SOURCE_KEYS[row.sourceStatus])}</td>
            <td>{t(row.status === 'READY' ? 'statusReady' : 'statusPending')}</td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}

function Select({ label, name, value, options, onChange }: { label: string; name: string; value: string; options: readonly (readonly [string, string])[]; onChange: (value: string) => void }) {
  return (
    <label>
      {label}
      <select name={name} value={value} onChange={(e) => onChange((e.target as HTMLSelectElement).value)}>
        {options.map(([v, l]) => (
          <option key={v} value={v}>
            {l}
          </option>
        ))}
      </select>
    </label>
  );
}

function DateInput({ label, name, value, onChange }: { label: string; name: string; value: string; onChange: (value: string) => void }) {
  return (
    <label>
      {label}
      <input type="date" name={name} value={value} onChange={(e) => onChange((e.target as HTMLInputElement).value)} />
    </label>
  );
}

function Check({ label, name, checked, disabled, hint, onChange }: { label: string; name: string; checked: boolean; disabled?: boolean; hint?: string | undefined; onChange: (value: boolean) => void }) {
  return (
    <label class="tenvo-passport__check">
      <input type="checkbox" name={name} checked={checked} disabled={disabled} onChange={(e) => onChange((e.target as HTMLInputElement).checked)} />
      {label}
      {hint && <small> {hint}</small>}
    </label>
  );
}
