import type { OverlayProps } from '../core/features/manifest';
import { Overlay } from '../ui/Overlay';
import type { StudioParams } from './studyAddress';

const TITLES = { kanji: '漢字', vocab: '語彙' } as const;

export default function KanjiVocabStudio({ params: studio, onClose }: OverlayProps<StudioParams>) {
  return (
    <Overlay title={TITLES[studio.tab]} testId="study-studio" onClose={onClose} full>
      {studio.char && <p class="tenvo-studio__char" data-testid="studio-char">{studio.char}</p>}
      {studio.query && <p data-testid="studio-query">{studio.query}</p>}
    </Overlay>
  );
}
