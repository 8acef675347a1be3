import { useShell } from '../shellContext';
import { shellText } from '../shellMessages';
import { Overlay } from './Overlay';

export default function TenvoMap({ onClose }: { onClose: () => void }) {
  const { lang } = useShell();
  return (
    <Overlay title={shellText(lang, 'mapTitle')} testId="map-overlay" onClose={onClose}>
      <p>{shellText(lang, 'comingSoon')}</p>
    </Overlay>
  );
}
