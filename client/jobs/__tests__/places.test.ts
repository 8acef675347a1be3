import { describe, expect, it } from 'vitest';
import { loadPlaces } from '../places';

describe('loadPlaces', () => {
  it('loads the registry once and hands out the localisers', async () => {
    const first = loadPlaces();
    expect(loadPlaces()).toBe(first);
    const places = await first;
    expect(places.localizeCity('札幌市中央区', 'en')).toBe('Chuo Ward, Sapporo');
    expect(places.stationsOfLine('JR山手線').length).toBe(30);
    expect(places.municipalitiesOf('東京').length).toBeGreaterThan(23);
  });
});
