import type { ComponentChildren } from 'preact';
import { useEffect, useRef } from 'preact/hooks';
import { uiMessages } from './messages';

/** A layer above the tabs, with its title and a close button; Escape closes it too. */
export function Overlay({ title, testId, onClose, full = false, children }: { title: string; testId: string; onClose: () => void; full?: boolean; children?: ComponentChildren }) {
  const closeButton = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    closeButton.current?.focus();
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') onClose();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [onClose]);
  return (
    <div class={`tenvo-overlay${full ? ' tenvo-overlay--full' : ''}`} role="dialog" aria-modal="true" aria-label={title} data-testid={testId}>
      <div class="tenvo-overlay__bar">
        <h2 class="tenvo-overlay__title">{title}</h2>
        <button ref={closeButton} type="button" class="tenvo-overlay__close" aria-label={uiMessages.translate('close')} onClick={onClose}>
          ✕
        </button>
      </div>
      <div class="tenvo-overlay__body">{children}</div>
    </div>
  );
}
