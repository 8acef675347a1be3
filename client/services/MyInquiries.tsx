// The inquiries the user sent, with the workshop's status, note and quoted price.
import { useEffect, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { formatYen } from './format';
import { inquiryStatusLabel } from './inquiryStatus';
import { serviceMessages as messages } from './messages';
import type { ServiceInquiry } from './serviceApi';
import { serviceApi } from './serviceRuntime';

type Load = { readonly status: 'loading' } | { readonly status: 'error' } | { readonly status: 'ready'; readonly items: readonly ServiceInquiry[] };

/** The user's inquiries of one box, loaded once per attempt. */
export function useInquiries(box: 'sent' | 'received', attempt: number): Load {
  const [load, setLoad] = useState<Load>({ status: 'loading' });
  useEffect(() => {
    let live = true;
    setLoad({ status: 'loading' });
    serviceApi.myInquiries().then(
      (items) => live && setLoad({ status: 'ready', items: items.filter((item) => item.box === box) }),
      () => live && setLoad({ status: 'error' }),
    );
    return () => {
      live = false;
    };
  }, [box, attempt]);
  return load;
}

export function MyInquiries({ lang }: { lang: InterfaceLanguage }) {
  const t = (key: Parameters<typeof messages.text>[1], values?: Record<string, string | number>) => messages.text(lang, key, values);
  const [attempt, setAttempt] = useState(0);
  const load = useInquiries('sent', attempt);
  return (
    <section class="tenvo-inquiries" data-testid="service-inquiries">
      <h2>{t('myInquiries')}</h2>
      {load.status === 'loading' && <p role="status">{t('loading')}</p>}
      {load.status === 'error' && (
        <div role="alert">
          <p>{t('inquiriesFailed')}</p>
          <button type="button" class="tenvo-button" onClick={() => setAttempt((n) => n + 1)}>
            {t('retry')}
          </button>
        </div>
      )}
      {load.status === 'ready' && load.items.length === 0 && <p>{t('noInquiries')}</p>}
      {load.status === 'ready' && (
        <ul class="tenvo-inquiries__list">
          {load.items.map((item) => (
            <li key={item.id} class="tenvo-inquiries__item" data-inquiry-id={item.id} data-status={item.status}>
              <strong>{item.serviceTitle}</strong>
              <span class="tenvo-inquiries__status">{inquiryStatusLabel(item.status, lang)}</span>
              {item.message && <p>{item.message}</p>}
              {item.workshopNote && <p class="tenvo-inquiries__answer">{t('workshopAnswer', { note: item.workshopNote })}</p>}
              {item.quotedYen !== null && <p class="tenvo-inquiries__quote">{t('quoted', { price: formatYen(item.quotedYen) })}</p>}
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
