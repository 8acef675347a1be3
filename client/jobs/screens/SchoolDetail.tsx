import type { OverlayProps } from '../../core/features/manifest';
import { useShell } from '../../core/navigation/shellContext';
import { Overlay } from '../../ui/Overlay';
import type { ListingRef } from '../listingRef';
import { jobScreenMessages as messages } from './messages';

export default function SchoolDetail({ params: listing, onClose }: OverlayProps<ListingRef>) {
  const { lang } = useShell();
  return (
    <Overlay title={messages.text(lang, 'schoolTitle')} testId="school-detail" onClose={onClose}>
      <p data-testid="listing-id">{messages.text(lang, 'listingId', { id: listing.id })}</p>
      <p>{messages.text(lang, 'comingSoon')}</p>
    </Overlay>
  );
}
