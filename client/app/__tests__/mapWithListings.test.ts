import { describe, expect, it } from 'vitest';
import type { Navigation } from '../../core/navigation/navigation';
import type { MapOpenParams } from '../../map';
import { JOB_DETAIL, SCHOOL_DETAIL } from '../../jobs';
import { TENVO_MAP } from '../../map';
import { openMapWithListings } from '../mapWithListings';

describe('the frame opens the map with the loaded listings', () => {
  it('hands every loaded job and school to the map, and a pin opens its listing', () => {
    const opened: [string, unknown][] = [];
    const navigation = { openOverlay: (id: string, params?: unknown) => void opened.push([id, params]) } as unknown as Navigation;
    const job = { id: 'job_1', title: '大型ドライバー' };
    const school = { id: 42, name: '自動車学校' };
    openMapWithListings(navigation, { jobs: [job], schools: [school] });
    const [id, params] = opened[0]!;
    expect(id).toBe(TENVO_MAP);
    const map = params as MapOpenParams;
    expect(map.jobs).toEqual([job]);
    expect(map.schools).toEqual([school]);
    map.onOpenJob!(job);
    map.onOpenSchool!(school);
    expect(opened.slice(1)).toEqual([
      [JOB_DETAIL, { id: 'job_1', item: job }],
      [SCHOOL_DETAIL, { id: '42', item: school }],
    ]);
  });

  it('opens an empty map before any listing has loaded', () => {
    const opened: unknown[] = [];
    const navigation = { openOverlay: (_id: string, params?: unknown) => void opened.push(params) } as unknown as Navigation;
    openMapWithListings(navigation);
    expect(opened[0]).toMatchObject({ jobs: [], schools: [] });
  });
});
