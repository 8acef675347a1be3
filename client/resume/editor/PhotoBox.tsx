import { useRef, useState } from 'preact/hooks';
import type { EditorApi } from './editorApi';
import type { ResumeMessageKey } from '../messages';
import type { PhotoFailure } from '../photo';

export interface PhotoApi {
  /** The address of the picture shown (the resume photo, else the avatar, else the profile photo). */
  readonly shown: string | null;
  readonly choose: (file: File) => Promise<{ ok: true; reduced: boolean } | { ok: false; reason: PhotoFailure }>;
  readonly remove: () => void;
}

const FAILURE_TEXT: Readonly<Record<PhotoFailure, ResumeMessageKey>> = {
  notImage: 'photoNotImage',
  fileTooLarge: 'photoFileTooLarge',
  tooLarge: 'photoTooLarge',
  unreadable: 'photoFailed',
};

export function PhotoBox({ api, photo }: { api: EditorApi; photo: PhotoApi }) {
  const { say } = api;
  const input = useRef<HTMLInputElement>(null);
  const [busy, setBusy] = useState(false);
  const [notice, setNotice] = useState<{ key: ResumeMessageKey; failure: boolean } | null>(null);
  const shown = photo.shown;

  const choose = async (file: File | undefined) => {
    if (!file) return;
    setBusy(true);
    setNotice(null);
    const result = await photo.choose(file).catch(() => ({ ok: false as const, reason: 'unreadable' as const }));
    setBusy(false);
    if (result.ok) setNotice(result.reduced ? { key: 'photoReduced', failure: false } : null);
    else setNotice({ key: FAILURE_TEXT[result.reason], failure: true });
    if (input.current) input.current.value = '';
  };

  return (
    <div class="tenvo-resume__photo" data-field="resumePhoto">
      <div class="tenvo-resume__photo-frame" aria-label={say('photoBox')}>
        {shown ? <img src={shown} alt={say('photoBox')} data-testid="resume-photo" /> : <span class="tenvo-resume__photo-empty">{say('photoBox')}</span>}
      </div>
      <input
        ref={input}
        id="resume-photo-input"
        class="tenvo-resume__file"
        tabIndex={-1}
        aria-hidden="true"
        type="file"
        accept="image/jpeg,image/png,image/webp"
        onChange={(event) => void choose((event.currentTarget as HTMLInputElement).files?.[0])}
      />
      <button type="button" class="tenvo-resume__button" data-action="choose-photo" disabled={busy} onClick={() => input.current?.click()}>
        {busy ? say('photoProcessing') : shown ? say('photoChange') : say('photoSelect')}
      </button>
      {shown && (
        <button
          type="button"
          class="tenvo-resume__link"
          data-action="remove-photo"
          onClick={() => api.confirm({ title: say('photoRemoveTitle'), body: say('photoRemoveBody'), onConfirm: photo.remove })}
        >
          {say('photoRemove')}
        </button>
      )}
      {notice && (
        <p class={notice.failure ? 'tenvo-resume__issue' : 'tenvo-resume__note'} role={notice.failure ? 'alert' : 'status'} data-testid="photo-notice">
          {say(notice.key)}
        </p>
      )}
    </div>
  );
}
