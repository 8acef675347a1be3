import { useShell } from '../app/shellContext';
import { shellText } from '../app/shellMessages';
import { Overlay } from '../ui/Overlay';

export default function AssistHeroShowcase({ onClose }: { onClose: () => void }) {
  const { lang } = useShell();
  return (
    <Overlay title={shellText(lang, 'showcaseTitle')} testId="assist-showcase" onClose={onClose} full>
      <p>{shellText(lang, 'comingSoon')}</p>
    </Overlay>
  );
}
