export interface ResolvedBuildConfig {
  makerDomain: string;
  apiOrigin: string;
  webOrigin: string;
  services: Record<string, string>;
  errorReportUrl: string;
  updatePublicKey: string;
  /** Development and test builds only: the shell takes its update key from TENVO_UPDATE_PUBLIC_KEY. */
  testUpdateKeyFromEnvironment: boolean;
}
export function resolveBuildConfig(overridePath?: string): ResolvedBuildConfig;
export function cppHeader(config: ResolvedBuildConfig): string;
