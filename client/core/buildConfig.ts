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
declare const __TENVO_APP_VERSION__: string;
declare const __TENVO_DEFAULT_API_ORIGIN__: string;
declare const __TENVO_RELEASE_BUILD__: boolean;

/** Origins fixed when the client was built; the shell's policy is made from the same record. */
export const buildConfig: BuildConfig = __TENVO_BUILD_CONFIG__;
export const buildId: string = __TENVO_BUILD_ID__;
/** The client's release, from package.json at build time. */
export const appVersion: string = __TENVO_APP_VERSION__;
/** The platform's API server of the release configuration. */
export const defaultApiOrigin: string = __TENVO_DEFAULT_API_ORIGIN__;
/** Built with the release configuration rather than a development one. */
export const isReleaseBuild: boolean = __TENVO_RELEASE_BUILD__;
/** The host name the desktop shell serves the client under. */
export const SHELL_HOST_NAME = 'localhost';
