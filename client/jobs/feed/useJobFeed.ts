// Preact bindings: a screen re-renders when the store it reads changes.
import { useStore } from '../../core/store/useStore';
import type { JobFeedState, JobFeedStore } from './jobFeedStore';
import type { SchoolDirectoryState, SchoolDirectoryStore } from './schoolDirectoryStore';

export const useJobFeed = (store: JobFeedStore): JobFeedState => useStore(store);
export const useSchoolDirectory = (store: SchoolDirectoryStore): SchoolDirectoryState => useStore(store);
