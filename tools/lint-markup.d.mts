export const SANITISER_MODULE: string;
export function findMarkupSinks(fileName: string, text: string): { line: number; column: number; what: string }[];
export function lintClient(clientDir?: string): { file: string; line: number; column: number; what: string }[];
export function sourceFiles(dir: string): Generator<string>;
