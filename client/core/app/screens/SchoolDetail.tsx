import type { ListingRef } from '../navigation';
import { useShell } from '../shellContext';
import { shellText } from '../shellMessages';
import { Overlay } from './Overlay';

export default function SchoolDetail({ listing, onClose }: { listing: ListingRef; onClose: () => void }) {
  const { lang } = useShell();
  return (
    <Overlay title={shellText(lang, 'schoolTitle')} testId="school-detail" onClose={onClose}>
      <p data-testid="listing-id">{shellText(lang, 'listingId', { id: listing.id })}</p>
      <p>{shellText(lang, 'comingSoon')}</p>
    </Overlay>
  );
}
