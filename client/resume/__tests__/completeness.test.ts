import { describe, expect, it } from 'vitest';
import { profileCompleteness } from '../completeness';

describe('profileCompleteness', () => {
  it.each<[string, unknown, number, string[]]>([
    ['an empty profile', {}, 0, ['fullName', 'birthDate', 'phone', 'address', 'education']],
    ['not a record', 'x', 0, ['fullName', 'birthDate', 'phone', 'address', 'education']],
    ['the guest name counts as none', { fullName: ' Mehmon ', birthDate: '1990-01-01' }, 20, ['fullName', 'phone', 'address', 'education']],
    ['company phone and prefecture stand in', { fullName: 'Ali', companyPhone: '03', prefecture: 'Tokyo' }, 60, ['birthDate', 'education']],
    ['histories count when not empty', { fullName: 'Ali', birthDate: '1990-01-01', phone: '090', addressHistory: [{}], educationHistory: [{}] }, 100, []],
    ['blank texts and empty lists do not', { fullName: 'Ali', birthDate: ' ', phone: '090', address: '', addressHistory: [], education: ' ' }, 40, ['birthDate', 'address', 'education']],
  ])('%s', (_name, profile, percent, missing) => {
    expect(profileCompleteness(profile)).toEqual({ percent, missing, complete: missing.length === 0 });
  });
});
