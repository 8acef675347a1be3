import { useEffect, useRef, useState } from 'preact/hooks';
import { onShellDownload } from '../../core/shell/downloadReports';
import { resumeFileName } from '../fileName';
import { createPdfCache, downloadBlob } from '../pdfExport';
import type { SavedResume } from '../record/saveResume';
import type { ResumeMessageKey } from '../messages';
import type { EditorApi } from './editorApi';
import { Section } from './fields';

const pdfOf = createPdfCache();
const NOTICE_SHOWN_MS = 4_000;

export function PdfSection({ api, saved, saveNow }: { api: EditorApi; saved: () => SavedResume; saveNow: () => void }) {
  const { say } = api;
  const [busy, setBusy] = useState<ResumeMessageKey | null>(null);
  const [notice, setNotice] = useState<{ key: ResumeMessageKey; failure: boolean; name?: string } | null>(null);
  const [preview, setPreview] = useState<string | null>(null);

  // Downloads this section started that the desktop shell has not reported yet.
  const awaitingShell = useRef(0);

  const show = (key: ResumeMessageKey, failure: boolean, name?: string) => {
    setNotice({ key, failure, ...(name === undefined ? {} : { name }) });
    if (!failure) window.setTimeout(() => setNotice((current) => (current?.key === key ? null : current)), NOTICE_SHOWN_MS);
  };

  const produce = async (deliver: (blob: Blob) => void | Promise<void>) => {
    if (busy) return;
    saveNow();
    setBusy('pdfPreparing');
    setNotice(null);
    const outcome = await pdfOf(saved(), (stage) => setBusy(stage === 'font' ? 'pdfLoadingFont' : 'pdfPreparing'));
    setBusy(null);
    if (outcome.kind === 'unavailable') return show('pdfUnavailable', false);
    if (outcome.kind === 'failed') return show('pdfFailed', true);
    await deliver(outcome.blob);
    if (outcome.photoLeftOut) show('pdfPhotoLeftOut', false);
  };
  const fileName = () => resumeFileName(api.record.fullName);

  // In the desktop shell the file lands in the download folder; say under which name.
  useEffect(
    () =>
      onShellDownload((report) => {
        if (report.state === 'started' || awaitingShell.current === 0 || !report.fileName.toLowerCase().endsWith('.pdf')) return;
        awaitingShell.current -= 1;
        if (report.state === 'finished') show('pdfSavedAs', false, report.path ?? report.fileName);
        else show('pdfSaveFailed', true);
      }),
    [],
  );
  const shareFile = (blob: Blob) => new File([blob], fileName(), { type: 'application/pdf' });
  // Only hosts with a share sheet that takes files offer sharing.
  const canShare = typeof navigator.share === 'function' && typeof navigator.canShare === 'function' && navigator.canShare({ files: [shareFile(new Blob())] });

  return (
    <Section id="pdf" title={say('sectionPdf')}>
      {preview && <iframe class="tenvo-resume__preview" title={say('pdfPreview')} src={preview} />}
      <div class="tenvo-resume__row">
        <button type="button" class="tenvo-resume__button" data-action="pdf-preview" disabled={busy !== null} onClick={() => void produce((blob) => setPreview(URL.createObjectURL(blob)))}>
          {say('pdfPreview')}
        </button>
        <button
          type="button"
          class="tenvo-resume__button tenvo-resume__button--primary"
          data-action="pdf-download"
          disabled={busy !== null}
          onClick={() =>
            void produce((blob) => {
              awaitingShell.current += 1;
              downloadBlob(blob, fileName());
              show('pdfSaved', false);
            })
          }
        >
          {say('pdfDownload')}
        </button>
        <button
          type="button"
          class="tenvo-resume__button"
          data-action="pdf-open"
          disabled={busy !== null}
          onClick={() =>
            void produce((blob) => {
              window.open(URL.createObjectURL(blob), '_blank', 'noopener');
            })
          }
        >
          {say('pdfOpen')}
        </button>
        {canShare && (
          <button
            type="button"
            class="tenvo-resume__button"
            data-action="pdf-share"
            disabled={busy !== null}
            onClick={() =>
              void produce(async (blob) => {
                // Closing the share sheet is no failure.
                await navigator.share({ files: [shareFile(blob)] }).catch(() => {});
              })
            }
          >
            {say('pdfShare')}
          </button>
        )}
      </div>
      {busy && (
        <p class="tenvo-resume__note" role="status">
          {say(busy)}
        </p>
      )}
      {notice && (
        <p class={notice.failure ? 'tenvo-resume__issue' : 'tenvo-resume__note'} role={notice.failure ? 'alert' : 'status'} data-testid="pdf-notice">
          {say(notice.key, notice.name === undefined ? undefined : { name: notice.name })}
        </p>
      )}
    </Section>
  );
}
