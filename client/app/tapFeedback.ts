// The tap sound and vibration of the bottom bar, when the stored sound settings allow them
// (`tenvo_sound_settings`, else `tenvo_sound`; both on by default).
import type { SafeStorage } from '../core/storage/safeStorage';

export interface SoundSettings {
  readonly sound: boolean;
  readonly vibration: boolean;
}

export function readSoundSettings(local: SafeStorage): SoundSettings {
  const raw = local.read('tenvo_sound_settings');
  if (raw !== null) {
    try {
      const value = JSON.parse(raw) as Record<string, unknown> | null;
      if (value && typeof value === 'object') {
        const on = (field: string) => value[field] !== false;
        return { sound: on('enabled') && on('sound') && on('tapSound'), vibration: on('enabled') && on('vibration') };
      }
    } catch {
      // fall through to the older switch
    }
  }
  const legacy = local.read('tenvo_sound');
  const off = legacy === 'false' || legacy === 'off' || legacy === '0';
  return { sound: !off, vibration: !off };
}

let audio: AudioContext | null = null;

/** A short, quiet click and a 10 ms vibration, each only when allowed and available. */
export function playTapFeedback(local: SafeStorage): void {
  const settings = readSoundSettings(local);
  if (settings.sound) {
    try {
      const Context = (globalThis as { AudioContext?: typeof AudioContext }).AudioContext;
      if (Context) {
        audio ??= new Context();
        const oscillator = audio.createOscillator();
        const gain = audio.createGain();
        oscillator.frequency.value = 880;
        gain.gain.setValueAtTime(0.04, audio.currentTime);
        gain.gain.exponentialRampToValueAtTime(0.0001, audio.currentTime + 0.05);
        oscillator.connect(gain).connect(audio.destination);
        oscillator.start();
        oscillator.stop(audio.currentTime + 0.05);
      }
    } catch {
      // no sound where audio is unavailable
    }
  }
  if (settings.vibration) {
    try {
      globalThis.navigator?.vibrate?.(10);
    } catch {
      // no vibration on this device
    }
  }
}
