import { expect, it } from 'vitest';
import { candidateHomeHub } from '../homeHub';

it.each([
  ['the interview region wins', { interviewRegionId: 'tashkent' }, { address: 'Kathmandu' }, 'uzbekistan'],
  ['the current address of the history', {}, { addressHistory: [{ address: 'Hanoi, Vietnam' }, { address: "Farg'ona, O'zbekiston", current: true }] }, 'uzbekistan'],
  ['a Cyrillic city', {}, { currentAddress: 'г. Бишкек, ул. Токтогула 1' }, 'kyrgyzstan'],
  ['a Devanagari country', {}, { address: 'काठमाडौं, नेपाल' }, 'nepal'],
  ['a Japanese address is Japan, whatever the residence code', {}, { address: '千葉県松戸市新松戸1-2', residenceCountryCode: 'VN' }, 'japan'],
  ['a postal code alone reads as Japanese', {}, { address: '1-2-3', postalCode: '270-0034', residenceCountryCode: 'VN' }, 'japan'],
  ['else the residence country', {}, { address: 'somewhere', residenceCountryCode: 'np' }, 'nepal'],
  ['"Osh" inside another word is not Kyrgyzstan', {}, { address: 'Koshigaya', residenceCountryCode: 'PH' }, 'philippines'],
  ['"Osh" as a word is Kyrgyzstan, Oshima is not', {}, { address: 'Osh city' }, 'kyrgyzstan'],
  ['a romaji Japanese place is not a country', {}, { address: 'Oshima', residenceCountryCode: 'ID' }, 'indonesia'],
  ['nothing known is Japan', null, null, 'japan'],
])('%s', (_label, application, profile, hub) => expect(candidateHomeHub(application, profile)).toBe(hub));
