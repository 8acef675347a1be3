import type { StudioState } from '../app/navigation';
import { Overlay } from '../ui/Overlay';

const TITLES = { kanji: '漢字', vocab: '語彙' } as const;

export default function KanjiVocabStudio({ studio, onClose }: { studio: StudioState; onClose: () => void }) {
  return (
    <Overlay title={TITLES[studio.tab]} testId="study-studio" onClose={onClose} full>
      {studio.char && <p class="tenvo-studio__char" data-testid="studio-char">{studio.char}</p>}
      {studio.query && <p data-testid="studio-query">{studio.query}</p>}
    </Overlay>
  );
}
