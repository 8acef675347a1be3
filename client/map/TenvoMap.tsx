import { useShell } from '../app/shellContext';
import { shellText } from '../app/shellMessages';
import { Overlay } from '../ui/Overlay';

export default function TenvoMap({ onClose }: { onClose: () => void }) {
  const { lang } = useShell();
  return (
    <Overlay title={shellText(lang, 'mapTitle')} testId="map-overlay" onClose={onClose}>
      <p>{shellText(lang, 'comingSoon')}</p>
    </Overlay>
  );
}
