// The study data of this window: files fetched from the client's own origin where it has one.
import { createStudyData, type StudyData } from './studyData';

/** Pages served over http(s) or the desktop shell's scheme can fetch the study files. */
export function canFetchStudyFiles(location: { readonly protocol: string } | undefined): boolean {
  return location !== undefined && ['http:', 'https:', 'tenvo:'].includes(location.protocol);
}

let shared: StudyData | null = null;

export function studyData(): StudyData {
  shared ??= createStudyData({
    fetch: canFetchStudyFiles(globalThis.location) && typeof fetch === 'function' ? (url, init) => fetch(url, init) : null,
  });
  return shared;
}
