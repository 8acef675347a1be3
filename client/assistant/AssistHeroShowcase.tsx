import type { OverlayProps } from '../core/features/manifest';
import { useShell } from '../core/navigation/shellContext';
import { Overlay } from '../ui/Overlay';
import { assistantMessages as messages } from './messages';

export default function AssistHeroShowcase({ onClose }: OverlayProps) {
  const { lang } = useShell();
  return (
    <Overlay title={messages.text(lang, 'showcaseTitle')} testId="assist-showcase" onClose={onClose} full>
      <p>{messages.text(lang, 'comingSoon')}</p>
    </Overlay>
  );
}
