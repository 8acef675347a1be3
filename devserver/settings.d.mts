export const DEFAULT_DEMO_PASSWORD: string;
export const DEFAULT_ACCESS_TTL_SECONDS: number;
export const DEFAULT_REFRESH_TTL_SECONDS: number;

export interface DevServerSettings {
  port: number;
  dataDir: string | undefined;
  jwtSecret: string | undefined;
  demoPassword: string;
}

export function readSettings(argv?: readonly string[], env?: Record<string, string | undefined>): DevServerSettings;
