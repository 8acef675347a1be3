// The file name a resume PDF is saved under. Names are written in many scripts, so every
// character stays except what file systems refuse (path separators, reserved punctuation,
// control and direction-changing characters) and spacing, which turn into "_".
export const RESUME_FILE_STEM_MAX = 60;

// Format characters go too (they can reverse how a name is shown), except the joiners that
// Devanagari and emoji need.
const REFUSED = /(?:[\\/:*?"<>|\p{Cc}\p{Z}\s]|(?![\u200C\u200D])\p{Cf})+/gu;

export function resumeFileName(name: unknown): string {
  let stem = (typeof name === 'string' ? name : '').normalize('NFKC').replace(/\.pdf$/i, '');
  stem = stem
    .replace(/\.{2,}/g, '_')
    .replace(REFUSED, '_')
    .replace(/_{2,}/g, '_')
    .replace(/^[._-]+|[._-]+$/g, '');
  // Cut by characters, not UTF-16 units, so no letter is split in half.
  stem = [...stem].slice(0, RESUME_FILE_STEM_MAX).join('').replace(/[._-]+$/g, '');
  return `Rirekisho_${stem || 'resume'}.pdf`;
}
