// The share dialog: a place or a route as a link, with copy, QR code and the share sheet (or the
// LINE share page). A route that cannot be clipped around its start and end is shared only after
// the user agrees to share it with rounded coordinates.
import qrcode from 'qrcode-generator';
import { useEffect, useRef, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { openExternal } from '../core/shell/openExternal';
import type { LatLng } from './geo';
import { createShare, WEB_BASE } from './mapRuntime';
import { mapMessages as messages } from './messages';
import { inlineRouteLink, lineShareLink, placeLink, prepareRouteShare, storedShareLink, type PreparedRoute } from './shareLinks';

export type ShareSubject =
  | { readonly kind: 'place'; readonly point: LatLng; readonly title: string }
  | { readonly kind: 'route'; readonly points: readonly LatLng[]; readonly title: string; readonly meters: number; readonly seconds: number; readonly clip: boolean };

interface Props {
  readonly lang: InterfaceLanguage;
  readonly subject: ShareSubject;
  readonly home: (LatLng & { name: string }) | null;
  readonly onClose: () => void;
}

type Stage = { readonly step: 'confirm'; readonly route: PreparedRoute } | { readonly step: 'working' } | { readonly step: 'ready'; readonly url: string; readonly title: string };

async function routeLink(route: PreparedRoute, subject: Extract<ShareSubject, { kind: 'route' }>): Promise<string> {
  if (navigator.onLine !== false) {
    const stored = await createShare({
      title: route.title,
      encodedPolyline: route.encodedPolyline,
      distanceMeters: Math.round(subject.meters),
      durationSec: Math.round(subject.seconds),
      privacyClipped: route.privacyClipped,
      pointCount: route.points.length,
    }).catch(() => null);
    if (stored) return storedShareLink(WEB_BASE, stored.id, stored.url);
  }
  return inlineRouteLink(WEB_BASE, route.points, route.title, subject.meters, subject.seconds);
}

function QrImage({ url, label }: { url: string; label: string }) {
  const canvas = useRef<HTMLCanvasElement>(null);
  useEffect(() => {
    const code = qrcode(0, 'M');
    code.addData(url);
    code.make();
    const count = code.getModuleCount();
    const scale = 4;
    const element = canvas.current;
    const context = element?.getContext('2d');
    if (!element || !context) return;
    element.width = element.height = (count + 8) * scale;
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, element.width, element.height);
    context.fillStyle = '#000000';
    for (let row = 0; row < count; row += 1) {
      for (let col = 0; col < count; col += 1) if (code.isDark(row, col)) context.fillRect((col + 4) * scale, (row + 4) * scale, scale, scale);
    }
  }, [url]);
  return <canvas ref={canvas} class="tenvo-share-qr" role="img" aria-label={label} />;
}

export function ShareDialog({ lang, subject, home, onClose }: Props) {
  const text = (key: Parameters<typeof messages.text>[1], values?: Record<string, string | number>) => messages.text(lang, key, values);
  const [stage, setStage] = useState<Stage>({ step: 'working' });
  const [qr, setQr] = useState(false);
  const [copied, setCopied] = useState(false);

  const finishRoute = (route: PreparedRoute) => {
    if (subject.kind !== 'route') return;
    setStage({ step: 'working' });
    void routeLink(route, subject).then((url) => setStage({ step: 'ready', url, title: route.title }));
  };

  useEffect(() => {
    if (subject.kind === 'place') {
      setStage({ step: 'ready', url: placeLink(WEB_BASE, subject.point, subject.title), title: subject.title || 'Tenvo' });
      return;
    }
    const route = prepareRouteShare({ points: subject.points, title: subject.title, clip: subject.clip, home });
    if (subject.clip && route.clipFailed) setStage({ step: 'confirm', route });
    else finishRoute(route);
  }, [subject]);

  const shareText =
    stage.step === 'ready'
      ? subject.kind === 'route'
        ? text('shareRouteText', { title: stage.title, km: (subject.meters / 1000).toFixed(1), min: Math.round(subject.seconds / 60), url: stage.url })
        : text('sharePlaceText', { title: stage.title, url: stage.url })
      : '';

  const copy = async (url: string) => {
    try {
      await navigator.clipboard.writeText(url);
      setCopied(true);
    } catch {
      (document.querySelector('.tenvo-share-link') as HTMLInputElement | null)?.select();
    }
  };

  const shareSheet = async (url: string) => {
    const share = (navigator as Navigator & { share?: (data: ShareData) => Promise<void> }).share;
    if (typeof share === 'function') {
      try {
        await share.call(navigator, { title: stage.step === 'ready' ? stage.title : '', text: shareText, url });
        return;
      } catch {
        // Cancelled or refused: offer the LINE page instead.
      }
    }
    void openExternal(lineShareLink(url, shareText));
  };

  return (
    <div class="tenvo-share-modal" role="dialog" aria-modal="true" aria-label={text('shareTitle')}>
      <div class="tenvo-share-modal-card">
        <div class="tenvo-share-modal-head">
          <h3>{text('shareTitle')}</h3>
          <button type="button" aria-label={text('close')} onClick={onClose}>
            ✕
          </button>
        </div>
        {stage.step === 'confirm' && (
          <div class="tenvo-share-confirm" role="alert">
            <p>{text('clipFailed')}</p>
            <button type="button" class="tenvo-share-anyway" onClick={() => finishRoute(stage.route)}>
              {text('shareAnyway')}
            </button>
            <button type="button" onClick={onClose}>
              {text('cancel')}
            </button>
          </div>
        )}
        {stage.step === 'working' && <p role="status">{text('preparingLink')}</p>}
        {stage.step === 'ready' && (
          <>
            <input class="tenvo-share-link" readOnly value={stage.url} aria-label={text('shareLink')} onFocus={(e) => (e.target as HTMLInputElement).select()} />
            <p class="tenvo-share-text">{shareText}</p>
            <div class="tenvo-share-actions">
              <button type="button" class="tenvo-share-copy" onClick={() => void copy(stage.url)}>
                {copied ? text('linkCopied') : text('copyLink')}
              </button>
              <button type="button" aria-pressed={qr} onClick={() => setQr((on) => !on)}>
                {text('qrCode')}
              </button>
              <button type="button" onClick={() => void shareSheet(stage.url)}>
                {text('lineTelegram')}
              </button>
            </div>
            {qr && <QrImage url={stage.url} label={text('qrCode')} />}
            {subject.kind === 'route' && <p class="tenvo-share-privacy">{text('privacyNote')}</p>}
          </>
        )}
      </div>
    </div>
  );
}
