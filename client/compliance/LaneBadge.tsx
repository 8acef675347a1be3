// The lane badge shown beside a candidate: badge, the no-screening line, title, summary and the
// legal notices. Drawn only while the skilled-worker toolkit is on, unless the caller forces it.
import { laneBadgeContent } from './laneBadge';
import { isSswToolkitEnabled } from './sswToolkit';

export interface LaneBadgeProps {
  /** "C", "B" or "A", a lane result, or the candidate's raw facts. */
  readonly subject: unknown;
  readonly language: string;
  readonly force?: boolean;
  /** The toolkit switch; read from the window when not given. */
  readonly enabled?: boolean;
}

const LANE_COLORS = { C: '#16a34a', B: '#2563eb', A: '#d97706' } as const;

export function LaneBadge({ subject, language, force = false, enabled }: LaneBadgeProps) {
  if (!force && !(enabled ?? isSswToolkitEnabled())) return null;
  const content = laneBadgeContent(subject, language);
  const color = LANE_COLORS[content.lane];
  return (
    <section class="tenvo-lane-badge" data-lane={content.lane} style={{ border: `1px solid ${color}`, borderRadius: '12px', padding: '12px', margin: '8px 0' }}>
      <strong class="tenvo-lane-badge__badge" style={{ color, display: 'block' }}>
        {content.badge}
      </strong>
      <small class="tenvo-lane-badge__fixed" style={{ display: 'block', opacity: 0.8 }}>
        {content.fixedLine}
      </small>
      <p class="tenvo-lane-badge__title" style={{ fontWeight: 600, margin: '8px 0 4px' }}>
        {content.title}
      </p>
      <p class="tenvo-lane-badge__summary" style={{ margin: 0 }}>
        {content.summary}
      </p>
      {content.noticeLines.length > 0 && (
        <ul class="tenvo-lane-badge__notices" style={{ listStyle: 'none', padding: 0, margin: '8px 0 0' }}>
          {content.noticeLines.map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
      )}
    </section>
  );
}
