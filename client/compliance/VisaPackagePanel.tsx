// The company's (or support organisation's) visa package panel under a candidate's passport: the
// six readiness answers, saving the package as a JSON file and a printable view. The candidate
// record comes from the host as the candidate recorded it; its consents are never set here.
import { useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { INTERFACE_LANGUAGES, isInterfaceLanguage } from '../core/i18n/languages';
import { complianceMessages as messages } from './messages';
import { downloadText } from './shareFile';
import { buildVisaPackageDraft, visaPackageFileName, visaPackageJson, type VisaPackage } from './visaPackage';
import { READINESS_QUESTIONS, readReadinessAnswers, type ReadinessAnswers } from './visaReadiness';
import { VisaPrintView } from './VisaPrintView';

type Key = Parameters<typeof messages.text>[1];

export interface VisaPackagePanelProps {
  readonly lang: InterfaceLanguage;
  /** The candidate's record with the consents the candidate recorded. */
  readonly candidate: Readonly<Record<string, unknown>>;
  /** The company profile (its `sswReadinessAnswers` are the starting answers). */
  readonly company: Readonly<Record<string, unknown>>;
  readonly job?: Readonly<Record<string, unknown>>;
  /** The application's or case's id, for the file name. */
  readonly fileId?: string;
}

const QUESTION_KEYS: readonly Key[] = ['visaQ1', 'visaQ2', 'visaQ3', 'visaQ4', 'visaQ5', 'visaQ6'];
const OPTION_KEYS: Readonly<Record<string, Key>> = {
  general_or_specific_truck: 'optTruck',
  passenger_bus_or_taxi: 'optPassenger',
  light_cargo_only: 'optLightCargo',
  none: 'optCertNone',
  g_mark_at_target_branch: 'optCertGmarkBranch',
  hatarakiyasui_certified: 'optCertWorkplace',
  g_mark_other_branch_only: 'optCertGmarkOther',
  hatarakiyasui_applied_pending: 'optCertPending',
  true: 'optYes',
  false: 'optNo',
  outsource_rso: 'optSupportRso',
  in_house: 'optSupportInHouse',
  outsource_gyoseishoshi: 'optFilingExpert',
  self_or_inhouse: 'optFilingSelf',
};

/** The candidate's own language when the record names one, else English. */
function candidateLanguage(candidate: Readonly<Record<string, unknown>>, fallback: InterfaceLanguage): InterfaceLanguage {
  for (const field of ['language', 'preferredLanguage', 'nativeLanguage']) {
    const value = candidate[field];
    if (isInterfaceLanguage(value)) return value;
  }
  return fallback === 'en' ? 'ja' : 'en';
}

type Status = { readonly kind: 'ok' | 'error'; readonly text: string } | null;

export function VisaPackagePanel({ lang, candidate, company, job, fileId }: VisaPackagePanelProps) {
  const t = (key: Key, values?: Record<string, string | number>) => messages.text(lang, key, values);
  const [answers, setAnswers] = useState<ReadinessAnswers>(() => readReadinessAnswers(company.sswReadinessAnswers));
  const [status, setStatus] = useState<Status>(null);
  const [printed, setPrinted] = useState<VisaPackage | null>(null);
  const [second, setSecond] = useState<InterfaceLanguage>(() => candidateLanguage(candidate, lang));

  const build = () => {
    const result = buildVisaPackageDraft({ companyData: company, candidateData: candidate, jobData: job ?? {}, wizardAnswers: answers, locale: lang });
    if (!result.ok) setStatus({ kind: 'error', text: result.errorMessage });
    return result.ok ? result : null;
  };
  const save = () => {
    const pkg = build();
    if (!pkg) return;
    const saved = downloadText(visaPackageFileName(fileId), visaPackageJson(pkg), 'application/json;charset=utf-8');
    setStatus(saved ? { kind: 'ok', text: t('visaSaved', { count: pkg.drafts.length }) } : { kind: 'error', text: t('visaSaveFailed') });
  };
  const openPrintable = () => {
    const pkg = build();
    if (pkg) {
      setStatus(null);
      setPrinted(pkg);
    }
  };

  return (
    <section class="tenvo-visa" data-testid="visa-package" aria-labelledby="tenvo-visa-title">
      <h3 id="tenvo-visa-title">{t('visaTitle')}</h3>
      <p>{t('visaIntro')}</p>
      <div class="tenvo-passport__form">
        {READINESS_QUESTIONS.map((question, index) => (
          <label key={question.field}>
            {t(QUESTION_KEYS[index] as Key)}
            <select
              name={question.field}
              value={String(answers[question.field])}
              onChange={(event) => {
                const raw = (event.target as HTMLSelectElement).value;
                const value = raw === 'true' ? true : raw === 'false' ? false : raw;
                setAnswers(readReadinessAnswers({ ...answers, [question.field]: value }));
              }}
            >
              {question.options.map((option) => (
                <option key={String(option)} value={String(option)}>
                  {t(OPTION_KEYS[String(option)] as Key)}
                </option>
              ))}
            </select>
          </label>
        ))}
        <label>
          {t('visaLanguage')}
          <select name="visaSecondLanguage" value={second} onChange={(event) => setSecond((event.target as HTMLSelectElement).value as InterfaceLanguage)}>
            {INTERFACE_LANGUAGES.map((code) => (
              <option key={code} value={code}>
                {code}
              </option>
            ))}
          </select>
        </label>
      </div>
      <div class="tenvo-visa__actions">
        <button type="button" data-testid="visa-package-save" onClick={save}>
          {t('visaSave')}
        </button>
        <button type="button" data-testid="visa-package-print" onClick={openPrintable}>
          {t('visaPrintable')}
        </button>
      </div>
      {status && (
        <p data-testid="visa-package-status" role={status.kind === 'error' ? 'alert' : 'status'} class={`tenvo-visa__status tenvo-visa__status--${status.kind}`}>
          {status.text}
        </p>
      )}
      {printed && <VisaPrintView pkg={printed} lang={lang} second={second} onClose={() => setPrinted(null)} />}
    </section>
  );
}
