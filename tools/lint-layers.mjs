// Keeps the client's layers apart. From the top:
//   client/app/          the frame and the composition root: may import everything below
//   client/<subsystem>/  one folder per subsystem: its own files, ui/ and core/, and another
//                        subsystem only through that subsystem's public entry (index.ts)
//   client/ui/           shared UI pieces: ui/ and core/
//   client/core/         the base: core/ only
// and there are no import cycles among the client's modules. Test files follow the rules of the
// folder they test; client/tests/ (the browser suites) stands above everything.
//   node tools/lint-layers.mjs            checks client/, prints offences, exits 1 on any
import { existsSync, readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { sourceFiles } from './lint-markup.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..');
const ts = createRequire(join(root, 'client', 'package.json'))('typescript');

export const SUBSYSTEMS = ['jobs', 'resume', 'map', 'calls', 'assistant', 'study', 'workspace', 'notifications', 'services', 'compliance'];
const SOURCE = /\.(tsx?|mts)$/;
const EXTENSIONS = ['.ts', '.tsx', '.mts', '/index.ts', '/index.tsx'];

/** The layer of a client-relative path: app, a subsystem's name, ui, core, tests or null. */
export function layerOf(path) {
  const top = path.split('/')[0];
  if (top === 'app' || top === 'ui' || top === 'core' || top === 'tests') return top;
  return SUBSYSTEMS.includes(top) ? top : null;
}

const isTestFile = (path) => path.includes('/__tests__/');

/** Why an import from one client-relative module to another breaks the layers, or null. */
export function layerOffence(from, to) {
  const source = layerOf(from);
  const target = layerOf(to);
  if (source === null || target === null || source === target || source === 'tests') return null;
  if (target === 'tests') return isTestFile(from) ? null : `${source}/ imports the test helpers in tests/`;
  const isEntry = target !== 'core' && target !== 'ui' && target !== 'app' && to === `${target}/index.ts`;
  if (source === 'core') return `core/ imports ${target}/`;
  if (target === 'app') return `${source}/ imports app/`;
  if (source === 'ui') return target === 'core' ? null : `ui/ imports ${target}/`;
  if (target === 'core' || target === 'ui') return null;
  return isEntry ? null : `${source === 'app' ? 'app/' : `${source}/`} imports ${to}, not the public entry ${target}/index.ts`;
}

/** The module specifiers one source text imports: static, dynamic and re-exports; type-only ones marked. */
export function importsOf(fileName, text) {
  const source = ts.createSourceFile(fileName, text, ts.ScriptTarget.Latest, true, fileName.endsWith('x') ? ts.ScriptKind.TSX : ts.ScriptKind.TS);
  const found = [];
  const visit = (node) => {
    if ((ts.isImportDeclaration(node) || ts.isExportDeclaration(node)) && node.moduleSpecifier && ts.isStringLiteral(node.moduleSpecifier)) {
      const typeOnly = ts.isImportDeclaration(node) ? Boolean(node.importClause?.isTypeOnly) : node.isTypeOnly;
      found.push({ specifier: node.moduleSpecifier.text, dynamic: false, typeOnly });
    } else if (ts.isCallExpression(node) && node.expression.kind === ts.SyntaxKind.ImportKeyword && node.arguments[0] && ts.isStringLiteral(node.arguments[0])) {
      found.push({ specifier: node.arguments[0].text, dynamic: true, typeOnly: false });
    }
    ts.forEachChild(node, visit);
  };
  visit(source);
  return found;
}

function resolveModule(fromFile, specifier) {
  if (!specifier.startsWith('.')) return null;
  const base = resolve(dirname(fromFile), specifier);
  if (existsSync(base) && statSync(base).isFile()) return base;
  for (const ext of EXTENSIONS) if (existsSync(base + ext)) return base + ext;
  return null;
}

/** Cycles among static value imports, each as the list of modules around it. */
export function findCycles(graph) {
  const cycles = [];
  const state = new Map();
  const stack = [];
  const visit = (node) => {
    state.set(node, 'open');
    stack.push(node);
    for (const next of graph.get(node) ?? []) {
      if (state.get(next) === 'open') cycles.push([...stack.slice(stack.indexOf(next)), next]);
      else if (!state.has(next)) visit(next);
    }
    stack.pop();
    state.set(node, 'done');
  };
  for (const node of [...graph.keys()].sort()) if (!state.has(node)) visit(node);
  return cycles;
}

/** Every offence in the client: { file, specifier, what }. */
export function lintLayers(clientDir = join(root, 'client')) {
  const offences = [];
  const graph = new Map();
  const rel = (path) => relative(clientDir, path).split(sep).join('/');
  for (const file of sourceFiles(clientDir)) {
    if (!SOURCE.test(file)) continue;
    const from = rel(file);
    const edges = [];
    graph.set(from, edges);
    for (const { specifier, dynamic, typeOnly } of importsOf(file, readFileSync(file, 'utf8'))) {
      const target = resolveModule(file, specifier);
      if (target === null) continue;
      const to = rel(target);
      if (to.startsWith('..')) continue;
      const what = layerOffence(from, to);
      if (what) offences.push({ file: from, specifier, what });
      if (!dynamic && !typeOnly) edges.push(to);
    }
  }
  for (const cycle of findCycles(graph)) offences.push({ file: cycle[0], specifier: cycle[1], what: `import cycle: ${cycle.join(' → ')}` });
  // The core's concept folders (core/session, core/storage, …) depend on each other one way only.
  const folders = new Map();
  const folderOf = (path) => (path.startsWith('core/') && path.split('/').length > 2 ? path.split('/').slice(0, 2).join('/') : null);
  for (const [from, edges] of graph) {
    const source = folderOf(from);
    if (source === null || isTestFile(from)) continue;
    if (!folders.has(source)) folders.set(source, new Set());
    for (const to of edges) {
      const target = folderOf(to);
      if (target !== null && target !== source) folders.get(source).add(target);
    }
  }
  for (const cycle of findCycles(new Map([...folders].map(([k, v]) => [k, [...v]])))) {
    offences.push({ file: cycle[0], specifier: cycle[1], what: `folder cycle: ${cycle.join(' → ')}` });
  }
  return offences;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const offences = lintLayers();
  for (const { file, specifier, what } of offences) console.log(`client/${file}: ${what} ('${specifier}')`);
  console.log(offences.length ? `${offences.length} layering offence(s)` : 'layers: clean');
  process.exit(offences.length ? 1 : 0);
}
