// The verified badge of a listing. Only a contract verification (or an author verification
// without a registry check) earns it; a registry check alone never does.
import { isRecord, timestampText, trimmed } from './fieldText';

export interface ListingVerification {
  readonly verified: boolean;
  readonly isContractVerified: boolean;
  readonly corporateNumberVerified: boolean;
  readonly verifiedAt: string | null;
}

const UNVERIFIED: ListingVerification = { verified: false, isContractVerified: false, corporateNumberVerified: false, verifiedAt: null };

export function listingVerification(source: unknown): ListingVerification {
  if (!isRecord(source)) return UNVERIFIED;
  const status = trimmed(source.verificationStatus);
  const explicitlyUnverified = source.isContractVerified === false || (status !== '' && status !== 'verified');
  const isContractVerified =
    !explicitlyUnverified && (source.isContractVerified === true || status === 'verified' || source.companyVerified === true);
  const corporateNumberVerified = source.corporateNumberVerified === true || source.registryChecked === true;
  const verified =
    !explicitlyUnverified && !(corporateNumberVerified && !isContractVerified) && (isContractVerified || source.authorVerified === true);
  const verifiedAt = verified ? (timestampText(source.authorVerifiedAt) ?? timestampText(source.verifiedAt)) : null;
  return { verified, isContractVerified, corporateNumberVerified, verifiedAt };
}
