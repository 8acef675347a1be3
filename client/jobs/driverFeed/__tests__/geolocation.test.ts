import { describe, expect, it } from 'vitest';
import { requestPosition } from '../geolocation';

type Answer = (success: PositionCallback, failure: PositionErrorCallback, options?: PositionOptions) => void;
const platform = (answer: Answer) => ({ getCurrentPosition: answer }) as unknown as Geolocation;
const position = (latitude: number, longitude: number) => ({ coords: { latitude, longitude } }) as GeolocationPosition;
const failure = (code: number) => ({ code }) as GeolocationPositionError;

describe('asking for the position', () => {
  it.each<[string, Geolocation | null, string]>([
    ['granted', platform((ok) => ok(position(35.68, 139.76))), 'granted'],
    ['refused', platform((_ok, fail) => fail(failure(1))), 'denied'],
    ['no fix', platform((_ok, fail) => fail(failure(2))), 'unavailable'],
    ['timed out', platform((_ok, fail) => fail(failure(3))), 'unavailable'],
    ['a position without numbers', platform((ok) => ok(position(Number.NaN, 139))), 'unavailable'],
    ['a platform that throws', platform(() => { throw new Error('blocked by policy'); }), 'unavailable'],
    ['no geolocation at all', null, 'unavailable'],
  ])('%s', async (_name, geolocation, state) => {
    const answer = await requestPosition(geolocation);
    expect(answer.state).toBe(state);
    expect(answer.position === null).toBe(state !== 'granted');
  });

  it('waits at most 10 s and accepts a position up to 10 minutes old', async () => {
    let asked: PositionOptions | undefined;
    await requestPosition(platform((ok, _fail, options) => ((asked = options), ok(position(1, 2)))));
    expect(asked).toMatchObject({ timeout: 10_000, maximumAge: 600_000 });
  });
});
