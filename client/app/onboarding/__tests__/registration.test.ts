import { describe, expect, it } from 'vitest';
import { buildRegistrationRequest, checkSignupForm, emptySignupForm, loginFailure, passwordStrength, registerFailure, type SignupForm } from '../registration';

const context = { kindLabel: 'Company', reading: (name: string) => `カナ(${name})`, countryName: (code: string) => `name-${code}` };
const ready = (over: Partial<SignupForm>): SignupForm => ({ ...emptySignupForm(), email: ' Sato@Example.JP ', password: 'secret-pass-1', consentLabor: true, consentVisa: true, emailVerified: true, verificationToken: 'vt_1', ...over });
const alwaysValid = () => true;

describe('the registration request', () => {
  it.each<[string, Partial<SignupForm>, Record<string, unknown>]>([
    [
      'driver',
      { fullName: ' Aziz Karimov ', phone: '080-1234-5678', birthDate: '1995-04-02', driverZipCode: '1000001', nationalityCode: 'UZ' },
      {
        role: 'driver',
        fullName: 'Aziz Karimov',
        phone: '080-1234-5678',
        profileData: expect.objectContaining({ furigana: 'カナ(Aziz Karimov)', isEmailVerified: true, gender: 'male', residenceCountry: 'JP', nationality: 'name-UZ', postalCode: '1000001', address: '〒100-0001', addressHistory: [{ address: '〒100-0001', isCurrent: true }], driverLicenses: [] }),
      },
    ],
    [
      'logistics company',
      { role: 'company', companyName: '', companyPhone: ' 03-1111-2222 ', corporateNumber: 'T7000-0120-50002', companyPrefecture: 'Tokyo', companyCity: '千代田区' },
      {
        role: 'company',
        companyType: 'logistics',
        fullName: 'Company',
        phone: '03-1111-2222',
        profileData: expect.objectContaining({ companyName: 'Company', corporateNumber: '7000012050002', invoiceNumber: 'T7000012050002', checkDigitValid: true, registryChecked: false, isContractVerified: false, address: 'Tokyo 千代田区' }),
      },
    ],
    [
      'driving school',
      { role: 'company', companyType: 'driving_school', companyName: '日の丸自動車学校' },
      { companyType: 'driving_school', profileData: expect.objectContaining({ schoolAccreditation: 'designated', schoolCourses: ['Futsu', 'Chugata', 'Oogata'], schoolFacilities: ['tsugaku', 'shuttle'], corporateNumber: '', checkDigitValid: false }) },
    ],
    [
      'auto service',
      { role: 'company', companyType: 'auto_service', companyName: 'Garage' },
      { companyType: 'auto_service', profileData: expect.objectContaining({ serviceCertification: 'certified_workshop', supportedVehicleClasses: ['keicar_passenger', 'medium_truck_2t_4t', 'heavy_truck_10t'], supportedLanguages: ['JP'] }) },
    ],
    [
      'agency',
      { role: 'agency', companyName: ' Silk Road Agency ', corporateNumber: '5010401000007', agencySubTypes: ['placement'], mhlwPermitNumber: '13－ユ－300001', mhlwPermitValidUntil: '2028-03-31', isaRsoNumber: '24登-009876', companyPrefecture: 'Tokyo' },
      {
        role: 'agency',
        fullName: 'Silk Road Agency',
        agencyProfile: expect.objectContaining({ corpNumber: '5010401000007', agencySubTypes: ['placement'], mhlwPermitNumber: '13-ユ-300001', isaRsoNumber: '', prefecture: 'Tokyo', verifiedByAdmin: false }),
        profileData: expect.objectContaining({ companyName: 'Silk Road Agency', checkDigitValid: true }),
      },
    ],
  ])('for a %s', (_label, over, expected) => {
    const request = buildRegistrationRequest(ready(over), context);
    expect(request).toMatchObject({ email: 'sato@example.jp', password: 'secret-pass-1', verificationToken: 'vt_1', ...expected });
    expect(request.consents).toEqual({ terms: true, privacy: true, labor: true, visa: true, marketing: false, version: '2026.1' });
  });

  it('never records terms as accepted for a box not ticked', () => {
    const request = buildRegistrationRequest(ready({ consentVisa: false, consentMarketing: true }), context);
    expect(request.consents).toMatchObject({ terms: false, privacy: false, labor: true, visa: false, marketing: true });
  });

  it('sends no verification token it does not have', () => {
    expect(buildRegistrationRequest(ready({ verificationToken: '' }), context)).not.toHaveProperty('verificationToken');
  });
});

describe('the form check', () => {
  const driver = { fullName: 'A', birthDate: '1990-01-01', phone: '1', address: 'Tokyo' };
  const agency = { role: 'agency' as const, companyName: 'X', corporateNumber: '5010401000007', mhlwPermitNumber: '13-ユ-300001', mhlwPermitValidUntil: '2030-01-01' };
  it.each<[string, Partial<SignupForm>, string | null]>([
    ['a complete driver', driver, null],
    ['an unticked box', { ...driver, consentVisa: false }, 'consentMissing'],
    ['an unverified e-mail', { ...driver, emailVerified: false }, 'emailNotVerified'],
    ['a short password', { ...driver, password: '1234567' }, 'passwordTooShort'],
    ['no name', { ...driver, fullName: '  ' }, 'nameRequired'],
    ['no address, a 7-digit postal code in Japan', { ...driver, address: '', driverZipCode: '100-0001' }, null],
    ['no address abroad', { ...driver, address: '', inJapan: false, driverZipCode: '1000001' }, 'addressRequired'],
    ['a postal code with letters', { ...driver, address: '', driverZipCode: '10A0001' }, 'addressRequired'],
    ['a company with a wrong check digit', { role: 'company', corporateNumber: '1000000000000' }, 'corporateNumberInvalid'],
    ['a company without a number', { role: 'company' }, null],
    ['a complete agency', agency, null],
    ['an agency without a number', { ...agency, corporateNumber: '' }, 'agencyCorporateNumberRequired'],
    ['an agency without a category', { ...agency, agencySubTypes: [] }, 'agencyCategoryRequired'],
    ['a permit with five final digits', { ...agency, mhlwPermitNumber: '13-ユ-30001' }, 'permitInvalid'],
    ['a permit without expiry', { ...agency, mhlwPermitValidUntil: '' }, 'permitInvalid'],
    ['an RSO number in the wrong form', { ...agency, agencySubTypes: ['rso'], isaRsoNumber: '24-009876' }, 'rsoInvalid'],
    ['an RSO number with full-width dashes', { ...agency, agencySubTypes: ['rso'], isaRsoNumber: '２４登－009876' }, null],
  ])('%s', (_label, over, problem) => {
    expect(checkSignupForm(ready(over), alwaysValid)).toBe(problem);
  });

  it('refuses a birth date the resume rules refuse', () => {
    expect(checkSignupForm(ready(driver), () => false)).toBe('birthDateInvalid');
  });
});

describe('server refusals', () => {
  it.each<[object, string]>([
    [{ status: 409, code: 'EMAIL_EXISTS' }, 'emailExists'],
    [{ status: 400, message: 'Bu email allaqachon mavjud' }, 'emailExists'],
    [{ status: 400, code: 'email_not_verified' }, 'emailVerificationExpired'],
    [{ status: 400, code: 'CONSENT_REQUIRED' }, 'consentRequired'],
    [{ status: 413 }, 'payloadTooLarge'],
    [{ status: 429 }, 'rateLimited'],
    [{ status: 503 }, 'maintenance'],
    [{ status: 400, code: 'CORPORATE_NUMBER_INVALID' }, 'corporateNumberRejected'],
    [{ name: 'TypeError', message: 'Failed to fetch' }, 'networkError'],
    [{ message: 'network down' }, 'networkError'],
    [{ status: 500, message: 'network down' }, 'registerErrorMsg'],
  ])('registration %j reads as %s', (error, expected) => {
    expect(registerFailure(error)).toBe(expected);
  });

  it.each<[object, object]>([
    [{ status: 403, code: 'ROLE_MISMATCH', actualRole: 'company', actualCompanyType: 'driving_school' }, { kind: 'roleMismatch', registeredAs: 'drivingSchool' }],
    [{ status: 403, code: 'ROLE_MISMATCH', actualRole: 'company', actualCompanyType: 'logistics' }, { kind: 'roleMismatch', registeredAs: 'company' }],
    [{ status: 403, code: 'ROLE_MISMATCH', actualRole: 'company', actualCompanyType: 'auto_service' }, { kind: 'roleMismatch', registeredAs: 'autoService' }],
    [{ status: 403, code: 'ROLE_MISMATCH', actualRole: 'agency' }, { kind: 'roleMismatch', registeredAs: 'agency' }],
    [{ status: 403, code: 'ROLE_MISMATCH', actualRole: 'driver' }, { kind: 'roleMismatch', registeredAs: 'driver' }],
    [{ status: 403, code: 'SUSPENDED', until: '2027-01-15T09:00:00Z', reason: ' spam ' }, { kind: 'suspended', until: '2027-01-15', reason: 'spam' }],
    [{ status: 403, code: 'SUSPENDED', until: 'never' }, { kind: 'suspended', until: null, reason: '' }],
    [{ status: 401 }, { kind: 'invalidCredentials' }],
    [{ status: 400, code: 'AUTH_FAILED' }, { kind: 'invalidCredentials' }],
    [{ status: 429 }, { kind: 'tooManyAttempts' }],
    [{ name: 'TimeoutError', message: 'x' }, { kind: 'timeout' }],
    [{ status: 500, message: 'boom' }, { kind: 'unreachable' }],
  ])('sign-in %j reads as %j', (error, expected) => {
    expect(loginFailure(error)).toMatchObject(expected);
  });
});

describe('passwordStrength', () => {
  it.each([
    ['', 0, 'empty'],
    ['abc', 0, 'weak'],
    ['abcdefgh', 1, 'weak'],
    ['abcdefg1', 2, 'fair'],
    ['abcdefg1!', 3, 'good'],
    ['abcdefgh12!x', 4, 'strong'],
    ['Password123', 1, 'weak'],
  ])('%j scores %i (%s)', (password, score, label) => {
    expect(passwordStrength(password)).toMatchObject({ score, label });
  });
});
