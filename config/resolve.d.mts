export interface ResolvedBuildConfig {
  makerDomain: string;
  apiOrigin: string;
  webOrigin: string;
  services: Record<string, string>;
  errorReportUrl: string;
  updatePublicKey: string;
}
export function resolveBuildConfig(overridePath?: string): ResolvedBuildConfig;
export function cppHeader(config: ResolvedBuildConfig): string;
