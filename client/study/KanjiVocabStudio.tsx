import type { OverlayProps } from '../core/features/manifest';
import { Overlay } from '../ui/Overlay';
import { studyMessages } from './messages';
import type { StudioParams } from './studyAddress';

const TITLES = { kanji: 'studioKanji', vocab: 'studioVocab' } as const;

export default function KanjiVocabStudio({ params: studio, onClose }: OverlayProps<StudioParams>) {
  return (
    <Overlay title={studyMessages.translate(TITLES[studio.tab])} testId="study-studio" onClose={onClose} full>
      {studio.char && <p class="tenvo-studio__char" data-testid="studio-char">{studio.char}</p>}
      {studio.query && <p data-testid="studio-query">{studio.query}</p>}
    </Overlay>
  );
}
