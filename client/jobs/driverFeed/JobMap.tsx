// The job map: a raster tile map of Japan (zoom 5 to 18) with a pin for every filtered job that
// has an exact point, pins near each other at the zoom drawn as one numbered cluster that opens
// into them. Drag to pan, wheel or buttons or +/- to zoom, arrow keys to move.
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { formatNumber } from '../../core/i18n/formatNumber';
import type { InterfaceLanguage } from '../../core/i18n/languages';
import type { JobListing } from '../listings/jobListing';
import type { GeoPosition } from '../search/locationFilter';
import { feedText } from './feedMessages';
import { cardLine, cardPlace, cardSalary, cardStation } from './cardText';
import { clampZoom, clusterPins, fitView, FOCUS_ZOOM, MAX_ZOOM, project, tileAddress, TILE_SIZE, unproject, visibleTiles } from './mapGeometry';

interface JobMapProps {
  readonly lang: InterfaceLanguage;
  readonly jobs: readonly JobListing[];
  /** The job to centre on, or null to fit every pin. */
  readonly focus: JobListing | null;
  /** Tile address with {z}, {x} and {y}; without one the pins show on a plain ground. */
  readonly tileUrl?: string;
  readonly onOpenJob: (job: JobListing) => void;
  readonly onClose: () => void;
}

const pointOf = (job: JobListing): GeoPosition | null =>
  job.lat !== null && job.lng !== null && job.coordsApproximate !== true ? { lat: job.lat, lng: job.lng } : null;

export function JobMap({ lang, jobs, focus, tileUrl, onOpenJob, onClose }: JobMapProps) {
  const frame = useRef<HTMLDivElement>(null);
  const [size, setSize] = useState({ width: 800, height: 520 });
  const pinned = useMemo(() => jobs.map((job) => ({ job, point: pointOf(job) })).filter((p): p is { job: JobListing; point: GeoPosition } => p.point !== null), [jobs]);
  const [view, setView] = useState(() => {
    const target = focus ? pointOf(focus) : null;
    return target ? { center: target, zoom: FOCUS_ZOOM } : fitView(pinned.map((p) => p.point), 800, 520);
  });
  const [selected, setSelectedJob] = useState<JobListing | null>(focus);
  /** The jobs of a cluster that cannot part further (one address), listed in the preview. */
  const [group, setGroup] = useState<readonly JobListing[] | null>(null);
  const setSelected = (job: JobListing | null) => {
    setGroup(null);
    setSelectedJob(job);
  };
  const drag = useRef<{ x: number; y: number; center: GeoPosition } | null>(null);

  useEffect(() => {
    const el = frame.current;
    if (!el) return;
    const measure = () => {
      const width = el.clientWidth || 800;
      const height = el.clientHeight || 520;
      setSize({ width, height });
      return { width, height };
    };
    const first = measure();
    if (!(focus && pointOf(focus))) setView(fitView(pinned.map((p) => p.point), first.width, first.height));
    if (typeof ResizeObserver === 'undefined') return;
    const observer = new ResizeObserver(() => measure());
    observer.observe(el);
    return () => observer.disconnect();
  }, []);

  useEffect(() => {
    frame.current?.focus();
  }, []);

  const zoomBy = (delta: number) => setView((v) => ({ ...v, zoom: clampZoom(v.zoom + delta) }));
  const panBy = (dx: number, dy: number) =>
    setView((v) => {
      const c = project(v.center, v.zoom);
      return { ...v, center: unproject({ x: c.x + dx, y: c.y + dy }, v.zoom) };
    });

  const onKeyDown = (event: KeyboardEvent) => {
    const step = 80;
    const moves: Record<string, () => void> = {
      Escape: onClose,
      '+': () => zoomBy(1),
      '=': () => zoomBy(1),
      '-': () => zoomBy(-1),
      ArrowLeft: () => panBy(-step, 0),
      ArrowRight: () => panBy(step, 0),
      ArrowUp: () => panBy(0, -step),
      ArrowDown: () => panBy(0, step),
    };
    const move = moves[event.key];
    if (move && event.target === frame.current) {
      event.preventDefault();
      move();
    } else if (event.key === 'Escape') onClose();
  };

  const clusters = useMemo(() => clusterPins(pinned.map(({ job, point }) => ({ item: job, point })), view.zoom), [pinned, view.zoom]);
  // A cluster opens into its pins: zoomed in while they can still part, else listed in the preview.
  const openCluster = (members: readonly JobListing[], at: { x: number; y: number }) => {
    const points = members.map(pointOf).filter((p): p is GeoPosition => p !== null);
    const fitted = fitView(points, size.width, size.height, 40, MAX_ZOOM);
    if (fitted.zoom > view.zoom) {
      setView({ center: unproject(at, view.zoom), zoom: Math.min(fitted.zoom, view.zoom + 3) });
      return;
    }
    setSelected(null);
    setGroup(members);
  };

  const tiles = visibleTiles(view.center, view.zoom, size.width, size.height);
  const centerPx = project(view.center, view.zoom);
  const originX = centerPx.x - size.width / 2;
  const originY = centerPx.y - size.height / 2;

  return (
    <div class="tenvo-feed-map" role="dialog" aria-modal="true" aria-label={feedText(lang, 'mapTitle')} onKeyDown={onKeyDown}>
      <div class="tenvo-feed-map__head">
        <h2>{feedText(lang, 'mapTitle')}</h2>
        <span class="tenvo-feed-map__count">{feedText(lang, 'jobsCount', { count: jobs.length })}</span>
        <button type="button" class="tenvo-feed-drawer__close" aria-label={feedText(lang, 'close')} onClick={onClose}>
          ✕
        </button>
      </div>
      <div
        ref={frame}
        class="tenvo-feed-map__frame"
        tabIndex={0}
        data-zoom={view.zoom}
        onPointerDown={(e) => {
          if ((e.target as HTMLElement).closest('button')) return;
          drag.current = { x: e.clientX, y: e.clientY, center: view.center };
          (e.currentTarget as HTMLElement).setPointerCapture?.(e.pointerId);
        }}
        onPointerMove={(e) => {
          const start = drag.current;
          if (!start) return;
          const c = project(start.center, view.zoom);
          setView((v) => ({ ...v, center: unproject({ x: c.x - (e.clientX - start.x), y: c.y - (e.clientY - start.y) }, v.zoom) }));
        }}
        onPointerUp={() => (drag.current = null)}
        onPointerCancel={() => (drag.current = null)}
        onWheel={(e) => {
          e.preventDefault();
          zoomBy(e.deltaY < 0 ? 1 : -1);
        }}
      >
        {tileUrl
          ? tiles.map((t) => (
              <img
                key={t.key}
                class="tenvo-feed-map__tile"
                src={tileAddress(tileUrl, t)}
                alt=""
                draggable={false}
                style={{ left: `${t.left}px`, top: `${t.top}px`, width: `${TILE_SIZE}px`, height: `${TILE_SIZE}px` }}
              />
            ))
          : null}
        {clusters.map((cluster) => {
          const left = cluster.at.x - originX;
          const top = cluster.at.y - originY;
          if (left < -30 || top < -40 || left > size.width + 30 || top > size.height + 40) return null;
          const [only] = cluster.members;
          if (cluster.members.length === 1 && only) {
            return (
              <button
                key={only.id}
                type="button"
                class={`tenvo-feed-map__pin${selected?.id === only.id ? ' is-selected' : ''}`}
                data-job-id={only.id}
                aria-label={only.title}
                style={{ left: `${left}px`, top: `${top}px` }}
                onClick={() => setSelected(only)}
              >
                📍
              </button>
            );
          }
          return (
            <button
              key={cluster.key}
              type="button"
              class="tenvo-feed-map__cluster"
              data-count={cluster.members.length}
              aria-label={feedText(lang, 'jobsCount', { count: cluster.members.length })}
              style={{ left: `${left}px`, top: `${top}px` }}
              onClick={() => openCluster(cluster.members, cluster.at)}
            >
              {formatNumber(lang, cluster.members.length)}
            </button>
          );
        })}
        {pinned.length === 0 && <p class="tenvo-feed-map__empty">{feedText(lang, 'mapNoPins')}</p>}
        <div class="tenvo-feed-map__zoom">
          <button type="button" aria-label={feedText(lang, 'zoomIn')} disabled={view.zoom >= 18} onClick={() => zoomBy(1)}>
            +
          </button>
          <button type="button" aria-label={feedText(lang, 'zoomOut')} disabled={view.zoom <= 5} onClick={() => zoomBy(-1)}>
            −
          </button>
        </div>
        <small class="tenvo-feed-map__attribution">{feedText(lang, 'mapAttribution')}</small>
      </div>
      {group && (
        <ul class="tenvo-feed-map__preview tenvo-feed-map__group">
          {group.map((job) => (
            <li key={job.id}>
              <button type="button" class="tenvo-feed-map__group-item" onClick={() => onOpenJob(job)}>
                <strong>{job.title}</strong>
                <span>{job.company}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
      {selected && (
        <div class="tenvo-feed-map__preview">
          <strong>{selected.title}</strong>
          <span>{selected.company}</span>
          <span>{cardPlace(selected, lang)}</span>
          {selected.nearestStation && <span>🚉 {[cardStation(selected, lang), cardLine(selected, lang)].filter(Boolean).join(' · ')}</span>}
          <span>{cardSalary(selected, lang)}</span>
          <button type="button" class="tenvo-feed-button" onClick={() => onOpenJob(selected)}>
            {feedText(lang, 'mapOpenJob')}
          </button>
        </div>
      )}
    </div>
  );
}
