// The self-service visa package draft: the company's readiness, the candidate's document
// passport, the form drafts of the candidate's lane, the attachment checklist and the notice of
// what is never collected. Nothing is sent anywhere; the caller saves or prints the record.
// It is built only for a candidate who consented to third-party sharing themselves.
import { formatDay, referenceDay } from './calendar';
import { buildDocumentPassport, type PassportSheet } from './documentPassport';
import { isRecord, type FactRecord } from './factReading';
import { stripProhibitedFields } from './prohibitedFields';
import { pickSswText } from './sswTexts';
import { evaluateCompanyReadiness, type CompanyReadiness, type OfficialPortals } from './visaReadiness';
import { formDraftsFor, SELF_SERVICE_STAMP_JA, text, type CompanyRecord, type FormDraft } from './visaForms';
import { CONSENT_REQUIRED_TEXT, SELF_SERVICE_STAMP } from './visaTexts';

export const VISA_PACKAGE_VERSION = '5.0.0';
export const CONSENT_REQUIRED_CODE = 'CONSENT_REQUIRED_APPI_ART_27';
const VISITOR_NAME = 'Mehmon';

export type Collector = 'candidate' | 'candidate_and_company' | 'company_and_candidate' | 'company_direct_only_not_stored_in_tenvo';

export interface AttachmentRow {
  readonly id: string;
  readonly code: string;
  readonly labelJa: string;
  readonly ruleId: string;
  readonly collector: Collector;
}

const attachment = (id: string, code: string, ruleId: string, collector: Collector, labelJa: string): AttachmentRow => ({ id, code, labelJa: `${id}: ${labelJa}`, ruleId, collector });

export const ATTACHMENT_CHECKLIST: readonly AttachmentRow[] = [
  attachment('H1', 'PASSPORT_IDENTITY_PAGE', 'IMM-LAW-015', 'candidate', '旅券（パスポート）身分事項ページ写し'),
  attachment('H2', 'ORIGINAL_ZAIRYU_CARD_COPY', 'APPI-PRIV-021', 'candidate_and_company', '在留カード両面写し（日本在留者の場合・原本照合確認済みのもの）＋住民票の写し（※マイナンバー個人番号の記載がないもの）'),
  attachment('H3', 'AUTHORIZED_LICENSE_TRANSLATION', 'SSW-AUTO-009', 'candidate', '外国運転免許証の写し＋政令で定める者（大使館・JAF・ジップラス・訪日運転者支援協会）による日本語翻訳文'),
  attachment('H4', 'PASSPORT_AND_3MONTH_STAMPS', 'SSW-AUTO-009', 'candidate', '外国免許取得後の発給国通算3ヶ月（90日）以上の滞在を証する出入国証印・出入境記録'),
  attachment('H5', 'OVERSEAS_DRIVING_HISTORY_CERTIFICATE', 'SSW-AUTO-025', 'candidate', '運転経歴証明書（大型・中型・二種受験時に外国での運転経歴を通算する場合・初回取得日が確認できる公的書類）'),
  attachment('H6', 'JAPANESE_DRIVER_LICENSE_COPY', 'SSW-AUTO-009', 'candidate', '日本の運転免許証（一種または二種）両面写し（取得済みの場合）'),
  attachment('H7', 'CLASS_NK_EXAM_PASS_CERT', 'SSW-AUTO-011', 'candidate', '自動車運送業分野特定技能1号評価試験合格証明書（ClassNK・発行日から10年間有効）'),
  attachment('H8', 'JAPANESE_LANGUAGE_PASS_CERT', 'SSW-AUTO-003', 'candidate', '日本語試験（JFT-Basic / JLPT N4またはN3以上）合格証明書'),
  attachment('H9', 'ID_PHOTO_4X3_CM', 'IMM-LAW-015', 'candidate', '証明写真（縦4cm×横3cm・撮影後3ヶ月以内）'),
  attachment('H10', 'JIS_RIREKISHO_RESUME', 'MHLW-INTERVIEW-026', 'candidate', '履歴書（参考様式第1-1号またはJIS規格履歴書・本籍および出生地を含まないもの）'),
  attachment('H11', 'NEW_DRIVER_TRAINING_OR_15_16_PLAN', 'SSW-AUTO-010', 'company_and_candidate', '初任運転者特別指導・新任運転者研修修了証（告示第1366号／第1676号）または分野参考様式第15-16号（バス・タクシー日本語学習計画書）'),
  attachment('H12', 'MEDICAL_CHECKUP_DIRECT_BY_COMPANY', 'APPI-PRIV-021', 'company_direct_only_not_stored_in_tenvo', '健康診断個人票（参考様式第1-3号）※要配慮個人情報のためTenvoには保存せず、受入れ企業が直接取得・保管'),
];

export const EXCLUDED_SENSITIVE_ITEMS_NOTICE = {
  ruleId: 'APPI-PRIV-021',
  excludedFields: [
    'myNumber (個人番号・マイナンバー)',
    'honseki (本籍)',
    'birthPlace / shusshinchi (出生地)',
    'rawMedicalDiagnosis (健康診断結果 — H12は企業が直接取得)',
    'religion / politicalBeliefs / unionMembership (思想・信条・労働組合)',
  ],
  reasonJa:
    '行政手続における特定の個人を識別するための番号の利用等に関する法律（番号法）、個人情報保護法第20条第2項（要配慮個人情報）、および職業安定法第5条の5・指針第4に基づき、Tenvoはこれらの情報を一切取得・保存・出力しません。',
} as const;

export interface CompanyWarning {
  readonly code: 'COMPANY_LEGAL_NAME_MISSING' | 'CORPORATE_NUMBER_13_DIGIT_REQUIRED';
  readonly ruleId: 'GYOSEI-LAW-023';
  readonly messageJa: string;
}

export interface VisaPackage {
  readonly ok: true;
  readonly packageVersion: string;
  readonly generatedDate: string;
  readonly isFreeSelfServiceDraft: true;
  readonly feeChargedYen: 0;
  readonly gyoseishoshiComplianceStampJa: string;
  readonly localizedSelfServiceStamp: string;
  readonly laneResult: PassportSheet['laneResult'];
  readonly candidatePassport: PassportSheet;
  readonly companyReadiness: CompanyReadiness;
  readonly companyValidationWarnings: readonly CompanyWarning[];
  readonly drafts: readonly FormDraft[];
  readonly requiredAttachmentsChecklist: readonly AttachmentRow[];
  readonly excludedSensitiveItemsNotice: typeof EXCLUDED_SENSITIVE_ITEMS_NOTICE;
  readonly packageSections: {
    readonly '00_Xulosa': Readonly<Record<string, unknown>>;
    readonly '01_Hujjatlar_royxati': readonly AttachmentRow[];
    readonly '02_Hisoblar': Readonly<Record<string, unknown>>;
    readonly '03_Kompaniya': Readonly<Record<string, unknown>>;
    readonly '04_Qoralamalar': readonly FormDraft[];
    readonly '05_Kiritilmagan': typeof EXCLUDED_SENSITIVE_ITEMS_NOTICE;
  };
}

export interface VisaPackageRefusal {
  readonly ok: false;
  readonly errorCode: typeof CONSENT_REQUIRED_CODE;
  readonly errorMessage: string;
  readonly ruleId: 'APPI-PRIV-021';
}

export interface VisaPackageRequest {
  readonly companyData?: unknown;
  readonly candidateData?: unknown;
  readonly jobData?: unknown;
  readonly wizardAnswers?: unknown;
  readonly locale?: unknown;
  readonly referenceDate?: unknown;
  /** Addresses of the official portals; the built-in ones when absent. */
  readonly portals?: OfficialPortals;
}

/**
 * The candidate's own consent to third-party sharing: refused when any of the consent fields is
 * exactly false (one refusal outweighs any grant), and when none is exactly true.
 */
export function visaConsentGiven(candidate: unknown): boolean {
  const record = isRecord(candidate) ? candidate : {};
  const nested = isRecord(record.sswConsents) ? record.sswConsents : {};
  const values = [record.thirdPartySharingConsentGranted, record.consentThirdPartyVisaExport, nested.thirdPartyVisaExport, nested.thirdPartySharingConsentGranted];
  return !values.includes(false) && values.includes(true);
}

/** The company as the forms name it, with the warnings a filing would trip over. */
export function readCompany(input: unknown): { company: CompanyRecord; warnings: CompanyWarning[] } {
  const source = stripProhibitedFields(isRecord(input) ? input : {}).sanitized;
  const fullName = text(source.fullName);
  const companyName = text(source.companyName) || (fullName === VISITOR_NAME ? '' : fullName);
  const address = text(source.address) || text(source.companyAddress) || [source.companyPrefecture, source.companyCity, source.companyTown].map(text).filter(Boolean).join(' ');
  const corporateNumber = text(source.corporateNumber);
  const warnings: CompanyWarning[] = [];
  if (!companyName) warnings.push({ code: 'COMPANY_LEGAL_NAME_MISSING', ruleId: 'GYOSEI-LAW-023', messageJa: '受入れ企業の正式名称が未入力です。入管提出前に正式商号を記入してください。' });
  if (!/^\d{13}$/.test(corporateNumber.replace(/[\s-]/g, ''))) {
    warnings.push({ code: 'CORPORATE_NUMBER_13_DIGIT_REQUIRED', ruleId: 'GYOSEI-LAW-023', messageJa: '法人番号（13桁）が未入力または桁数不一致です。国税庁法人番号公表サイト等で13桁の番号を確認してください。' });
  }
  return { company: { companyName, corporateNumber, address, source }, warnings };
}

const candidateNameOf = (candidate: FactRecord): string => text(candidate.fullName) || text(candidate.name) || text(candidate.fullNameKatakana) || text(candidate.nameKatakana);

export function buildVisaPackageDraft(request: VisaPackageRequest = {}, nowMs: number = Date.now()): VisaPackage | VisaPackageRefusal {
  const safeRequest: VisaPackageRequest = isRecord(request) ? request : {};
  const { companyData, candidateData, jobData, wizardAnswers, locale = 'ja', referenceDate, portals } = safeRequest;
  if (!visaConsentGiven(candidateData)) {
    return { ok: false, errorCode: CONSENT_REQUIRED_CODE, errorMessage: pickSswText(CONSENT_REQUIRED_TEXT, locale), ruleId: 'APPI-PRIV-021' };
  }
  const generatedDate = formatDay(referenceDay(referenceDate, nowMs));
  const candidate = stripProhibitedFields(candidateData).sanitized;
  // The passport strips the sensitive fields itself and records which it found.
  const passport = buildDocumentPassport({ ...(isRecord(candidateData) ? candidateData : {}), referenceDate: generatedDate }, nowMs);
  const job = stripProhibitedFields(isRecord(jobData) ? jobData : {}).sanitized;
  const { company, warnings } = readCompany(companyData);
  const companyReadiness = evaluateCompanyReadiness(wizardAnswers, portals);
  const candidateName = candidateNameOf(candidate);
  const drafts = formDraftsFor({ company, candidate, candidateName, job, passport, generatedDate });
  const localizedSelfServiceStamp = pickSswText(SELF_SERVICE_STAMP, locale);
  const lane = passport.laneResult;

  return {
    ok: true,
    packageVersion: VISA_PACKAGE_VERSION,
    generatedDate,
    isFreeSelfServiceDraft: true,
    feeChargedYen: 0,
    gyoseishoshiComplianceStampJa: SELF_SERVICE_STAMP_JA,
    localizedSelfServiceStamp,
    laneResult: lane,
    candidatePassport: passport,
    companyReadiness,
    companyValidationWarnings: warnings,
    drafts,
    requiredAttachmentsChecklist: ATTACHMENT_CHECKLIST,
    excludedSensitiveItemsNotice: EXCLUDED_SENSITIVE_ITEMS_NOTICE,
    packageSections: {
      '00_Xulosa': { candidateName, lane: lane.lane, laneCode: lane.laneCode, sector: passport.targetSector, companyName: company.companyName, generatedDate, stamp: localizedSelfServiceStamp },
      '01_Hujjatlar_royxati': ATTACHMENT_CHECKLIST,
      '02_Hisoblar': { calculations: passport.calculations, items: passport.items, disclaimerJa: passport.disclaimerJa },
      '03_Kompaniya': { companyName: company.companyName, corporateNumber: company.corporateNumber, address: company.address, readiness: companyReadiness, warnings },
      '04_Qoralamalar': drafts,
      '05_Kiritilmagan': EXCLUDED_SENSITIVE_ITEMS_NOTICE,
    },
  };
}

/** The package as the saved file holds it: JSON indented by two spaces. */
export const visaPackageJson = (pkg: VisaPackage): string => JSON.stringify(pkg, null, 2);

/** The saved file's name: "tenvo-visa-draft-" and the application's (or case's) id. */
export function visaPackageFileName(id: unknown): string {
  const safe = text(id).replace(/[^A-Za-z0-9_-]+/g, '_').slice(0, 64);
  return `tenvo-visa-draft-${safe || 'candidate'}.json`;
}
