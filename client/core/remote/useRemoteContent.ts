import { useStore } from '../store/useStore';
import type { RemoteContent } from './remoteContent';
import type { RemoteContentService } from './remoteContentService';

export function useRemoteContent(service: RemoteContentService): RemoteContent {
  return useStore(service);
}
