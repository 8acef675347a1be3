import { randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { defineConfig, type Plugin } from 'vite';
import { resolveBuildConfig } from '../config/resolve.mjs';

const buildConfig = resolveBuildConfig();
// The release configuration alone gives the built-in default API origin.
const releaseConfig = resolveBuildConfig('');
const isReleaseBuild = !process.env.TENVO_BUILD_CONFIG;
// A short hexadecimal identifier of this build; the web host compares it with /version.json.
const buildId = /^[0-9a-f]{6,40}$/.test(process.env.TENVO_BUILD_ID ?? '') ? process.env.TENVO_BUILD_ID! : randomBytes(6).toString('hex');
const builtAt = new Date().toISOString();
// The client's release, as package.json records it: reported to the server, written to version.json.
const appVersion: string = JSON.parse(readFileSync(new URL('./package.json', import.meta.url), 'utf8')).version;

function originOf(url: string): string {
  const u = new URL(url.replace('://*.', '://wildcard.'));
  return url.includes('://*.') ? `${u.protocol}//*.${u.host.slice('wildcard.'.length)}` : u.origin;
}

const isLoopback = (url: string) => ['127.0.0.1', 'localhost', '[::1]'].includes(new URL(url).hostname);

// The policy the public web site carries in its page. Inside the desktop shell it applies on
// top of the shell's header policy, so loopback origins of a development build appear here too.
function webPolicy(): string {
  const api = buildConfig.apiOrigin;
  const extraConnect = isLoopback(api) ? [originOf(api), originOf(api).replace(/^http/, 'ws')] : [];
  const services = Object.values(buildConfig.services as Record<string, string>);
  const extraLoopback = [...new Set(services.filter(isLoopback).map(originOf))];
  const directives: [string, string[]][] = [
    ['default-src', ["'self'"]],
    ['script-src', ["'self'", "'wasm-unsafe-eval'", 'blob:']],
    ['style-src', ["'self'", "'unsafe-inline'", ...extraLoopback, 'https:']],
    ['font-src', ["'self'", 'data:', ...extraLoopback, 'https:']],
    ['img-src', ["'self'", 'data:', 'blob:', ...extraLoopback, 'https:']],
    ['media-src', ["'self'", 'data:', 'blob:', 'mediastream:', ...extraLoopback, 'https:']],
    ['connect-src', ["'self'", 'blob:', ...extraConnect, ...extraLoopback, 'https:', 'wss:']],
    ['worker-src', ["'self'", 'blob:']],
    ['child-src', ["'self'", 'blob:']],
    ['manifest-src', ["'self'"]],
    ['frame-src', ["'self'", 'blob:', 'https:']],
    ['base-uri', ["'self'"]],
    ['form-action', ["'self'"]],
    ['object-src', ["'none'"]],
  ];
  return directives.map(([name, sources]) => [name, ...new Set(sources)].join(' ')).join('; ');
}

function startPage(): Plugin {
  const fontCss = `${buildConfig.services.webFontCss}/css2?family=Klee+One:wght@400;600&display=swap`;
  return {
    name: 'tenvo-start-page',
    transformIndexHtml(html) {
      return html
        .replaceAll('%TENVO_WEB_CSP%', webPolicy())
        .replaceAll('%TENVO_WEB_ORIGIN%', buildConfig.webOrigin)
        .replaceAll('%TENVO_HANDWRITING_FONT_CSS%', fontCss.replaceAll('&', '&amp;'));
    },
    generateBundle() {
      this.emitFile({
        type: 'asset',
        fileName: 'version.json',
        source: `${JSON.stringify({ buildId, builtAt, version: appVersion })}\n`,
      });
      // The web site's service worker, one per build (it names the build).
      const worker = readFileSync(fileURLToPath(new URL('./core/updates/worker/sw.js', import.meta.url)), 'utf8');
      this.emitFile({ type: 'asset', fileName: 'sw.js', source: worker.replaceAll('__TENVO_BUILD_ID__', buildId) });
    },
  };
}

// Each catalogue's table of one language is its own module, named after the folder that owns it
// (`messages-core-account-ja-….js`), so only the active language's tables are fetched.
const MESSAGE_TABLE = /\/client\/(.+)\/messages\/(ja|uz|en|ru|zh|vi|ne)\.ts$/;
function chunkName(chunk: { facadeModuleId: string | null }): string {
  const table = chunk.facadeModuleId ? MESSAGE_TABLE.exec(chunk.facadeModuleId) : null;
  return table ? `assets/messages-${table[1]!.replaceAll('/', '-')}-${table[2]}-[hash:8].js` : 'assets/[name]-[hash:8].js';
}

// Static files live in ../assets; the build leaves them out because the shell's catalogue and
// the stand-in server add them beside the build output.
export default defineConfig(({ command }) => ({
  root: '.',
  publicDir: command === 'serve' ? '../assets' : false,
  plugins: [startPage()],
  define: {
    __TENVO_BUILD_CONFIG__: JSON.stringify(buildConfig),
    __TENVO_BUILD_ID__: JSON.stringify(buildId),
    __TENVO_APP_VERSION__: JSON.stringify(appVersion),
    __TENVO_DEFAULT_API_ORIGIN__: JSON.stringify(releaseConfig.apiOrigin),
    __TENVO_RELEASE_BUILD__: JSON.stringify(isReleaseBuild),
  },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    target: 'es2022',
    sourcemap: false,
    modulePreload: { polyfill: false },
    rollupOptions: {
      output: {
        entryFileNames: 'assets/[name]-[hash:8].js',
        chunkFileNames: chunkName,
        assetFileNames: 'assets/[name]-[hash:8][extname]',
      },
    },
  },
  server: { port: 5173, strictPort: true, host: '127.0.0.1' },
  preview: { port: 4173, strictPort: true, host: '127.0.0.1' },
}));
