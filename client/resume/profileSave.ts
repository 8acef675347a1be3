// The application's profile save: the screens hand it the whole profile data; it sends
// PATCH /api/auth/me 1.5 s after the last change, with identity and privilege members and
// oversized inline pictures removed. A change made while a save is on its way is sent after it.
// Until the server has it, the unsent profile is kept on the device, so neither a failure nor a
// restart loses what was typed.
import { createStore, type Readable } from '../core/store/createStore';
import type { Host } from '../core/store/host';
import { isRecord } from '../core/records';
import { isValidBirthDate } from './record/birthDate';
import { GUEST_NAME } from './record/resumeRecord';
import { MAX_INLINE_IMAGE_CHARS } from './photo';

export const PROFILE_SAVE_DELAY_MS = 1_500;
const MAX_SAVED_ITEMS = 200;
const MAX_VEHICLES = 20;
const IMAGE_FIELDS = ['avatar', 'photo', 'resumePhoto', 'logo', 'companyLogo'] as const;

const DROPPED = new Set([
  'userId', 'accountId', 'id', 'companyId', 'role', 'password', 'token', 'accessToken', 'refreshToken', 'calendarNotes', 'sswDraft',
  'sswPrepDraft', 'notificationPrefs', 'isContractVerified', 'verified', 'authorVerified', 'verifiedAt', 'verificationStatus',
  'verifiedByAdmin', 'agencyVerified', 'agencyVerificationStatus', 'isEmailVerified', 'adminRole', 'verification',
]);

const isInlineImage = (value: unknown): value is string => typeof value === 'string' && value.startsWith('data:');

/** The profile data as it may be sent: no identity or privilege members, nothing invalid, nothing oversized. */
export function sanitizeProfileForSave(profile: Readonly<Record<string, unknown>>, nowMs: number, { dropInlineImages = false } = {}): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(profile)) {
    if (DROPPED.has(key) || value === undefined) continue;
    out[key] = value;
  }
  if ('birthDate' in out && out.birthDate !== '' && !isValidBirthDate(out.birthDate, nowMs)) delete out.birthDate;
  for (const field of IMAGE_FIELDS) {
    const value = out[field];
    if (isInlineImage(value) && (dropInlineImages || value.length > MAX_INLINE_IMAGE_CHARS)) delete out[field];
  }
  if (Array.isArray(out.savedItems)) out.savedItems = out.savedItems.slice(0, MAX_SAVED_ITEMS);
  if (Array.isArray(out.vehicles)) out.vehicles = out.vehicles.slice(0, MAX_VEHICLES);
  return out;
}

const text = (value: unknown): string => (typeof value === 'string' ? value.trim() : '');

/** The PATCH body for a profile. */
export function profileSaveBody(profile: Readonly<Record<string, unknown>>, nowMs: number, options?: { dropInlineImages?: boolean }): Record<string, unknown> {
  const body: Record<string, unknown> = { profileData: sanitizeProfileForSave(profile, nowMs, options) };
  const fullName = text(profile.fullName);
  if (fullName !== '' && fullName !== GUEST_NAME) body.fullName = fullName;
  const phone = text(profile.phone) || text(profile.companyPhone);
  if (phone !== '') body.phone = phone.slice(0, 40);
  return body;
}

export type ProfileSaveState =
  | { readonly status: 'idle' | 'pending' | 'saving' | 'saved' }
  | { readonly status: 'offline' }
  | { readonly status: 'rejected'; readonly problem: 'birthDate' | 'input' };

/** What a failed save raised: the HTTP status and the server's code, when it gave them. */
export interface SaveFailure {
  readonly status?: number;
  readonly code?: string;
}

export interface ProfileSaverDeps {
  readonly host: Pick<Host, 'now' | 'setTimeout' | 'clearTimeout' | 'onOnlineChange' | 'onVisibilityChange' | 'isVisible'>;
  /** Sends the body; answers the saved user's profile data (or null), or throws a `SaveFailure`-like error. */
  readonly send: (body: Readonly<Record<string, unknown>>) => Promise<unknown>;
  /** Whether this account's profile is saved to the server (signed-in drivers, companies and agencies). */
  readonly canSave: () => boolean;
  /** Keeps the unsent profile on the device; `null` clears it. */
  readonly keepUnsent: (profile: Readonly<Record<string, unknown>> | null) => void;
}

export interface ProfileSaver extends Readable<ProfileSaveState> {
  /** Takes the whole profile data and sends it after the delay. */
  schedule(profile: Readonly<Record<string, unknown>>): void;
  /** Sends a scheduled profile now. */
  flush(): Promise<void>;
  /** Stops timers and listeners. */
  stop(): void;
}

function failureOf(error: unknown): SaveFailure {
  if (!isRecord(error) && !(error instanceof Error)) return {};
  const record = error as unknown as Record<string, unknown>;
  return {
    ...(typeof record.status === 'number' ? { status: record.status } : {}),
    ...(typeof record.code === 'string' ? { code: record.code } : {}),
  };
}

export function createProfileSaver(deps: ProfileSaverDeps): ProfileSaver {
  const store = createStore<ProfileSaveState>({ status: 'idle' }, { name: 'profile-save' });
  let pending: Readonly<Record<string, unknown>> | null = null;
  let timer: unknown = null;
  let inFlight: Promise<void> | null = null;
  let waitingForNetwork = false;

  const clearTimer = () => {
    if (timer !== null) deps.host.clearTimeout(timer);
    timer = null;
  };

  async function attempt(profile: Readonly<Record<string, unknown>>): Promise<void> {
    try {
      await deps.send(profileSaveBody(profile, deps.host.now()));
      return;
    } catch (error) {
      const failure = failureOf(error);
      if (failure.status !== 413) throw error;
    }
    await deps.send(profileSaveBody(profile, deps.host.now(), { dropInlineImages: true }));
  }

  async function run(): Promise<void> {
    while (pending) {
      const profile = pending;
      pending = null;
      store.set({ status: 'saving' });
      try {
        await attempt(profile);
        if (!pending) {
          deps.keepUnsent(null);
          store.set({ status: 'saved' });
        }
      } catch (error) {
        const failure = failureOf(error);
        if (failure.status === 400 || failure.status === 403 || failure.status === 413) {
          // The server will not take this profile as it is: trying again cannot help. A refused
          // account (403) is not the user's doing and is not shown.
          if (failure.status === 403) store.set({ status: 'idle' });
          else store.set({ status: 'rejected', problem: failure.code === 'INVALID_BIRTH_DATE' ? 'birthDate' : 'input' });
          continue;
        }
        // Kept for the next time the device is online or the window is shown again.
        pending ??= profile;
        waitingForNetwork = true;
        store.set({ status: 'offline' });
        return;
      }
    }
  }

  function start(): Promise<void> {
    clearTimer();
    if (!pending || !deps.canSave()) return Promise.resolve();
    waitingForNetwork = false;
    inFlight ??= run().finally(() => {
      inFlight = null;
      if (pending && !waitingForNetwork) void start();
    });
    return inFlight;
  }

  const retry = () => {
    if (waitingForNetwork && pending) void start();
  };
  const stopOnline = deps.host.onOnlineChange((online) => online && retry());
  const stopVisible = deps.host.onVisibilityChange(() => deps.host.isVisible() && retry());

  return {
    get: store.get,
    subscribe: store.subscribe,
    schedule(profile) {
      if (!deps.canSave()) return;
      pending = profile;
      deps.keepUnsent(profile);
      if (!inFlight) store.set({ status: 'pending' });
      clearTimer();
      timer = deps.host.setTimeout(() => void start(), PROFILE_SAVE_DELAY_MS);
    },
    flush: () => (inFlight && !pending ? inFlight : start()),
    stop() {
      clearTimer();
      stopOnline();
      stopVisible();
    },
  };
}
