const MODULE_LOAD_FAILURE = [
  /failed to fetch dynamically imported module/i,
  /importing a module script failed/i,
  /chunkloaderror/i,
  /error loading dynamically imported module/i,
  /loading chunk \S+ failed/i,
];

/** A screen module could not be fetched (typically an older build's file is gone). */
export function isModuleLoadFailure(error: unknown): boolean {
  const message = error instanceof Error ? `${error.name} ${error.message}` : String(error ?? '');
  return MODULE_LOAD_FAILURE.some((pattern) => pattern.test(message));
}
