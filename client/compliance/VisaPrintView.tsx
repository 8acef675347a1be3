// The visa package as a print-ready page over the screen: section headings in the company's and
// the candidate's languages, the form drafts as they will be filed (in Japanese), and a Print
// button. Only this page reaches the paper (see visa.css).
import { useEffect, useRef, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { complianceMessages as messages } from './messages';
import './visa.css';
import type { Collector, VisaPackage } from './visaPackage';

type Key = Parameters<typeof messages.text>[1];

const COLLECTOR_KEYS: Readonly<Record<Collector, Key>> = {
  candidate: 'collectorCandidate',
  candidate_and_company: 'collectorBoth',
  company_and_candidate: 'collectorBoth',
  company_direct_only_not_stored_in_tenvo: 'collectorCompanyDirect',
};

/** The text of each readiness badge, highlight and step. */
const READINESS_KEYS: Readonly<Record<string, Key>> = {
  LANE_C_ALWAYS_AVAILABLE: 'readyLaneC',
  LIGHT_CARGO_ONLY_SSW_EXCLUSION: 'readyLightCargo',
  DISQUALIFICATION_1YR_LAYOFF_OR_MISSING_WARNING: 'readyDisqualified',
  GMARK_BRANCH_READY_NO_NEW_CERT_NEEDED: 'readyGmark',
  HATARAKIYASUI_COMPANY_READY: 'readyWorkplace',
  OBTAIN_HATARAKIYASUI_OR_TARGET_BRANCH_GMARK: 'stepCertOther',
  WAIT_FOR_HATARAKIYASUI_CERTIFICATE_ISSUANCE: 'stepCertWait',
  APPLY_CLASSNK_HATARAKIYASUI_CERTIFICATION: 'stepCertApply',
  MLIT_COUNCIL_ALREADY_MEMBER: 'readyCouncil',
  JOIN_MLIT_SSW_COUNCIL_FREE_ONLINE: 'stepCouncil',
  GENERATE_FREE_SELF_SERVICE_15_FORMS_IN_TENVO: 'stepForms',
  DELEGATE_10_SUPPORT_DUTIES_TO_COUNCIL_RSO: 'stepSupportRso',
  APPOINT_INDEPENDENT_INHOUSE_SUPPORT_OFFICER: 'stepSupportInHouse',
  EXPORT_FREE_VISA_PACKAGE_TO_GYOSEISHOSHI: 'stepFilingExpert',
  FILE_DIRECTLY_VIA_ISA_ONLINE_SYSTEM: 'stepFilingSelf',
  SSW_READY_NOW: 'badgeReadyNow',
  FAST_TRACK_1_MONTH_COUNCIL_ONLY: 'badgeFastTrack',
  SSW_ELIGIBLE_WITH_CERT_AND_COUNCIL: 'badgeEligible',
  LANE_C_ONLY: 'badgeLaneC',
};

/** Loads a language's texts and draws again once they are here. */
function useLanguageLoaded(lang: InterfaceLanguage): void {
  const [, setLoaded] = useState(0);
  useEffect(() => {
    let live = true;
    // The table may have arrived between the first drawing and this effect: draw again either way.
    messages
      .load(lang)
      .then(() => live && setLoaded((n) => n + 1))
      .catch(() => undefined);
    return () => {
      live = false;
    };
  }, [lang]);
}

/** The Japanese names of the drafts' fields, as the printed forms label them. */
const FIELD_LABELS_JA: Readonly<Record<string, string>> = {
  employerName: '雇用主',
  candidateName: '候補者氏名',
  contractTerm: '契約期間',
  renewalLimit: '更新上限',
  hasLimit: '上限の有無',
  maxContractYears: '通算契約年数の上限',
  text: '内容',
  initialWorkplace: '雇入れ直後の就業場所',
  workplaceScopeOfChange: '就業場所の変更の範囲',
  initialDuties: '雇入れ直後の業務',
  dutiesScopeOfChange: '業務の変更の範囲',
  schedule: '労働日・労働時間',
  daysPerWeek: '週所定労働日数',
  daysPerYear: '年間所定労働日数',
  hoursPerWeek: '週所定労働時間',
  restRuleJa: '休息期間',
  baseSalaryYen: '基本給（月額・円）',
  fixedOvertime: '固定残業代',
  included: '有無',
  hours: '時間',
  yen: '金額（円）',
  textJa: '内容',
  socialInsurance: '社会保険',
  passiveSmokingMeasure: '受動喫煙防止措置',
  mandatoryClauses: '必須条項',
  temporaryHomeLeaveAllowed: '一時帰国休暇の取得',
  returnTravelCostJa: '帰国旅費',
  organizationName: '所属機関名',
  representativeName: '代表者名',
  address: '所在地',
  corporateNumber: '法人番号',
  sector: '分野',
  oathItems: '誓約事項',
  directFullTimeEmployment: '直接・フルタイム雇用',
  noWorkerDispatch: '労働者派遣なし',
  mlitPermitType: '事業許可の種類',
  workplaceCertification: '職場認証',
  councilMembershipNumber: '協議会構成員番号',
  newDriverTrainingAndAptitudeTestCommitted: '初任運転者研修・適性診断の実施',
  japaneseLevelException: '日本語要件の特例',
  applies: '該当',
  learningPlan15_16Approved: '日本語学習プラン（第15-16号）',
  japaneseSupporterOnboard: '日本語サポーターの同乗',
  remoteIslandBusException: '離島・半島バスの特例',
  maxStayMonths: '在留期間の上限（月）',
  countsTowardSsw5YearCap: '特定技能通算5年に算入',
  primaryObjectiveJa: '主たる目的',
  ancillaryWorkJa: '準備期間中の付随業務',
  includesSupportPlan15_10: '支援計画（第15-10号）を含む',
  includesNoDepositDeclarations15_9And15_11: '保証金等なしの申告（第15-9号・第15-11号）を含む',
  currentLevel: '現在の日本語レベル',
  targetLevel: '目標レベル',
  scheduledExams: '受験予定',
  studyMethod: '学習方法',
  selfDeclarationAttached: '本人申告書の添付',
  mayorTitle: '市町村長',
  eligibleRegionAct: '対象地域の根拠法',
  busOperator: 'バス事業者',
  routeConfirmation: '路線の確認',
  cooperationItems: '協力事項',
  ictEquipment: 'ICT機器',
};
const label = (name: string): string => FIELD_LABELS_JA[name] ?? name;

/** A value of a draft's fields as a line of text. */
function fieldText(value: unknown): string {
  if (Array.isArray(value)) return value.map(fieldText).join('、');
  if (typeof value === 'boolean') return value ? 'あり' : 'なし';
  if (typeof value === 'number') return value.toLocaleString('ja-JP');
  if (typeof value === 'object' && value !== null) {
    return Object.entries(value)
      .map(([key, entry]) => `${label(key)}：${fieldText(entry)}`)
      .join('／');
  }
  return String(value ?? '');
}

export function VisaPrintView({ pkg, lang, second, onClose }: { pkg: VisaPackage; lang: InterfaceLanguage; second: InterfaceLanguage; onClose: () => void }) {
  useLanguageLoaded(second);
  const printButton = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    printButton.current?.focus();
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') onClose();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [onClose]);
  const heading = (key: Key) => {
    const first = messages.text(lang, key);
    const other = messages.text(second, key);
    return other && other !== first ? `${first} / ${other}` : first;
  };
  /** A badge, highlight or step in both languages, one line each; an unknown code as it stands. */
  const readinessLines = (code: string) => {
    const key = READINESS_KEYS[code];
    if (!key) return [code];
    const first = messages.text(lang, key);
    const other = messages.text(second, key);
    return other && other !== first ? [first, other] : [first];
  };
  const lines = (code: string) => readinessLines(code).map((line, index) => (index === 0 ? line : <span key={index} class="tenvo-visa-print__second">{line}</span>));
  const summary = pkg.packageSections['00_Xulosa'];
  const readiness = pkg.companyReadiness;
  const steps = [...readiness.actionSteps80PercentSelf, ...readiness.actionSteps20PercentExpert];

  return (
    <div class="tenvo-visa-print" role="dialog" aria-modal="true" aria-label={heading('visaTitle')} data-testid="visa-print">
      <div class="tenvo-visa-print__toolbar">
        <button type="button" ref={printButton} data-testid="visa-print-button" onClick={() => window.print()}>
          {messages.text(lang, 'visaPrint')}
        </button>
        <button type="button" onClick={onClose}>
          {messages.text(lang, 'visaClose')}
        </button>
      </div>
      <article class="tenvo-visa-print__page">
        <h1>{heading('visaTitle')}</h1>
        <p class="tenvo-visa-print__stamp" lang="ja">
          {pkg.gyoseishoshiComplianceStampJa}
        </p>
        <p class="tenvo-visa-print__stamp">{pkg.localizedSelfServiceStamp}</p>

        <h2>{heading('visaSummary')}</h2>
        <dl class="tenvo-visa-print__summary">
          <dt>{heading('visaCandidate')}</dt>
          <dd>{String(summary.candidateName ?? '') || '—'}</dd>
          <dt>{heading('visaLane')}</dt>
          <dd>
            {String(summary.lane)} ({String(summary.laneCode)}) · {String(summary.sector)}
          </dd>
          <dt>{heading('visaEmployer')}</dt>
          <dd lang="ja">{String(summary.companyName ?? '') || '—'}</dd>
          <dt>{heading('visaDate')}</dt>
          <dd>{pkg.generatedDate}</dd>
        </dl>

        <h2>{heading('visaChecklist')}</h2>
        <table data-testid="visa-print-checklist">
          <tbody>
            {pkg.requiredAttachmentsChecklist.map((row) => (
              <tr key={row.id}>
                <td lang="ja">{row.labelJa}</td>
                <td>{heading(COLLECTOR_KEYS[row.collector])}</td>
              </tr>
            ))}
          </tbody>
        </table>

        <h2>{heading('visaCalculations')}</h2>
        <table>
          <tbody>
            {pkg.candidatePassport.items.map((item) => (
              <tr key={item.id}>
                <th scope="row" lang="ja">
                  {item.labelJa}
                </th>
                <td lang="ja">{item.factJa}</td>
                <td>{heading(item.status === 'READY' ? 'statusReady' : 'statusPending')}</td>
              </tr>
            ))}
          </tbody>
        </table>
        <p class="tenvo-visa-print__small" lang="ja">
          {pkg.candidatePassport.disclaimerJa}
        </p>

        <h2>{heading('visaCompany')}</h2>
        <p data-testid="visa-print-badge" data-badge={readiness.readinessBadge} class="tenvo-visa-print__badge">
          {lines(readiness.readinessBadge)}
        </p>
        <ul>
          {readiness.legalHighlights.map((item) => (
            <li key={item.code}>
              {lines(item.code)}
              {item.externalUrl && <span class="tenvo-visa-print__small"> {item.externalUrl}</span>}
            </li>
          ))}
        </ul>
        {pkg.companyValidationWarnings.length > 0 && (
          <>
            <h3>{heading('visaWarnings')}</h3>
            <ul lang="ja">
              {pkg.companyValidationWarnings.map((warning) => (
                <li key={warning.code}>{warning.messageJa}</li>
              ))}
            </ul>
          </>
        )}
        {steps.length > 0 && (
          <>
            <h3>{heading('visaSteps')}</h3>
            <ol data-testid="visa-print-steps">
              {steps.map((step) => (
                <li key={step.code}>
                  {lines(step.code)}
                  {step.providerRole && <span lang="ja"> · {step.providerRole}</span>}
                  {step.externalUrl && <span class="tenvo-visa-print__small"> {step.externalUrl}</span>}
                </li>
              ))}
            </ol>
          </>
        )}

        <h2>{heading('visaDrafts')}</h2>
        {pkg.drafts.map((draft) => (
          <section key={draft.formCode} class="tenvo-visa-print__form" lang="ja" data-testid="visa-print-form">
            <h3>{draft.formTitleJa}</h3>
            <p class="tenvo-visa-print__small">{draft.formCode}</p>
            <dl>
              {Object.entries(draft.fields).map(([name, value]) => (
                <div key={name}>
                  <dt>{label(name)}</dt>
                  <dd>{fieldText(value)}</dd>
                </div>
              ))}
            </dl>
          </section>
        ))}

        <h2>{heading('visaExcluded')}</h2>
        <ul>
          {pkg.excludedSensitiveItemsNotice.excludedFields.map((field) => (
            <li key={field}>{field}</li>
          ))}
        </ul>
        <p class="tenvo-visa-print__small" lang="ja">
          {pkg.excludedSensitiveItemsNotice.reasonJa}
        </p>
      </article>
    </div>
  );
}
