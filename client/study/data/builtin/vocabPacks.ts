// The built-in vocabulary packs: the N5 pack inline, the others loaded when first asked for.
import type { PackDefinition } from '../vocabRows';
import n5 from './vocabPackN5.json';

export const LEVEL_PACK_IDS = ['N5', 'N4', 'N3', 'N2', 'N1'] as const;
export const CAREER_PACK_IDS = ['driver_logistics', 'auto_service', 'life_visa', 'medical_emergency', 'construction_genba', 'factory_food', 'nursing_kaigo', 'retail_konbini'] as const;
export const ALL_VOCAB_PACK_IDS: readonly string[] = [...LEVEL_PACK_IDS, ...CAREER_PACK_IDS];

const loaded = new Map<string, PackDefinition>([['N5', n5]]);

/** A pack already here (N5 always), or undefined. */
export function getVocabPackData(id: string): PackDefinition | undefined {
  return loaded.get(id);
}

/** A pack, loading its module on first use; undefined for an unknown id. */
export async function loadVocabPackAsync(id: string): Promise<PackDefinition | undefined> {
  const have = loaded.get(id);
  if (have) return have;
  let pack: PackDefinition | undefined;
  if (id === 'N4') pack = (await import('./vocabPacksN4')).VOCAB_PACK_N4;
  else if (id === 'N3' || id === 'N2' || id === 'N1') pack = (await import('./vocabPacksN3toN1')).VOCAB_PACKS_N3_TO_N1[id];
  else if ((CAREER_PACK_IDS as readonly string[]).includes(id)) pack = (await import('./vocabPacksCareer')).VOCAB_PACKS_CAREER[id];
  if (pack) loaded.set(id, pack);
  return pack;
}
