// The stand-in server's settings and where they come from: the command line wins over the
// environment, which wins over the defaults below.

/** The demo accounts' password unless --demo-password or TENVO_DEMO_PASSWORD says otherwise. */
export const DEFAULT_DEMO_PASSWORD = 'tenvo-demo-2026';
export const DEFAULT_ACCESS_TTL_SECONDS = 15 * 60;
export const DEFAULT_REFRESH_TTL_SECONDS = 30 * 24 * 60 * 60;

function argument(argv, name) {
  const i = argv.indexOf(name);
  return i >= 0 && i + 1 < argv.length ? argv[i + 1] : undefined;
}

/** Settings from the command line and the environment; absent ones stay undefined. */
export function readSettings(argv = process.argv, env = process.env) {
  const port = argument(argv, '--port') ?? env.TENVO_DEV_PORT;
  return {
    port: port === undefined ? 8787 : Number(port),
    dataDir: argument(argv, '--data'),
    jwtSecret: argument(argv, '--jwt-secret') || env.TENVO_DEVSERVER_JWT_SECRET || undefined,
    demoPassword: argument(argv, '--demo-password') || env.TENVO_DEMO_PASSWORD || DEFAULT_DEMO_PASSWORD,
  };
}
