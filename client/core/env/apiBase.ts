export interface ApiBaseInput {
  /** The configured API server origin (build configuration). */
  readonly configured: string;
  /** The built-in default API server origin. */
  readonly defaultOrigin: string;
  /** Built with the release configuration. */
  readonly isRelease: boolean;
  /** Running inside the desktop shell or the mobile wrapper. */
  readonly isAppHost: boolean;
  /** The page's own address, when there is a page. */
  readonly pageUrl: string | null;
  /** The user asked a development build to talk to the configured server directly. */
  readonly directOverride: boolean;
}

const LOCAL_HOST = [
  /^localhost$/,
  /^127\.0\.0\.1$/,
  /^\[::1\]$/,
  /^192\.168\.\d{1,3}\.\d{1,3}$/,
  /^10\.\d{1,3}\.\d{1,3}\.\d{1,3}$/,
  /^172\.(?:1[6-9]|2\d|3[01])\.\d{1,3}\.\d{1,3}$/,
];

/** A plain-http page on this machine or a private network (the development server's). */
export function isLocalHttpOrigin(pageUrl: string): boolean {
  let url: URL;
  try {
    url = new URL(pageUrl);
  } catch {
    return false;
  }
  return url.protocol === 'http:' && LOCAL_HOST.some((pattern) => pattern.test(url.hostname));
}

function withoutTrailingSlashes(value: string): string {
  return value.replace(/\/+$/, '');
}

/** The one origin every endpoint is formed from. Decided once, at start. */
export function resolveApiBase(input: ApiBaseInput): string {
  const configured = input.configured.trim();
  const defaultOrigin = withoutTrailingSlashes(input.defaultOrigin.trim());
  const isDefault = configured === '' || withoutTrailingSlashes(configured) === defaultOrigin;
  let base = configured || defaultOrigin;
  if (!input.isRelease && !input.isAppHost && isDefault && !input.directOverride && input.pageUrl && isLocalHttpOrigin(input.pageUrl)) {
    base = new URL(input.pageUrl).origin;
  }
  return withoutTrailingSlashes(base) || defaultOrigin;
}

/**
 * The origin of links that must work outside the app: the page's own in a web browser, the
 * public web site's inside an app host or when the page is not an ordinary web page.
 */
export function publicLinkOrigin(input: {
  readonly publicWebOrigin: string;
  readonly isAppHost: boolean;
  readonly pageUrl: string | null;
  readonly shellHostName: string;
}): string {
  if (input.isAppHost || !input.pageUrl) return input.publicWebOrigin;
  try {
    const url = new URL(input.pageUrl);
    if ((url.protocol !== 'http:' && url.protocol !== 'https:') || url.hostname === input.shellHostName) return input.publicWebOrigin;
    return url.origin;
  } catch {
    return input.publicWebOrigin;
  }
}
