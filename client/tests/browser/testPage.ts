// A page bundled from product modules for a browser test, served at a path of the stand-in's
// origin through the browser context (the request never reaches the server), so it shares
// storage, broadcast channels and locks with the client on that origin.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { BrowserContext } from 'playwright-core';
import { build, type Rollup } from 'vite';

const clientDir = join(dirname(fileURLToPath(import.meta.url)), '../..');

/** Bundles `entry` (a path under client/) into one classic script; `define` as in Vite's config. */
export async function bundleTestPage(entry: string, define?: Record<string, string>): Promise<string> {
  const output = (await build({
    configFile: false,
    root: clientDir,
    logLevel: 'silent',
    define,
    build: {
      write: false,
      minify: false,
      target: 'es2022',
      rollupOptions: { input: join(clientDir, entry), output: { format: 'iife', inlineDynamicImports: true } },
    },
  })) as Rollup.RollupOutput | Rollup.RollupOutput[];
  const chunks = (Array.isArray(output) ? output : [output]).flatMap((o) => o.output);
  const bundled = chunks.find((chunk): chunk is Rollup.OutputChunk => chunk.type === 'chunk' && chunk.isEntry);
  if (!bundled) throw new Error(`the test page ${entry} did not bundle`);
  return bundled.code;
}

/** Serves a page with a `#root` element and `script` at `path` (ending in "/") of `origin`. */
export async function serveTestPage(context: BrowserContext, origin: string, path: string, script: string): Promise<void> {
  await context.route(`${origin}${path}**`, (route) => {
    const { pathname } = new URL(route.request().url());
    if (pathname.endsWith('/page.js')) return route.fulfill({ contentType: 'text/javascript; charset=utf-8', body: script });
    return route.fulfill({
      contentType: 'text/html; charset=utf-8',
      body: `<!doctype html><html><head><meta charset="utf-8"></head><body><div id="root"></div><script src="${path}page.js"></script></body></html>`,
    });
  });
}

/** The map renderer's worker, which a bundled test page names as a file of the build's assets. */
export async function serveMapWorker(context: BrowserContext, origin: string): Promise<void> {
  const worker = readFileSync(join(clientDir, 'node_modules/maplibre-gl/dist/maplibre-gl-worker.mjs'));
  await context.route(`${origin}/assets/maplibre-gl-worker*`, (route) => route.fulfill({ contentType: 'text/javascript; charset=utf-8', body: worker }));
}
