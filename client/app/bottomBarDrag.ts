// The bottom bar can be dragged sideways: past 12 pixels the indicator follows the pointer and
// snaps to the nearest tab on release; shorter movements are taps.

export const DRAG_THRESHOLD_PX = 12;

/** Whether a pointer that moved `dx` pixels is dragging (rather than tapping). */
export const isDrag = (dx: number): boolean => Math.abs(dx) > DRAG_THRESHOLD_PX;

/** The tab whose slot is nearest to the indicator's centre at `x` (relative to the bar). */
export function nearestSlot(x: number, barWidth: number, slots: number): number {
  if (slots <= 0 || barWidth <= 0) return 0;
  const slot = barWidth / slots;
  return Math.min(slots - 1, Math.max(0, Math.floor(x / slot)));
}

/** The unread badge's text: nothing at zero, "9+" above nine. */
export function badgeText(count: number): string | null {
  if (!Number.isFinite(count) || count <= 0) return null;
  return count > 9 ? '9+' : String(Math.floor(count));
}
