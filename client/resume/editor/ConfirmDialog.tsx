import { useEffect, useRef } from 'preact/hooks';
import type { ConfirmRequest } from './editorApi';
import type { Say } from './fields';

/** A question over the editor; Escape or "Cancel" keeps everything as it is. */
export function ConfirmDialog({ request, say, onClose }: { request: ConfirmRequest; say: Say; onClose: () => void }) {
  const cancel = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    cancel.current?.focus();
    const onKey = (event: KeyboardEvent) => event.key === 'Escape' && onClose();
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [onClose]);
  return (
    <div class="tenvo-resume__dialog-backdrop">
      <div class="tenvo-resume__dialog" role="alertdialog" aria-modal="true" aria-labelledby="resume-dialog-title" aria-describedby="resume-dialog-body">
        <h3 id="resume-dialog-title">{request.title}</h3>
        {request.subject && <p class="tenvo-resume__dialog-subject">{request.subject}</p>}
        <p id="resume-dialog-body">{request.body}</p>
        <div class="tenvo-resume__dialog-actions">
          <button type="button" ref={cancel} class="tenvo-resume__button" onClick={onClose}>
            {say('cancel')}
          </button>
          <button
            type="button"
            class="tenvo-resume__button tenvo-resume__button--danger"
            data-action="confirm"
            onClick={() => {
              request.onConfirm();
              onClose();
            }}
          >
            {say('confirmRemove')}
          </button>
        </div>
      </div>
    </div>
  );
}
