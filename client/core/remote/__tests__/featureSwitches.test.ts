import { describe, expect, it } from 'vitest';
import { isOn } from '../featureSwitches';

describe('isOn', () => {
  it.each([
    ['maintenance absent', {}, 'maintenance', false],
    ['maintenance "true" is not true', { maintenance: 'true' }, 'maintenance', false],
    ['maintenance 1 is not true', { maintenance: 1 }, 'maintenance', false],
    ['maintenance exactly true', { maintenance: true }, 'maintenance', true],
    ['jobs absent', {}, 'jobs', true],
    ['jobs null', { jobs: null }, 'jobs', true],
    ['jobs "false" is not false', { jobs: 'false' }, 'jobs', true],
    ['jobs exactly false', { jobs: false }, 'jobs', false],
    ['voiceAI on with aiChat on', { voiceAI: true, aiChat: true }, 'voiceAI', true],
    ['voiceAI needs aiChat', { voiceAI: true, aiChat: false }, 'voiceAI', false],
    ['voiceAI off', { voiceAI: false }, 'voiceAI', false],
    ['an unknown switch is on', {}, 'somethingNew', true],
  ] as const)('%s', (_name, flags, key, expected) => {
    expect(isOn(flags, key)).toBe(expected);
  });
});
