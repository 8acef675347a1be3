import type { PackDefinition } from '../vocabRows';
import pack from './vocabPackN4.json';

export const VOCAB_PACK_N4: PackDefinition = pack;
