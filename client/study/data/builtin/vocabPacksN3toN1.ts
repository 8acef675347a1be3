import type { PackDefinition } from '../vocabRows';
import packs from './vocabPacksN3toN1.json';

export const VOCAB_PACKS_N3_TO_N1: Readonly<Record<'N3' | 'N2' | 'N1', PackDefinition>> = packs;
