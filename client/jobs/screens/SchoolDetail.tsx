import type { ListingRef } from '../../app/navigation';
import { useShell } from '../../app/shellContext';
import { shellText } from '../../app/shellMessages';
import { Overlay } from '../../ui/Overlay';

export default function SchoolDetail({ listing, onClose }: { listing: ListingRef; onClose: () => void }) {
  const { lang } = useShell();
  return (
    <Overlay title={shellText(lang, 'schoolTitle')} testId="school-detail" onClose={onClose}>
      <p data-testid="listing-id">{shellText(lang, 'listingId', { id: listing.id })}</p>
      <p>{shellText(lang, 'comingSoon')}</p>
    </Overlay>
  );
}
