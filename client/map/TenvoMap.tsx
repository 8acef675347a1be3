import type { OverlayProps } from '../core/features/manifest';
import { useShell } from '../core/navigation/shellContext';
import { Overlay } from '../ui/Overlay';
import { mapMessages as messages } from './messages';

export default function TenvoMap({ onClose }: OverlayProps) {
  const { lang } = useShell();
  return (
    <Overlay title={messages.text(lang, 'mapTitle')} testId="map-overlay" onClose={onClose}>
      <p>{messages.text(lang, 'comingSoon')}</p>
    </Overlay>
  );
}
