import { describe, expect, it } from 'vitest';
import { buildVisaPackageDraft, readCompany, visaPackageFileName, visaPackageJson, type VisaPackage } from '../visaPackage';
import { evaluateCompanyReadiness } from '../visaReadiness';

const NOW = Date.UTC(2026, 5, 1, 3);
const CONSENT = { thirdPartySharingConsentGranted: true };
const TRUCK_OVERSEAS = { fullName: 'Aziz Karimov', visaStatus: 'none_overseas', targetSector: 'truck', jlptLevel: 'N4', ...CONSENT };
const COMPANY = { companyName: '東京運輸株式会社', corporateNumber: '1234-5678-90123', address: '東京都江東区1-1', certificationStatus: 'g_mark_at_target_branch' };

const build = (candidateData: unknown, extra: Record<string, unknown> = {}) => buildVisaPackageDraft({ companyData: COMPANY, candidateData, locale: 'en', referenceDate: '2026-06-01', ...extra }, NOW);
const built = (candidateData: unknown, extra: Record<string, unknown> = {}): VisaPackage => {
  const result = build(candidateData, extra);
  if (!result.ok) throw new Error(`refused: ${result.errorCode}`);
  return result;
};

describe('consent gate', () => {
  it.each([
    ['nothing recorded', {}, false],
    ['sharing consent granted', { thirdPartySharingConsentGranted: true }, true],
    ['visa export consent granted', { consentThirdPartyVisaExport: true }, true],
    ['nested visa export granted', { sswConsents: { thirdPartyVisaExport: true } }, true],
    ['nested sharing granted', { sswConsents: { thirdPartySharingConsentGranted: true } }, true],
    ['visa export true but sharing false', { consentThirdPartyVisaExport: true, thirdPartySharingConsentGranted: false }, false],
    ['sharing true but nested export false', { thirdPartySharingConsentGranted: true, sswConsents: { thirdPartyVisaExport: false } }, false],
    ['every field true', { thirdPartySharingConsentGranted: true, consentThirdPartyVisaExport: true, sswConsents: { thirdPartyVisaExport: true, thirdPartySharingConsentGranted: true } }, true],
    ['only false', { thirdPartySharingConsentGranted: false }, false],
    ['a truthy text is not a consent', { thirdPartySharingConsentGranted: 'yes', consentThirdPartyVisaExport: 1 }, false],
    ['consents nested in a list are not read', { sswConsents: [true] }, false],
    ['no candidate at all', null, false],
    ['a candidate that is a text', 'consented', false],
  ])('%s', (_name, candidate, allowed) => {
    const result = buildVisaPackageDraft({ companyData: COMPANY, candidateData: candidate, locale: 'en' }, NOW);
    expect(result.ok).toBe(allowed);
    if (!result.ok) {
      expect(result).toEqual({
        ok: false,
        errorCode: 'CONSENT_REQUIRED_APPI_ART_27',
        errorMessage: 'Explicit candidate consent for third-party data sharing (APPI Art. 27) is required before exporting the Visa Package.',
        ruleId: 'APPI-PRIV-021',
      });
    }
  });

  it('refuses in the language asked for: Japanese by default, English for an unknown one', () => {
    const refused = (locale?: string) => {
      const result = buildVisaPackageDraft({ candidateData: {}, ...(locale ? { locale } : {}) }, NOW);
      return result.ok ? '' : result.errorMessage;
    };
    expect(refused()).toContain('個人情報保護法第27条');
    expect(refused('ru')).toContain('APPI, ст. 27');
    expect(refused('xx')).toBe(refused('en'));
  });
});

describe('company readiness', () => {
  const codes = (items: readonly { code: string }[]) => items.map((item) => item.code);
  it.each([
    ['light cargo only', { mlitLicenseType: 'light_cargo_only', certificationStatus: 'hatarakiyasui_certified', isCouncilMember: true }, 'LANE_C_ONLY', ['C'], ['LANE_C_ALWAYS_AVAILABLE', 'LIGHT_CARGO_ONLY_SSW_EXCLUSION'], [], []],
    ['layoff in the past year', { certificationStatus: 'g_mark_at_target_branch', isCouncilMember: true, meetsNoLayoffAndNoMissingRule: false }, 'LANE_C_ONLY', ['C'], ['LANE_C_ALWAYS_AVAILABLE', 'DISQUALIFICATION_1YR_LAYOFF_OR_MISSING_WARNING'], [], []],
    [
      'G-mark at the branch, not yet in the council',
      { certificationStatus: 'g_mark_at_target_branch' },
      'FAST_TRACK_1_MONTH_COUNCIL_ONLY',
      ['C', 'B', 'A'],
      ['LANE_C_ALWAYS_AVAILABLE', 'GMARK_BRANCH_READY_NO_NEW_CERT_NEEDED'],
      ['JOIN_MLIT_SSW_COUNCIL_FREE_ONLINE', 'GENERATE_FREE_SELF_SERVICE_15_FORMS_IN_TENVO'],
      ['DELEGATE_10_SUPPORT_DUTIES_TO_COUNCIL_RSO', 'EXPORT_FREE_VISA_PACKAGE_TO_GYOSEISHOSHI'],
    ],
    [
      'certified council member doing everything in house',
      { mlitLicenseType: 'passenger_bus_or_taxi', certificationStatus: 'hatarakiyasui_certified', isCouncilMember: true, supportPlanMode: 'in_house', filingMode: 'self_or_inhouse' },
      'SSW_READY_NOW',
      ['C', 'B', 'A'],
      ['LANE_C_ALWAYS_AVAILABLE', 'HATARAKIYASUI_COMPANY_READY', 'MLIT_COUNCIL_ALREADY_MEMBER'],
      ['GENERATE_FREE_SELF_SERVICE_15_FORMS_IN_TENVO', 'APPOINT_INDEPENDENT_INHOUSE_SUPPORT_OFFICER', 'FILE_DIRECTLY_VIA_ISA_ONLINE_SYSTEM'],
      [],
    ],
    [
      'a bus company with a G-mark is not certified by it',
      { mlitLicenseType: 'passenger_bus_or_taxi', certificationStatus: 'g_mark_at_target_branch', isCouncilMember: true },
      'SSW_ELIGIBLE_WITH_CERT_AND_COUNCIL',
      ['C', 'B', 'A'],
      ['LANE_C_ALWAYS_AVAILABLE', 'MLIT_COUNCIL_ALREADY_MEMBER'],
      ['APPLY_CLASSNK_HATARAKIYASUI_CERTIFICATION', 'GENERATE_FREE_SELF_SERVICE_15_FORMS_IN_TENVO'],
      ['DELEGATE_10_SUPPORT_DUTIES_TO_COUNCIL_RSO', 'EXPORT_FREE_VISA_PACKAGE_TO_GYOSEISHOSHI'],
    ],
    [
      'G-mark at another branch only',
      { certificationStatus: 'g_mark_other_branch_only', isCouncilMember: true },
      'SSW_ELIGIBLE_WITH_CERT_AND_COUNCIL',
      ['C', 'B', 'A'],
      ['LANE_C_ALWAYS_AVAILABLE', 'MLIT_COUNCIL_ALREADY_MEMBER'],
      ['OBTAIN_HATARAKIYASUI_OR_TARGET_BRANCH_GMARK', 'GENERATE_FREE_SELF_SERVICE_15_FORMS_IN_TENVO'],
      ['DELEGATE_10_SUPPORT_DUTIES_TO_COUNCIL_RSO', 'EXPORT_FREE_VISA_PACKAGE_TO_GYOSEISHOSHI'],
    ],
    [
      'certificate pending, unknown answers take their defaults',
      { certificationStatus: 'hatarakiyasui_applied_pending', mlitLicenseType: 'rocket', isCouncilMember: 'yes', supportPlanMode: 7 },
      'SSW_ELIGIBLE_WITH_CERT_AND_COUNCIL',
      ['C', 'B', 'A'],
      ['LANE_C_ALWAYS_AVAILABLE'],
      ['WAIT_FOR_HATARAKIYASUI_CERTIFICATE_ISSUANCE', 'JOIN_MLIT_SSW_COUNCIL_FREE_ONLINE', 'GENERATE_FREE_SELF_SERVICE_15_FORMS_IN_TENVO'],
      ['DELEGATE_10_SUPPORT_DUTIES_TO_COUNCIL_RSO', 'EXPORT_FREE_VISA_PACKAGE_TO_GYOSEISHOSHI'],
    ],
  ])('%s', (_name, answers, badge, lanes, highlights, self, expert) => {
    const result = evaluateCompanyReadiness(answers);
    expect(result.readinessBadge).toBe(badge);
    expect(result.availableLanes).toEqual(lanes);
    expect([codes(result.legalHighlights), codes(result.actionSteps80PercentSelf), codes(result.actionSteps20PercentExpert)]).toEqual([highlights, self, expert]);
  });

  it('gives steps their times, fees, providers and portals', () => {
    const result = evaluateCompanyReadiness({ certificationStatus: 'none' }, { foreignEmploymentNotice: 'https://a.example/', workplaceCertification: 'https://b.example/', sswCouncil: 'https://c.example/', immigrationOnline: 'https://d.example/' });
    expect(result.legalHighlights[0]).toEqual({ code: 'LANE_C_ALWAYS_AVAILABLE', ruleId: 'MHLW-KOYO-024', externalUrl: 'https://a.example/' });
    expect(result.actionSteps80PercentSelf.slice(0, 2)).toEqual([
      { code: 'APPLY_CLASSNK_HATARAKIYASUI_CERTIFICATION', ruleId: 'SSW-AUTO-007', estimatedTime: '2-3 months', externalUrl: 'https://b.example/' },
      { code: 'JOIN_MLIT_SSW_COUNCIL_FREE_ONLINE', ruleId: 'SSW-AUTO-007', feeYen: 0, estimatedTime: '~1 month (15 min online form)', externalUrl: 'https://c.example/' },
    ]);
    expect(result.actionSteps20PercentExpert.map((step) => step.providerRole)).toEqual(['登録支援機関（協議会構成員）', '行政書士（申請取次）']);
    expect(evaluateCompanyReadiness(null)).toEqual(evaluateCompanyReadiness({}));
  });
});

describe('company record', () => {
  it.each([
    ['hyphenated 13 digits', { companyName: 'A', corporateNumber: '1234-5678-90123' }, []],
    ['spaced 13 digits', { companyName: 'A', corporateNumber: '1 2345 6789 0123' }, []],
    ['12 digits', { companyName: 'A', corporateNumber: '123456789012' }, ['CORPORATE_NUMBER_13_DIGIT_REQUIRED']],
    ['full-width digits', { companyName: 'A', corporateNumber: '１２３４５６７８９０１２３' }, ['CORPORATE_NUMBER_13_DIGIT_REQUIRED']],
    ['the visitor name is no name', { fullName: 'Mehmon', corporateNumber: 1234567890123 }, ['COMPANY_LEGAL_NAME_MISSING']],
    ['nothing at all', undefined, ['COMPANY_LEGAL_NAME_MISSING', 'CORPORATE_NUMBER_13_DIGIT_REQUIRED']],
  ])('%s', (_name, input, warnings) => {
    expect(readCompany(input).warnings.map((w) => w.code)).toEqual(warnings);
  });

  it('names the company and its address from the fields in order', () => {
    expect(readCompany({ fullName: '山田運送', companyAddress: '大阪府', companyPrefecture: '京都府' }).company).toMatchObject({ companyName: '山田運送', address: '大阪府' });
    expect(readCompany({ companyPrefecture: '北海道', companyCity: '札幌市', companyTown: '中央区' }).company.address).toBe('北海道 札幌市 中央区');
  });
});

describe('form drafts', () => {
  const formCodes = (pkg: VisaPackage) => pkg.drafts.map((d) => d.formCode);
  it.each([
    ['permanent resident', { visaStatus: '永住者', targetSector: 'truck', jlptLevel: 'N4' }, ['参考様式第1-6号・労働条件通知書（令和6年4月労働条件明示ルール対応版）']],
    ['permanent resident taxi driver with N4 still files no language plan', { visaStatus: '永住者', targetSector: 'taxi', jlptLevel: 'N4' }, ['参考様式第1-6号・労働条件通知書（令和6年4月労働条件明示ルール対応版）']],
    ['overseas truck driver', { visaStatus: 'none_overseas', targetSector: 'truck', jlptLevel: 'N4' }, ['参考様式第1-6号・労働条件通知書（令和6年4月労働条件明示ルール対応版）', '分野参考様式第15-1号', '分野参考様式第15-3号〜第15-12号']],
    ['SSW taxi driver with N4 and a plan', { visaStatus: '特定技能1号', residesInJapan: true, targetSector: 'taxi', jlptLevel: 'N4', hasLearningPlan15_16: true }, ['参考様式第1-6号・労働条件通知書（令和6年4月労働条件明示ルール対応版）', '分野参考様式第15-1号', '分野参考様式第15-16号']],
    [
      'SSW remote-island bus driver with N4',
      { visaStatus: '特定技能1号', residesInJapan: true, targetSector: 'bus', jlptLevel: 'N4', isRemoteIslandOrPeninsula: true, hasMunicipalConsent15_17: true, hasIctEmergencySystem: true },
      ['参考様式第1-6号・労働条件通知書（令和6年4月労働条件明示ルール対応版）', '分野参考様式第15-1号', '分野参考様式第15-16号', '分野参考様式第15-17号'],
    ],
    ['SSW taxi driver with N3', { visaStatus: '特定技能1号', residesInJapan: true, targetSector: 'taxi', jlptLevel: 'N3' }, ['参考様式第1-6号・労働条件通知書（令和6年4月労働条件明示ルール対応版）', '分野参考様式第15-1号']],
    ['an unknown status and sector', { visaStatus: 'astronaut', targetSector: 'spaceship' }, ['参考様式第1-6号・労働条件通知書（令和6年4月労働条件明示ルール対応版）', '分野参考様式第15-1号', '分野参考様式第15-3号〜第15-12号']],
  ])('%s', (_name, candidate, codes) => {
    const pkg = built({ ...candidate, ...CONSENT });
    expect(formCodes(pkg)).toEqual(codes);
    for (const draft of pkg.drafts) expect(draft).toMatchObject({ isFreeSelfServiceDraft: true, feeChargedYen: 0, generatedDate: '2026-06-01' });
  });

  it.each([
    ['truck', 6, '外免切替（第一種運転免許の取得・学科50問90%以上＋技能確認）'],
    ['taxi', 12, '第二種運転免許の取得および新任運転者研修（学科10時間以上＋技能20時間以上＋初任適性診断）の修了'],
  ])('the %s preparation set', (sector, months, objective) => {
    const pkg = built({ ...TRUCK_OVERSEAS, targetSector: sector });
    expect(pkg.drafts.find((d) => d.formCode === '分野参考様式第15-3号〜第15-12号')?.fields).toMatchObject({ maxStayMonths: months, countsTowardSsw5YearCap: true, primaryObjectiveJa: objective });
  });

  it.each([
    ['taxi N4 with a plan and a supporter', { targetSector: 'taxi', jlptLevel: 'N4', hasLearningPlan15_16: true, hasSupporterOnboard: true }, { applies: true, learningPlan15_16Approved: true, japaneseSupporterOnboard: true, remoteIslandBusException: false }],
    ['taxi JFT-Basic without a senior level', { targetSector: 'taxi', jlptLevel: 'NONE', hasJftBasic: true }, { applies: true, learningPlan15_16Approved: false }],
    ['taxi N4 with CEFR B1', { targetSector: 'taxi', jlptLevel: 'N4', jftBasicCefrLevel: 'B1' }, { applies: false }],
    ['charter bus N4', { targetSector: 'bus', subSector: 'charter_bus', jlptLevel: 'N4' }, { applies: false }],
    ['truck N4', { targetSector: 'truck', jlptLevel: 'N4' }, { applies: false }],
  ])('oath language exception: %s', (_name, candidate, exception) => {
    const pkg = built({ visaStatus: '特定技能1号', residesInJapan: true, ...candidate, ...CONSENT });
    const oath = pkg.drafts.find((d) => d.formCode === '分野参考様式第15-1号');
    expect((oath?.fields.oathItems as Record<string, unknown>).japaneseLevelException).toMatchObject(exception);
  });

  it('fills the labour notice from the job, clamping the schedule and keeping defaults for gaps', () => {
    const notice = (job: Record<string, unknown>) => built(TRUCK_OVERSEAS, { jobData: job }).drafts[0]?.fields as Record<string, unknown>;
    expect(notice({ daysPerYear: 200, hoursPerWeek: 35 }).schedule).toMatchObject({ daysPerWeek: 5, daysPerYear: 217, hoursPerWeek: 35 });
    expect(notice({ daysPerYear: 'lots', hoursPerWeek: 10 }).schedule).toMatchObject({ daysPerYear: 240, hoursPerWeek: 30 });
    expect(notice({ fixedOvertimeIncluded: true, fixedOvertimeHours: '30', fixedOvertimeYen: '52,000' }).fixedOvertime).toMatchObject({ textJa: '30時間分（52000円）を含む。超過分は別途全額支給。' });
    expect(notice({ fixedOvertimeIncluded: true }).fixedOvertime).toMatchObject({ textJa: '20時間分（35000円）を含む。超過分は別途全額支給。' });
    const blank = built({ ...CONSENT }, { companyData: { targetBranchAddress: '千葉県市川市' } }).drafts[0]?.fields as Record<string, unknown>;
    expect(blank).toMatchObject({ employerName: '（雇用主の正式名称未入力）', candidateName: '（候補者氏名未入力）', initialWorkplace: '千葉県市川市', baseSalaryYen: 250000, fixedOvertime: { included: false } });
  });
});

describe('package', () => {
  it('lays out the six sections of a lane A package', () => {
    const pkg = built(TRUCK_OVERSEAS, { wizardAnswers: { certificationStatus: 'g_mark_at_target_branch' } });
    expect(pkg).toMatchObject({ ok: true, packageVersion: '5.0.0', generatedDate: '2026-06-01', feeChargedYen: 0, companyValidationWarnings: [] });
    expect(Object.keys(pkg.packageSections)).toEqual(['00_Xulosa', '01_Hujjatlar_royxati', '02_Hisoblar', '03_Kompaniya', '04_Qoralamalar', '05_Kiritilmagan']);
    expect(pkg.packageSections['00_Xulosa']).toMatchObject({ candidateName: 'Aziz Karimov', lane: 'A', laneCode: 'LANE_A_OVERSEAS_PREP', sector: 'truck', companyName: '東京運輸株式会社', generatedDate: '2026-06-01' });
    expect(pkg.localizedSelfServiceStamp).toMatch(/^\[Self-Service Draft\]/);
    expect(pkg.requiredAttachmentsChecklist.map((row) => `${row.id}:${row.collector}`)).toEqual([
      'H1:candidate',
      'H2:candidate_and_company',
      'H3:candidate',
      'H4:candidate',
      'H5:candidate',
      'H6:candidate',
      'H7:candidate',
      'H8:candidate',
      'H9:candidate',
      'H10:candidate',
      'H11:company_and_candidate',
      'H12:company_direct_only_not_stored_in_tenvo',
    ]);
    expect(pkg.companyReadiness.readinessBadge).toBe('FAST_TRACK_1_MONTH_COUNCIL_ONLY');
  });

  it('never carries a sensitive field from any input', () => {
    const pkg = built({ ...TRUCK_OVERSEAS, myNumber: '123456789012', honseki: 'HONSEKI_VALUE' }, { companyData: { ...COMPANY, religion: 'RELIGION_VALUE' }, jobData: { rawMedicalDiagnosis: 'DIAGNOSIS_VALUE', baseSalaryYen: 260000 } });
    const json = visaPackageJson(pkg);
    for (const secret of ['123456789012', 'HONSEKI_VALUE', 'RELIGION_VALUE', 'DIAGNOSIS_VALUE']) expect(json).not.toContain(secret);
    expect(pkg.candidatePassport.strippedProhibitedFields).toEqual(expect.arrayContaining(['myNumber', 'honseki']));
  });

  it.each([
    ['not a date', 'next Tuesday', '2026-06-01'],
    ['February 30', '2026-02-30', '2026-06-01'],
    ['a real day', '2026-03-15', '2026-03-15'],
  ])('a reference date that is %s', (_name, referenceDate, expected) => {
    const pkg = built(TRUCK_OVERSEAS, { referenceDate });
    expect([pkg.generatedDate, pkg.candidatePassport.referenceDate, pkg.drafts[0]?.generatedDate]).toEqual([expected, expected, expected]);
  });

  it('saved as JSON and read back equals the built package', () => {
    const pkg = built({ ...TRUCK_OVERSEAS, birthDate: '1995-04-02', classNkPassDate: '2025-11-20' });
    const json = visaPackageJson(pkg);
    expect(json.split('\n')[1]).toBe('  "ok": true,');
    expect(JSON.parse(json)).toEqual(pkg);
  });

  it.each([
    ['app_123', 'tenvo-visa-draft-app_123.json'],
    ['../../etc/passwd', 'tenvo-visa-draft-_etc_passwd.json'],
    ['', 'tenvo-visa-draft-candidate.json'],
    [null, 'tenvo-visa-draft-candidate.json'],
  ])('file name for id %j', (id, name) => {
    expect(visaPackageFileName(id)).toBe(name);
  });

  it('never throws on odd input', () => {
    for (const request of [undefined, null, 'x', { candidateData: CONSENT, companyData: 'x', jobData: [1], wizardAnswers: 5, locale: 42, referenceDate: {} }]) {
      expect(() => buildVisaPackageDraft(request as never, NOW)).not.toThrow();
    }
  });
});
