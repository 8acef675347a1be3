import type { FeatureSwitch } from '../remote/featureSwitches';

/** The bottom bar's tabs, in bar order. */
export const TABS = ['home', 'jobs', 'service', 'academy', 'profile'] as const;
export type Tab = (typeof TABS)[number];

export type Role = 'driver' | 'company' | 'agency' | 'guest';
export const ROLES: readonly Role[] = ['driver', 'company', 'agency', 'guest'];

export const isTab = (value: unknown): value is Tab => typeof value === 'string' && (TABS as readonly string[]).includes(value);
export const isRole = (value: unknown): value is Role => typeof value === 'string' && (ROLES as readonly string[]).includes(value);

/** The remote switch that hides a tab, if any. */
const TAB_SWITCH: Partial<Record<Tab, FeatureSwitch>> = { jobs: 'jobs', academy: 'academy' };

/** The tabs the bar shows under the given switches. */
export function visibleTabs(isOn: (key: FeatureSwitch) => boolean): Tab[] {
  return TABS.filter((tab) => {
    const key = TAB_SWITCH[tab];
    return key === undefined || isOn(key);
  });
}
