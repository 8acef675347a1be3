// What leaves the device with an account: its saved places and trips (they are on the server for
// a signed-in user, and they say where the user lives and drives). An account that stays saved
// for a quick switch keeps them. The store is loaded only when there is something to purge.
import type { AccountStateEntry } from '../core/session/accountState';

const purgeOwner = (owner: string | null) => import('./mapRuntime').then(({ mapStore }) => mapStore()).then((store) => store.purgeOwner(owner));

export const mapAccountState: AccountStateEntry = {
  owner: 'map',
  clearVisitorState: () => void purgeOwner(null).catch(() => undefined),
  purge: async ({ scope, keepSavedAccount }) => {
    if (keepSavedAccount && scope !== '*') return;
    await purgeOwner(scope);
  },
};
