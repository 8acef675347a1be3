// What the Chromium benchmarks share: a client test page bundled into one script, Chromium from
// Debian, and the median of the samples.
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
export const clientDir = join(root, 'client');
export const clientRequire = createRequire(join(clientDir, 'package.json'));

/** The test page at `entry` (a path under client/) as one classic script, with `define` replacements. */
export async function bundleClientPage(entry, define = undefined) {
  const { build } = await import(pathToFileURL(clientRequire.resolve('vite')).href);
  const output = await build({
    configFile: false,
    root: clientDir,
    logLevel: 'silent',
    define,
    build: {
      write: false,
      minify: true,
      target: 'es2022',
      rollupOptions: { input: join(clientDir, entry), output: { format: 'iife', inlineDynamicImports: true } },
    },
  });
  const chunks = (Array.isArray(output) ? output : [output]).flatMap((o) => o.output);
  return chunks.find((c) => c.type === 'chunk' && c.isEntry).code;
}

export function launchChromium() {
  const { chromium } = clientRequire('playwright-core');
  return chromium.launch({
    headless: true,
    executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
  });
}

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
