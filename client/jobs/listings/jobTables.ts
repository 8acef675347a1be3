// Labels older records used for the employment type and the job sub-category, mapped to the keys
// the client uses. Values not listed are kept as they are.

export const EMPLOYMENT_TYPES: Readonly<Record<string, string>> = {
  正社員: 'fulltime',
  契約社員: 'contract',
  アルバイト: 'parttime',
  パート: 'parttime',
  'アルバイト・パート': 'parttime',
  業務委託: 'outsourcing',
  派遣: 'dispatch',
  派遣社員: 'dispatch',
  インターン: 'intern',
  emp_full: 'fulltime',
  emp_part: 'parttime',
  emp_contract: 'contract',
  emp_dispatch: 'dispatch',
};

export const SUBCATEGORIES: Readonly<Record<string, string>> = {
  long_distance: 'long_haul_truck',
  regional_delivery: 'route_delivery',
  trailer_transport: 'container_trailer',
  route_shuttle_bus: 'driver_bus',
  passenger_taxi: 'driver_taxi',
  local_delivery: 'delivery_local',
  delivery_local: 'delivery_local',
};

export const DRIVER_CATEGORY_ALIASES = new Set(['truck', 'bus', 'taxi']);

export const SSW_LANES = new Set(['C', 'B', 'A']);

export const mapped = (table: Readonly<Record<string, string>>, value: string): string =>
  Object.prototype.hasOwnProperty.call(table, value) ? table[value]! : value;

/** "一般公開" (open to the public) is the old spelling of the public reception style. */
export function receptionStyle(value: string): string {
  if (!value) return 'public';
  return value === '一般公開' ? 'public' : value;
}
