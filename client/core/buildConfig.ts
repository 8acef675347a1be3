export interface BuildConfig {
  readonly makerDomain: string;
  readonly apiOrigin: string;
  readonly webOrigin: string;
  readonly services: Readonly<Record<string, string>>;
  readonly errorReportUrl: string;
  readonly updatePublicKey: string;
}

declare const __TENVO_BUILD_CONFIG__: BuildConfig;
declare const __TENVO_BUILD_ID__: string;

/** Origins fixed when the client was built; the shell's policy is made from the same record. */
export const buildConfig: BuildConfig = __TENVO_BUILD_CONFIG__;
export const buildId: string = __TENVO_BUILD_ID__;
