export const SUBSYSTEMS: readonly string[];
export function layerOf(path: string): string | null;
export function layerOffence(from: string, to: string): string | null;
export function importsOf(fileName: string, text: string): { specifier: string; dynamic: boolean; typeOnly: boolean }[];
export function findCycles(graph: Map<string, readonly string[]>): string[][];
export function lintLayers(clientDir?: string): { file: string; specifier: string; what: string }[];
