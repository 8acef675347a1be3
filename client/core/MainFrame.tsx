import { RuntimeOverlays } from './app/RuntimeOverlays';
import type { RemoteContentService } from './remote/remoteContentService';

export interface MainFrameProps {
  readonly content: RemoteContentService;
  readonly isAdminViewActive: () => boolean;
}

export function MainFrame({ content, isAdminViewActive }: MainFrameProps) {
  return (
    <div class="tenvo-frame" data-testid="main-frame">
      <header class="tenvo-frame__header">Tenvo</header>
      <RuntimeOverlays content={content} isAdminViewActive={isAdminViewActive} />
      <main class="tenvo-frame__content" />
    </div>
  );
}
