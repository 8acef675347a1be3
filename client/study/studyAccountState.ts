// What leaves the device with an account: its study progress, bookmark and ink (the progress is on
// the server for a signed-in user). An account that stays saved for a quick switch keeps them.
// The visitor's progress stays: it waits to be merged into the first account that signs in.
import type { AccountStateEntry } from '../core/session/accountState';
import { USER_PREFIXES } from './progress/progressKeys';

export const studyAccountState: AccountStateEntry = {
  owner: 'study',
  userPrefixes: USER_PREFIXES,
};
