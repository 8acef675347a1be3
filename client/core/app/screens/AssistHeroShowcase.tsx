import { useShell } from '../shellContext';
import { shellText } from '../shellMessages';
import { Overlay } from './Overlay';

export default function AssistHeroShowcase({ onClose }: { onClose: () => void }) {
  const { lang } = useShell();
  return (
    <Overlay title={shellText(lang, 'showcaseTitle')} testId="assist-showcase" onClose={onClose} full>
      <p>{shellText(lang, 'comingSoon')}</p>
    </Overlay>
  );
}
