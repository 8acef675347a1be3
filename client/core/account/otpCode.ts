// One-time codes as people type them: full-width digits (common with Japanese input methods),
// spaces and dashes from a copied mail.

export const OTP_LENGTH = 6;

/** NFKC turns full-width and other compatibility digits into ASCII; everything else goes. */
export function normalizeOtpCode(value: unknown): string {
  if (typeof value !== 'string') return '';
  return value.normalize('NFKC').replace(/[^0-9]/g, '');
}

/** What the code field keeps of an input: its first six digits. */
export const otpInputValue = (value: unknown): string => normalizeOtpCode(value).slice(0, OTP_LENGTH);

export const isCompleteOtpCode = (code: string): boolean => code.length === OTP_LENGTH && /^[0-9]+$/.test(code);
