import { describe, expect, it } from 'vitest';
import { applicantNameOf, checkInquiry, EMPTY_INQUIRY, type InquiryForm } from '../inquiry';

// 2026-12-13 09:00 in Tokyo.
const NOW = Date.UTC(2026, 11, 13, 0);

describe('checkInquiry', () => {
  it.each<[string, Partial<InquiryForm>, Record<string, string>]>([
    ['nothing to reach the sender by', { vehicleModel: 'Isuzu Giga' }, { contact: 'inquiryNeedsContact' }],
    ['blank contact fields count as empty', { message: '   ', contactPhone: ' ' }, { contact: 'inquiryNeedsContact' }],
    ['a 1,001-character message', { message: 'x'.repeat(1001) }, { message: 'inquiryMessageTooLong' }],
    ['a 41-character phone', { contactPhone: '0'.repeat(41) }, { contactPhone: 'inquiryPhoneTooLong' }],
    ['a malformed e-mail', { contactEmail: 'driver@example' }, { contactEmail: 'inquiryEmailInvalid' }],
    ['a 121-character e-mail', { contactEmail: `${'a'.repeat(109)}@example.com` }, { contactEmail: 'inquiryEmailInvalid' }],
    ['a 121-character model', { message: 'hi', vehicleModel: 'm'.repeat(121) }, { vehicleModel: 'inquiryVehicleModelTooLong' }],
    ['a date in the past', { message: 'hi', preferredDate: '2026-12-12' }, { preferredDate: 'inquiryDatePast' }],
    ['not a date', { message: 'hi', preferredDate: '2026-02-30' }, { preferredDate: 'inquiryDateInvalid' }],
    ['an unknown vehicle class', { message: 'hi', vehicleClass: 'spaceship' }, { vehicleClass: 'inquiryVehicleClassUnknown' }],
  ])('refuses %s', (_name, fields, problems) => {
    const check = checkInquiry({ ...EMPTY_INQUIRY, ...fields }, null, NOW);
    expect(check).toEqual({ ok: false, problems });
  });

  it('accepts the limits themselves and today in Japan, trimmed, with the applicant name', () => {
    const check = checkInquiry(
      {
        ...EMPTY_INQUIRY,
        vehicleClass: 'heavy_truck_10t',
        vehicleModel: 'm'.repeat(120),
        message: ` ${'x'.repeat(1000)} `,
        contactPhone: '0'.repeat(40),
        contactEmail: 'driver@example.jp',
        preferredDate: '2026-12-13',
        preferredTimeWindow: 'midnight',
      },
      { fullName: '', profileData: { fullName: 'Aziz Karimov' } },
      NOW,
    );
    expect(check.ok).toBe(true);
    if (check.ok) expect(check.inquiry).toMatchObject({ message: 'x'.repeat(1000), preferredTimeWindow: 'anytime', applicantName: 'Aziz Karimov' });
  });

  it.each([
    [{ fullName: ' Ali ' }, 'Ali'],
    [{ name: 'Nguyen' }, 'Nguyen'],
    [{ companyName: 'Acme' }, 'Acme'],
    [null, ''],
  ])('applicant name of %j', (profile, name) => {
    expect(applicantNameOf(profile)).toBe(name);
  });
});
