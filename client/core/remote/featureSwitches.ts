export type FeatureFlags = Readonly<Record<string, unknown>>;

/** Switches the client reads from the remote content. */
export type FeatureSwitch = 'jobs' | 'academy' | 'map' | 'aiChat' | 'voiceAI' | 'referral' | 'maintenance';

/**
 * Maintenance is on only when the flag is exactly true; every other switch is on unless its
 * flag is exactly false. The voice assistant also needs the chat assistant.
 */
export function isOn(flags: FeatureFlags, key: FeatureSwitch | (string & {})): boolean {
  if (key === 'maintenance') return flags.maintenance === true;
  if (key === 'voiceAI') return flags.voiceAI !== false && flags.aiChat !== false;
  return flags[key] !== false;
}
