import { defineMessages } from '../../../core/i18n/catalogue';
import type en from './en';

/** The onboarding screen's texts: role choice, sign-in and registration. */
export const onboardingMessages = defineMessages<typeof en>('onboarding', import.meta.glob(['./*.ts', '!./index.ts']));

export type OnboardingMessageKey = Parameters<typeof onboardingMessages.translate>[0];
