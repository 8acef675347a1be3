// The three steps of a password reset (address, code, new password) as a small state machine
// over the code service. The screen renders its state and calls its operations; every answer
// that arrives after the person went back or changed the address is dropped.
import type { AccountMessageKey } from './accountMessages';
import { RATE_LIMIT_DEFAULT_SECONDS, secondsUntil } from './cooldown';
import type { EmailCodeService } from './emailCodes';
import { otpInputValue, OTP_LENGTH } from './otpCode';
import { createStore } from '../store/createStore';

export type ResetStep = 'email' | 'code' | 'new_password';

export const NEW_PASSWORD_MIN_LENGTH = 8;

export interface ResetNotice {
  readonly tone: 'info' | 'error';
  readonly key: AccountMessageKey;
  /** The server's own text, shown in Uzbek where the key has none. */
  readonly error?: string;
  readonly count?: number;
}

export interface ResetState {
  readonly step: ResetStep;
  readonly email: string;
  readonly code: string;
  readonly newPassword: string;
  /** The token the check handed out; without it the reset sends the code itself. */
  readonly resetToken: string | null;
  /** When sending a new code is allowed again (milliseconds since the epoch). */
  readonly cooldownEndsAt: number;
  readonly busy: boolean;
  readonly notice: ResetNotice | null;
}

export interface PasswordResetDeps {
  readonly service: Pick<EmailCodeService, 'sendEmailCode' | 'verifyEmailCode' | 'resetPassword'>;
  readonly now: () => number;
  /** Removes what older builds kept about the address's failed attempts. */
  readonly clearLegacyLockout: (email: string) => void;
  /** Back to the sign-in screen; `reset` tells whether the password was changed. */
  readonly toSignIn: (outcome: { reset: boolean }) => void;
}

export const initialResetState = (email = ''): ResetState => ({
  step: 'email',
  email,
  code: '',
  newPassword: '',
  resetToken: null,
  cooldownEndsAt: 0,
  busy: false,
  notice: null,
});

export function createPasswordResetFlow(deps: PasswordResetDeps, startEmail = '') {
  const store = createStore(initialResetState(startEmail), { name: 'password-reset' });
  // Bumped whenever what an answer was for is gone: going back, or another address.
  let generation = 0;

  function set(changes: Partial<ResetState>): void {
    store.update((state) => ({ ...state, ...changes }));
  }

  const error = (key: AccountMessageKey): ResetNotice => ({ tone: 'error', key });

  /** Runs one request unless one is running; its answer lands only if nothing moved meanwhile. */
  async function run<T>(work: () => Promise<T>, land: (answer: T) => void): Promise<void> {
    if (store.get().busy) return;
    const started = generation;
    set({ busy: true, notice: null });
    let answer: T;
    try {
      answer = await work();
    } catch {
      if (started === generation) set({ busy: false, notice: error('passwordResetFailed') });
      return;
    }
    if (started !== generation) return;
    set({ busy: false });
    land(answer);
  }

  function startCooldown(seconds: number): number {
    return deps.now() + seconds * 1000;
  }

  async function sendCode(): Promise<void> {
    const email = store.get().email.trim();
    await run(
      () => deps.service.sendEmailCode(email),
      (result) => {
        if (result.success) {
          set({
            step: 'code',
            cooldownEndsAt: startCooldown(result.cooldownSeconds > 0 ? result.cooldownSeconds : RATE_LIMIT_DEFAULT_SECONDS),
            notice: { tone: 'info', key: result.messageKey },
          });
          return;
        }
        const notice: ResetNotice = { tone: 'error', key: result.messageKey, error: result.error };
        // A refusal with a wait still means a code is on its way or was sent shortly before.
        if (result.cooldownSeconds > 0) set({ step: 'code', cooldownEndsAt: startCooldown(result.cooldownSeconds), notice });
        else set({ notice });
      },
    );
  }

  async function checkCode(): Promise<void> {
    const code = otpInputValue(store.get().code);
    if (code.length < OTP_LENGTH) return set({ notice: error('enter6DigitCode') });
    await run(
      () => deps.service.verifyEmailCode(store.get().email.trim(), code),
      (result) => {
        if (result.success) {
          set({ step: 'new_password', code, resetToken: result.resetToken ?? result.verificationToken ?? null, notice: null });
          return;
        }
        set({
          notice: { tone: 'error', key: result.messageKey, error: result.error, ...(result.remainingAttempts !== undefined ? { count: result.remainingAttempts } : {}) },
          ...(result.cooldownSeconds > 0 ? { cooldownEndsAt: startCooldown(result.cooldownSeconds) } : {}),
        });
      },
    );
  }

  async function saveNewPassword(): Promise<void> {
    if (Array.from(store.get().newPassword).length < NEW_PASSWORD_MIN_LENGTH) return set({ notice: error('passwordTooShort') });
    const email = store.get().email.trim();
    await run(
      () => {
        const { newPassword, resetToken, code } = store.get();
        return deps.service.resetPassword({ email, newPassword, resetToken, code });
      },
      (result) => {
        if (result.success) {
          deps.clearLegacyLockout(email);
          generation += 1;
          store.set(initialResetState());
          deps.toSignIn({ reset: true });
          return;
        }
        set({ notice: { tone: 'error', key: result.messageKey }, ...(result.dropResetToken ? { resetToken: null } : {}) });
      },
    );
  }

  return {
    get: store.get,
    /** The same as `get()`. */
    getState: store.get,
    subscribe: store.subscribe,
    cooldownSeconds: (): number => secondsUntil(store.get().cooldownEndsAt, deps.now()),
    setEmail(email: string): void {
      const state = store.get();
      if (state.step !== 'email' || email === state.email) return;
      generation += 1;
      set({ email, busy: false, notice: null });
    },
    setCode: (code: string): void => set({ code: otpInputValue(code) }),
    setNewPassword: (newPassword: string): void => set({ newPassword }),
    /** The current step's main action. */
    async submit(): Promise<void> {
      const state = store.get();
      if (state.step === 'email') {
        if (!state.email.includes('@')) return set({ notice: error('enterEmailAddress') });
        return sendCode();
      }
      if (state.step === 'code') return checkCode();
      return saveNewPassword();
    },
    /** Another code while on the code step, once the wait is over. */
    async resend(): Promise<void> {
      const state = store.get();
      if (state.step !== 'code' || secondsUntil(state.cooldownEndsAt, deps.now()) > 0) return;
      return sendCode();
    },
    back(): void {
      if (store.get().step === 'email') {
        generation += 1;
        deps.toSignIn({ reset: false });
        return;
      }
      generation += 1;
      set({ step: 'email', code: '', newPassword: '', resetToken: null, busy: false, notice: null });
    },
  };
}

export type PasswordResetFlow = ReturnType<typeof createPasswordResetFlow>;
