// The picture a job card shows when the listing has no photograph of its own: a drawing of the
// vehicle the job drives, chosen from what the listing says (licences, sub-category, title), so
// a bus job does not show a truck. Drawn here as SVG, inline, so it never fails to load.
import type { JobListing } from '../listings/jobListing';
import { STOCK_LISTING_IMAGES } from '../listings/listingDefaults';

export type VehicleKind = 'small_truck' | 'large_truck' | 'trailer' | 'dump' | 'bus' | 'taxi' | 'van';

type VehicleFields = Pick<JobListing, 'title' | 'subcategory' | 'licenses'>;

/** Checked in order: the first rule that holds names the vehicle. */
const RULES: readonly [VehicleKind, (job: VehicleFields, title: string) => boolean][] = [
  ['bus', (j, t) => j.subcategory === 'driver_bus' || j.subcategory === 'shuttle_care_driver' || /バス|bus/iu.test(t) || j.licenses.includes('lic_oogata_nishu')],
  ['taxi', (j, t) => j.subcategory === 'driver_taxi' || /タクシー|ハイヤー|taxi/iu.test(t) || j.licenses.includes('lic_futsu_nishu')],
  ['trailer', (j, t) => j.subcategory === 'container_trailer' || /トレーラー|trailer|コンテナ/iu.test(t) || j.licenses.includes('lic_kenin')],
  ['dump', (j, t) => /ダンプ|dump|ミキサー/iu.test(t) || j.subcategory === 'concrete_mixer_driver'],
  ['van', (j, t) => j.subcategory === 'delivery_keivan' || /軽バン|軽貨物|バン|\bvan\b/iu.test(t)],
  ['large_truck', (j, t) => j.subcategory === 'long_haul_truck' || /10t|大型|heavy/iu.test(t) || j.licenses.includes('lic_oogata')],
];

export function vehicleOf(job: VehicleFields): VehicleKind {
  const title = job.title.normalize('NFKC');
  return RULES.find(([, holds]) => holds(job, title))?.[0] ?? 'small_truck';
}

const wheel = (x: number) => `<circle cx="${x}" cy="124" r="14" fill="#263445"/><circle cx="${x}" cy="124" r="5.5" fill="#cbd5e0"/>`;
const cab = (x: number, colour: string) =>
  `<path d="M${x} 70h40l22 26v26h-62z" fill="${colour}"/><path d="M${x + 8} 78h28l14 17h-42z" fill="#e2edf8"/>`;

const BODIES: Readonly<Record<VehicleKind, string>> = {
  small_truck: `<rect x="70" y="62" width="110" height="60" rx="5" fill="#2f7d4f"/>${cab(180, '#3b9a63')}${wheel(100)}${wheel(222)}`,
  large_truck: `<rect x="24" y="44" width="176" height="78" rx="5" fill="#1f4e8c"/>${cab(200, '#2b6cb0')}${wheel(52)}${wheel(88)}${wheel(244)}`,
  trailer: `<rect x="6" y="46" width="196" height="70" rx="4" fill="#8c3b1f"/><rect x="6" y="116" width="196" height="6" fill="#4a5568"/>${cab(214, '#c05621')}${wheel(30)}${wheel(62)}${wheel(150)}${wheel(258)}`,
  dump: `<path d="M50 58h150l-12 62H62z" fill="#b7791f"/><path d="M56 58l14-16h118l12 16z" fill="#975a16"/>${cab(200, '#d69e2e')}${wheel(86)}${wheel(120)}${wheel(244)}`,
  bus: `<rect x="30" y="44" width="260" height="78" rx="14" fill="#2c7a7b"/><rect x="44" y="56" width="226" height="26" rx="4" fill="#e2edf8"/><rect x="272" y="56" width="14" height="50" rx="3" fill="#e2edf8"/><rect x="30" y="96" width="260" height="6" fill="#f6e05e"/>${wheel(82)}${wheel(238)}`,
  taxi: `<path d="M70 96l26-28h104l30 28h26v26H44V96z" fill="#ecc94b"/><path d="M104 74h40v22H84zM152 74h44l22 22h-66z" fill="#e2edf8"/><rect x="134" y="56" width="36" height="12" rx="3" fill="#2d3748"/>${wheel(96)}${wheel(230)}`,
  van: `<path d="M60 62h130l40 34v26H60z" fill="#718096"/><path d="M194 70l28 24h-28z" fill="#e2edf8"/><rect x="72" y="72" width="100" height="18" rx="3" fill="#a0aec0"/>${wheel(98)}${wheel(206)}`,
};

const drawings = new Map<VehicleKind, string>();

/** The drawing of a vehicle as an image address. */
export function vehicleArt(kind: VehicleKind): string {
  let url = drawings.get(kind);
  if (!url) {
    const svg =
      `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 160" data-vehicle="${kind}">` +
      '<rect width="320" height="160" fill="#dbe7f3"/><circle cx="270" cy="34" r="16" fill="#fbd38d"/><rect y="122" width="320" height="38" fill="#9fb3c8"/>' +
      '<rect y="138" width="320" height="4" fill="#e2e8f0" stroke-dasharray="18 14" stroke="#e2e8f0"/>' +
      `${BODIES[kind]}</svg>`;
    drawings.set(kind, (url = `data:image/svg+xml;utf8,${encodeURIComponent(svg)}`));
  }
  return url;
}

/** The listing's own photograph, or null when it has only a stock picture or none. */
export function ownPicture(job: Pick<JobListing, 'image'>): string | null {
  const image = job.image.trim();
  return image && !STOCK_LISTING_IMAGES.includes(image) ? image : null;
}
