// A workshop company's own side: its workshops (new from a template, edit, trash, restore) and
// the inquiries they received, answered with a status, a note and a quoted price.
import { useEffect, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { catalogText, LISTING_TEMPLATES } from './autoServiceCatalog';
import { errorText, formatYen } from './format';
import { readQuote } from './inquiry';
import { INQUIRY_STATUSES, inquiryStatusLabel } from './inquiryStatus';
import { serviceMessages as messages } from './messages';
import { useInquiries } from './MyInquiries';
import type { ServiceInquiry } from './serviceApi';
import { serviceApi } from './serviceRuntime';
import { BLANK_DRAFT, draftFromTemplate, draftFromWorkshop, type WorkshopDraft } from './workshopDraft';
import { WorkshopEditor } from './WorkshopEditor';
import type { Workshop } from './workshopRecord';

type Load = { readonly status: 'loading' } | { readonly status: 'error' } | { readonly status: 'ready'; readonly workshops: readonly Workshop[] };

export function OwnerWorkshops({ lang, profile, onChanged }: { lang: InterfaceLanguage; profile: unknown; onChanged: () => void }) {
  const t = (key: Parameters<typeof messages.text>[1], values?: Record<string, string | number>) => messages.text(lang, key, values);
  const [attempt, setAttempt] = useState(0);
  const [load, setLoad] = useState<Load>({ status: 'loading' });
  const [editing, setEditing] = useState<{ id: string | null; draft: WorkshopDraft } | null>(null);
  const [template, setTemplate] = useState('');
  const [problem, setProblem] = useState('');
  const [busy, setBusy] = useState<string | null>(null);
  const received = useInquiries('received', attempt);
  const shopName = (() => {
    const p = (profile ?? {}) as Record<string, unknown>;
    return typeof p.companyName === 'string' ? p.companyName : '';
  })();

  useEffect(() => {
    let live = true;
    setLoad({ status: 'loading' });
    serviceApi.listWorkshops({ mine: true }).then(
      (workshops) => live && setLoad({ status: 'ready', workshops }),
      () => live && setLoad({ status: 'error' }),
    );
    return () => {
      live = false;
    };
  }, [attempt]);

  const refresh = () => {
    setAttempt((n) => n + 1);
    onChanged();
  };
  const act = async (id: string, action: () => Promise<unknown>) => {
    if (busy) return;
    setBusy(id);
    setProblem('');
    try {
      await action();
      refresh();
    } catch (error) {
      setProblem(t('actionFailed', { error: errorText(error, t('loadFailed')) }));
    } finally {
      setBusy(null);
    }
  };

  if (editing) {
    return (
      <WorkshopEditor
        lang={lang}
        id={editing.id}
        initial={editing.draft}
        onCancel={() => setEditing(null)}
        onSaved={() => {
          setEditing(null);
          refresh();
        }}
      />
    );
  }

  return (
    <section class="tenvo-owner" data-testid="service-owner-panel">
      <h2>{t('ownerTitle')}</h2>
      <div class="tenvo-owner__new">
        <label>
          {t('fromTemplate')}
          <select value={template} onChange={(e) => setTemplate((e.target as HTMLSelectElement).value)}>
            <option value="">{t('blankTemplate')}</option>
            {LISTING_TEMPLATES.map((tpl) => (
              <option key={tpl.id} value={tpl.id}>
                {catalogText(tpl.label, lang)}
              </option>
            ))}
          </select>
        </label>
        <button type="button" class="tenvo-button" onClick={() => setEditing({ id: null, draft: template ? draftFromTemplate(template, lang, shopName) : { ...BLANK_DRAFT, shopName } })}>
          {t('newWorkshop')}
        </button>
      </div>
      {problem && (
        <p class="tenvo-inquiry__problem" role="alert">
          {problem}
        </p>
      )}
      {load.status === 'loading' && <p role="status">{t('loading')}</p>}
      {load.status === 'error' && (
        <div role="alert">
          <p>{t('loadFailed')}</p>
          <button type="button" class="tenvo-button" onClick={() => setAttempt((n) => n + 1)}>
            {t('retry')}
          </button>
        </div>
      )}
      {load.status === 'ready' && load.workshops.length === 0 && <p>{t('noOwnWorkshops')}</p>}
      {load.status === 'ready' && (
        <ul class="tenvo-owner__list">
          {load.workshops.map((w) => (
            <li key={w.id} class="tenvo-owner__item" data-workshop-id={w.id} data-trashed={w.deleted ? 'true' : 'false'}>
              <strong>{w.title}</strong>
              {w.deleted && <span class="tenvo-owner__trashed"> ({t('inTrash')})</span>}
              <div class="tenvo-owner__actions">
                {w.deleted ? (
                  <button type="button" class="tenvo-link-button" disabled={busy !== null} onClick={() => act(w.id, () => serviceApi.restoreWorkshop(w.id))}>
                    {t('restore')}
                  </button>
                ) : (
                  <>
                    <button type="button" class="tenvo-link-button" onClick={() => setEditing({ id: w.id, draft: draftFromWorkshop(w) })}>
                      {t('edit')}
                    </button>
                    <button type="button" class="tenvo-link-button" disabled={busy !== null} onClick={() => act(w.id, () => serviceApi.deleteWorkshop(w.id))}>
                      {t('moveToTrash')}
                    </button>
                  </>
                )}
              </div>
            </li>
          ))}
        </ul>
      )}
      <h2>{t('receivedInquiries')}</h2>
      {received.status === 'loading' && <p role="status">{t('loading')}</p>}
      {received.status === 'error' && <p role="alert">{t('inquiriesFailed')}</p>}
      {received.status === 'ready' && received.items.length === 0 && <p>{t('noReceived')}</p>}
      {received.status === 'ready' && (
        <ul class="tenvo-inquiries__list">
          {received.items.map((item) => (
            <ReceivedInquiry key={item.id} lang={lang} item={item} />
          ))}
        </ul>
      )}
    </section>
  );
}

function ReceivedInquiry({ lang, item }: { lang: InterfaceLanguage; item: ServiceInquiry }) {
  const t = (key: Parameters<typeof messages.text>[1], values?: Record<string, string | number>) => messages.text(lang, key, values);
  const [status, setStatus] = useState(item.status);
  const [note, setNote] = useState(item.workshopNote);
  const [quote, setQuote] = useState(item.quotedYen === null ? '' : String(item.quotedYen));
  const [state, setState] = useState<{ kind: 'idle' | 'saving' | 'saved' } | { kind: 'failed'; message: string }>({ kind: 'idle' });
  const statuses = (INQUIRY_STATUSES as readonly string[]).includes(item.status) ? INQUIRY_STATUSES : [item.status, ...INQUIRY_STATUSES];

  const save = async (event: Event) => {
    event.preventDefault();
    if (state.kind === 'saving') return;
    const quotedYen = readQuote(quote);
    if (quotedYen === undefined) {
      setState({ kind: 'failed', message: t('quoteInvalid') });
      return;
    }
    setState({ kind: 'saving' });
    try {
      await serviceApi.answerInquiry(item.id, { status, workshopNote: note.trim(), quotedYen });
      setState({ kind: 'saved' });
    } catch (error) {
      setState({ kind: 'failed', message: t('actionFailed', { error: errorText(error, t('inquiryFailed')) }) });
    }
  };

  return (
    <li class="tenvo-inquiries__item" data-inquiry-id={item.id}>
      <strong>{item.serviceTitle}</strong>
      <p>{t('fromCustomer', { name: item.applicantName || '—' })}</p>
      {item.message && <p>{item.message}</p>}
      <p>{[item.contactPhone, item.contactEmail, item.preferredDate, item.quotedYen !== null ? formatYen(item.quotedYen) : ''].filter(Boolean).join(' · ')}</p>
      <form class="tenvo-owner__answer" onSubmit={save} noValidate>
        <label>
          {t('answerStatus')}
          <select value={status} onChange={(e) => setStatus((e.target as HTMLSelectElement).value)}>
            {statuses.map((s) => (
              <option key={s} value={s}>
                {inquiryStatusLabel(s, lang)}
              </option>
            ))}
          </select>
        </label>
        <label>
          {t('answerNote')}
          <textarea rows={2} maxLength={1000} value={note} onInput={(e) => setNote((e.target as HTMLTextAreaElement).value)} />
        </label>
        <label>
          {t('answerQuote')}
          <input inputMode="numeric" value={quote} onInput={(e) => setQuote((e.target as HTMLInputElement).value)} />
        </label>
        {state.kind === 'failed' && <p role="alert" class="tenvo-inquiry__problem">{state.message}</p>}
        {state.kind === 'saved' && <p role="status">{t('answerSaved')}</p>}
        <button type="submit" class="tenvo-button" disabled={state.kind === 'saving'}>
          {t('sendAnswer')}
        </button>
      </form>
    </li>
  );
}
