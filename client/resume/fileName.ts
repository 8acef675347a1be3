// The file name a resume PDF is saved under. Names are written in many scripts, so letters and
// marks of every script stay; only what file systems refuse (path separators, reserved
// punctuation, control characters) and spacing turn into "_".
export const RESUME_FILE_STEM_MAX = 60;

const REFUSED = /[\\/:*?"<>|\p{Cc}\p{Cf}\p{Z}\s]+/gu;

export function resumeFileName(name: unknown): string {
  let stem = (typeof name === 'string' ? name : '').normalize('NFKC').replace(/\.pdf$/i, '');
  stem = stem
    .replace(/\.{2,}/g, '_')
    .replace(REFUSED, '_')
    .replace(/[^\p{L}\p{M}\p{N}._-]+/gu, '_')
    .replace(/_{2,}/g, '_')
    .replace(/^[._-]+|[._-]+$/g, '');
  // Cut by characters, not UTF-16 units, so no letter is split in half.
  stem = [...stem].slice(0, RESUME_FILE_STEM_MAX).join('').replace(/[._-]+$/g, '');
  return `Rirekisho_${stem || 'resume'}.pdf`;
}
