// Share and import controls shared by the passport and the calendar notes: copy a share code,
// save a JSON file (in the desktop shell it goes through the shell's download handling), paste a
// code or pick a file. Errors are shown in the user's language; a failed import changes nothing.
import { useEffect, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { complianceMessages as messages } from './messages';
import { readImportFile } from './exchangeRuntime';
import { MAX_IMPORT_BYTES, type ImportError } from './prepExchange';
import { shareExport, type ShareRequest } from './shareFile';

type Key = Parameters<typeof messages.text>[1];

export interface ExchangePanelProps {
  readonly lang: InterfaceLanguage;
  readonly testId: string;
  /** The export of the moment. */
  readonly build: () => ShareRequest;
  /** Imports a pasted code or a file's text; answers the message to show. */
  readonly importText: (text: string) => { ok: true; message: string } | { ok: false; error: ImportError };
}

export function ExchangePanel({ lang, testId, build, importText }: ExchangePanelProps) {
  const t = (key: Key, values?: Record<string, string | number>) => messages.text(lang, key, values);
  const [pasted, setPasted] = useState('');
  const [status, setStatus] = useState<{ kind: 'ok' | 'error'; text: string } | null>(null);
  const [code, setCode] = useState('');

  useEffect(() => {
    // The desktop shell reports where a saved file went.
    const onDownload = (event: Event) => {
      const detail = (event as CustomEvent<{ state?: string; fileName?: string; path?: string }>).detail;
      if (detail?.state === 'finished') setStatus({ kind: 'ok', text: t('fileSaved', { name: detail.path ?? detail.fileName ?? '' }) });
      if (detail?.state === 'failed') setStatus({ kind: 'error', text: t('fileFailed') });
    };
    window.addEventListener('tenvo:download', onDownload);
    return () => window.removeEventListener('tenvo:download', onDownload);
  }, [lang]);

  const share = async (download: boolean) => {
    const request = build();
    setCode(request.code);
    const outcome = await shareExport(request, { download });
    if (download) setStatus(outcome.downloaded ? { kind: 'ok', text: t('fileSaved', { name: request.fileName }) } : { kind: 'error', text: t('fileFailed') });
    else setStatus(outcome.copiedToClipboard ? { kind: 'ok', text: t('codeCopied') } : { kind: 'ok', text: t('codeShown') });
  };
  const runImport = (text: string) => {
    const result = importText(text);
    if (result.ok) {
      setPasted('');
      setStatus({ kind: 'ok', text: result.message });
    } else setStatus({ kind: 'error', text: t(`error${result.error}`) });
  };
  const onFile = async (event: Event) => {
    const input = event.currentTarget as HTMLInputElement;
    const file = input.files?.[0];
    input.value = '';
    if (!file) return;
    const text = await readImportFile(file, MAX_IMPORT_BYTES).catch(() => '');
    if (typeof text === 'string') runImport(text);
    else setStatus({ kind: 'error', text: t('errorTOO_LARGE') });
  };

  return (
    <section class="tenvo-exchange" data-testid={testId}>
      <h3>{t('exchangeTitle')}</h3>
      <div class="tenvo-exchange__actions">
        <button type="button" class="tenvo-button" data-testid={`${testId}-code`} onClick={() => void share(false)}>
          {t('shareCode')}
        </button>
        <button type="button" class="tenvo-button" data-testid={`${testId}-file`} onClick={() => void share(true)}>
          {t('saveFile')}
        </button>
      </div>
      {code && <textarea readOnly class="tenvo-exchange__code" data-testid={`${testId}-code-text`} aria-label={t('codeShown')} value={code} rows={3} />}
      <form
        class="tenvo-exchange__import"
        onSubmit={(event) => {
          event.preventDefault();
          runImport(pasted);
        }}
      >
        <textarea data-testid={`${testId}-paste`} aria-label={t('importLabel')} placeholder={t('importLabel')} value={pasted} rows={2} onInput={(event) => setPasted((event.target as HTMLTextAreaElement).value)} />
        <button type="submit" class="tenvo-button" data-testid={`${testId}-import`}>
          {t('importButton')}
        </button>
        <label class="tenvo-exchange__file">
          {t('importFile')}
          <input type="file" accept="application/json,.json,.txt" data-testid={`${testId}-pick`} onChange={(event) => void onFile(event)} />
        </label>
      </form>
      {status && (
        <p role={status.kind === 'error' ? 'alert' : 'status'} class={`tenvo-exchange__status tenvo-exchange__status--${status.kind}`} data-testid={`${testId}-status`}>
          {status.text}
        </p>
      )}
    </section>
  );
}
