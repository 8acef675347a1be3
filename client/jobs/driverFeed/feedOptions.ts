// The choices the filter drawer offers, in the order it shows them.
import type { FeedMessageKey } from './feedMessages';

export interface FeatureGroup {
  readonly title: FeedMessageKey;
  readonly ids: readonly string[];
}

export const CHANNEL_GROUP: FeatureGroup = {
  title: 'grp_channel',
  ids: ['direct_only', 'agency_supported', 'track_c', 'track_b', 'track_a', 'visa_support', 'foreigner_welcome'],
};

/** Counted in the channel section's header besides its own options. */
export const CHANNEL_GROUP_EXTRA = ['tokutei_ginou'];

export const FEATURE_GROUPS: readonly FeatureGroup[] = [
  { title: 'grp_special', ids: ['no_experience', 'daily_pay', 'weekly_pay', 'transport_paid', 'dormitory', 'insurance', 'promotion', 'tokutei_ginou', 'signon_bonus'] },
  { title: 'grp_shift', ids: ['shift_day', 'shift_night', 'shift_rotation'] },
  { title: 'grp_off', ids: ['off_2days_full', 'off_paid'] },
  { title: 'grp_truck', ids: ['truck_at', 'truck_etc_navi', 'truck_camera', 'truck_dedicated'] },
  { title: 'grp_loading', ids: ['load_pallet', 'load_forklift', 'load_hand'] },
  { title: 'grp_highway', ids: ['highway_ok'] },
];

export const EMPLOYMENT_TYPE_IDS = ['fulltime', 'contract', 'parttime', 'outsourcing', 'dispatch', 'intern'] as const;
export const DURATION_IDS = ['short_1w', 'short_1m', 'long', 'single_day'] as const;
export const TIME_SLOT_IDS = ['morning', 'daytime', 'evening', 'night', 'midnight'] as const;
export const MIN_SALARY_CHOICES = [0, 200_000, 250_000, 300_000, 350_000, 450_000] as const;

export const RADIUS_CHOICES: readonly { readonly km: number; readonly hint: FeedMessageKey }[] = [
  { km: 1, hint: 'walk15' },
  { km: 2, hint: 'walk30' },
  { km: 3, hint: 'car10' },
  { km: 5, hint: 'car15' },
  { km: 7, hint: 'car20' },
  { km: 10, hint: 'car30' },
  { km: 15, hint: 'car45' },
  { km: 20, hint: 'car60' },
];

/** The licence chip's label key (the label table uses the older spelling for two of them). */
export const licenseLabelKey = (key: string): FeedMessageKey => (key === 'lic_junchugata' ? 'lic_jun_chugata' : (key as FeedMessageKey));
