// The workshop directory wired to the client's request pipeline and storage.
import { API_BASE, authorizedRequest } from '../core/runtime';
import { localStore } from '../core/storage/safeStorage';
import { isBlockedTarget, readBlockedTargets } from './blockedTargets';
import { createServiceApi } from './serviceApi';

export const serviceApi = createServiceApi((url, init) => authorizedRequest(url, init), API_BASE);

export const blockedNow = (): ((type: 'service' | 'company', id: string) => boolean) => {
  const blocked = readBlockedTargets(localStore);
  return (type, id) => isBlockedTarget(blocked, type, id);
};
