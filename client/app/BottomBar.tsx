import { Briefcase, CircleUserRound, GraduationCap, House, Wrench, type LucideIcon } from 'lucide-preact';
import { useRef, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { badgeText, isDrag, nearestSlot } from './bottomBarDrag';
import type { Tab } from '../core/navigation/tabs';
import { shellText, type ShellMessageKey } from './shellMessages';

const LABEL: Record<Tab, ShellMessageKey> = { home: 'navHome', jobs: 'navJobs', service: 'navService', academy: 'navAcademy', profile: 'navProfile' };
const ICON: Record<Tab, LucideIcon> = { home: House, jobs: Briefcase, service: Wrench, academy: GraduationCap, profile: CircleUserRound };

export interface BottomBarProps {
  readonly lang: InterfaceLanguage;
  readonly tabs: readonly Tab[];
  readonly active: Tab;
  readonly unread: number;
  readonly onSelect: (tab: Tab) => void;
}

/**
 * One button per visible tab; a sliding indicator marks the active one. Dragging the bar past
 * 12 pixels moves the indicator with the pointer and, on release, snaps it to the nearest tab
 * and opens that tab; shorter movements are ordinary taps.
 */
export function BottomBar({ lang, tabs, active, unread, onSelect }: BottomBarProps) {
  const bar = useRef<HTMLElement>(null);
  const drag = useRef<{ startX: number; pointerId: number; dragging: boolean } | null>(null);
  const [dragX, setDragX] = useState<number | null>(null);
  const index = Math.max(0, tabs.indexOf(active));
  const width = 100 / Math.max(1, tabs.length);
  const badge = badgeText(unread);

  const relativeX = (clientX: number) => {
    const rect = bar.current?.getBoundingClientRect();
    return rect ? { x: clientX - rect.left, width: rect.width } : { x: 0, width: 0 };
  };
  const onPointerDown = (event: PointerEvent) => {
    if (event.button !== 0) return;
    drag.current = { startX: event.clientX, pointerId: event.pointerId, dragging: false };
  };
  const onPointerMove = (event: PointerEvent) => {
    const current = drag.current;
    if (!current || current.pointerId !== event.pointerId) return;
    if (!current.dragging && isDrag(event.clientX - current.startX)) {
      current.dragging = true;
      bar.current?.setPointerCapture?.(event.pointerId);
    }
    if (current.dragging) setDragX(relativeX(event.clientX).x);
  };
  const onPointerUp = (event: PointerEvent) => {
    const current = drag.current;
    drag.current = null;
    if (!current?.dragging) return;
    // A drag ends in a snap; the click that follows it is not a tap.
    const { x, width: barWidth } = relativeX(event.clientX);
    setDragX(null);
    suppressClick.current = true;
    const target = tabs[nearestSlot(x, barWidth, tabs.length)];
    if (target) onSelect(target);
  };
  const suppressClick = useRef(false);
  const onClick = (tab: Tab) => {
    if (suppressClick.current) {
      suppressClick.current = false;
      return;
    }
    onSelect(tab);
  };

  const indicatorStyle =
    dragX === null
      ? { width: `${width}%`, transform: `translateX(${index * 100}%)`, transition: 'transform 0.4s ease' }
      : { width: `${width}%`, left: `calc(${dragX}px - ${width / 2}%)`, transform: 'none', transition: 'none' };

  return (
    <nav
      ref={bar}
      class="tenvo-bottom-bar"
      aria-label={shellText(lang, 'navLabel')}
      data-testid="bottom-bar"
      onPointerDown={onPointerDown}
      onPointerMove={onPointerMove}
      onPointerUp={onPointerUp}
      onPointerCancel={() => {
        drag.current = null;
        setDragX(null);
      }}
    >
      <span class="tenvo-bottom-bar__indicator" style={indicatorStyle} aria-hidden="true" />
      {tabs.map((tab) => {
        const Icon = ICON[tab];
        return (
        <button
          key={tab}
          type="button"
          class={`tenvo-bottom-bar__tab${tab === active ? ' is-active' : ''}`}
          data-tab={tab}
          aria-current={tab === active ? 'page' : undefined}
          onClick={() => onClick(tab)}
        >
          <span class="tenvo-bottom-bar__icon" aria-hidden="true">
            <Icon strokeWidth={tab === active ? 2.4 : 1.8} />
          </span>
          <span class="tenvo-bottom-bar__label">{shellText(lang, LABEL[tab])}</span>
          {tab === 'profile' && badge && (
            <span class="tenvo-bottom-bar__badge" data-testid="unread-badge" aria-label={shellText(lang, 'unreadBadge', { count: unread })}>
              {badge}
            </span>
          )}
        </button>
        );
      })}
    </nav>
  );
}
