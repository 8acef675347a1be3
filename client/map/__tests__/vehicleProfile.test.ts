import { describe, expect, it } from 'vitest';
import { memoryStorage, safeStorage } from '../../core/storage/safeStorage';
import { nextVehicleProfile, normalizeVehicleProfile, readVehicleProfileKey, VEHICLE_PROFILES } from '../vehicleProfile';

const heavy = VEHICLE_PROFILES.heavy_truck;

describe('the vehicle profile for routing', () => {
  it.each([
    ['no record of its own', null, {}],
    ['metres and tonnes', JSON.stringify({ heightM: 3.5, widthM: 2.4, lengthM: 10, weightT: 20, axleLoadT: 9, hazmat: true }), { heightM: 3.5, widthM: 2.4, lengthM: 10, weightT: 20, axleLoadT: 9, hazmat: true }],
    ['centimetres and kilograms', JSON.stringify({ height: 345, width: '249', length: 1199, grossWeight: 19950, axleLoad: 9500 }), { heightM: 3.45, widthM: 2.49, lengthM: 11.99, weightT: 19.95, axleLoadT: 9.5 }],
    ['non-positive and non-numeric values ignored', JSON.stringify({ height: 0, width: -2, length: 'long', weight: null }), {}],
    ['a car record changes nothing', JSON.stringify({ type: 'Kei', height: 1.6 }), {}],
    ['a record that says it is no truck', JSON.stringify({ isTruck: false, height: 1.6 }), {}],
    ['a broken record', '{height: 3', {}],
  ])('a heavy truck with %s', (_name, record, changes) => {
    expect(normalizeVehicleProfile(heavy, record)).toEqual({ ...heavy, ...changes });
  });

  it.each([
    ['heavy_truck', 10],
    ['medium_truck', 4],
    ['standard', 2],
  ] as const)('gives %s its axle load when it has none', (key, axle) => {
    expect(normalizeVehicleProfile({ ...VEHICLE_PROFILES[key], axleLoadT: 0 }, null).axleLoadT).toBe(axle);
  });

  it('never applies the user’s truck to the standard profile, cycles the three and reads the stored key', () => {
    expect(normalizeVehicleProfile(VEHICLE_PROFILES.standard, JSON.stringify({ height: 3.8 })).heightM).toBe(2.1);
    expect([nextVehicleProfile('heavy_truck'), nextVehicleProfile('medium_truck'), nextVehicleProfile('standard')]).toEqual(['medium_truck', 'standard', 'heavy_truck']);
    const data = memoryStorage({ tenvo_nav_vehicle_profile: 'medium_truck' });
    expect(readVehicleProfileKey(safeStorage(() => data))).toBe('medium_truck');
    data.data.set('tenvo_nav_vehicle_profile', 'rocket');
    expect(readVehicleProfileKey(safeStorage(() => data))).toBe('heavy_truck');
  });
});
