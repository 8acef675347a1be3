import { useEffect, useState } from 'preact/hooks';
import type { RemoteContent } from './remoteContent';
import type { RemoteContentService } from './remoteContentService';

export function useRemoteContent(service: RemoteContentService): RemoteContent {
  const [content, setContent] = useState(service.current());
  useEffect(() => {
    setContent(service.current());
    return service.subscribe(setContent);
  }, [service]);
  return content;
}
