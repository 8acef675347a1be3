import type { StudioState } from '../app/navigation';
import { useMessagesArrival } from '../core/i18n/useMessages';
import { Overlay } from '../ui/Overlay';
import { studyMessages } from './messages';

const TITLES = { kanji: 'studioKanji', vocab: 'studioVocab' } as const;

export default function KanjiVocabStudio({ studio, onClose }: { studio: StudioState; onClose: () => void }) {
  useMessagesArrival();
  return (
    <Overlay title={studyMessages.translate(TITLES[studio.tab])} testId="study-studio" onClose={onClose} full>
      {studio.char && <p class="tenvo-studio__char" data-testid="studio-char">{studio.char}</p>}
      {studio.query && <p data-testid="studio-query">{studio.query}</p>}
    </Overlay>
  );
}
