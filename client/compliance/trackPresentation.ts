// How a candidate track is drawn: icon, colours, short label, timeline and headline.
import { TRACK, TRACK_STYLES, trackAlias, type Track } from './candidateTrack';
import { readSector } from './sswLanes';
import { pickSswText, TRACK_A_N3_HEADLINE, TRACK_C_ORDINARY_HEADLINE } from './sswTexts';

export interface TrackPresentation {
  readonly track: Track;
  readonly icon: string;
  readonly shortLabel: string;
  readonly timelineLabel: string;
  readonly headline: string;
  readonly badgeColor: string;
  readonly bgColor: string;
  readonly borderColor: string;
}

export interface PresentationOptions {
  readonly sector?: unknown;
  readonly jlptLevel?: unknown;
  readonly japaneseLicenseClass?: unknown;
}

const N3_OR_HIGHER = ['N1', 'N2', 'N3'];

export function trackPresentation(track: unknown, language: unknown, options: PresentationOptions = {}): TrackPresentation {
  const resolved = trackAlias(track);
  const style = TRACK_STYLES[resolved];
  const licenseClass = typeof options.japaneseLicenseClass === 'string' ? options.japaneseLicenseClass.trim() : '';
  const jlpt = typeof options.jlptLevel === 'string' ? options.jlptLevel.trim().toUpperCase() : '';
  let headline = style.texts.headline;
  if (resolved === TRACK.TRACK_C && licenseClass !== '' && licenseClass !== 'class1_large' && licenseClass !== 'class2') {
    headline = TRACK_C_ORDINARY_HEADLINE;
  } else if (resolved === TRACK.TRACK_A && (readSector(options.sector).sector !== 'truck' || N3_OR_HIGHER.includes(jlpt))) {
    headline = TRACK_A_N3_HEADLINE;
  }
  return {
    track: resolved,
    icon: style.icon,
    shortLabel: pickSswText(style.texts.shortLabel, language),
    timelineLabel: pickSswText(style.texts.timeline, language),
    headline: pickSswText(headline, language),
    badgeColor: style.badgeColor,
    bgColor: style.bgColor,
    borderColor: style.borderColor,
  };
}
