// Forbids building markup from strings anywhere in the client except the one reviewed
// sanitiser module: innerHTML, outerHTML, insertAdjacentHTML, dangerouslySetInnerHTML,
// document.write and writeln. Text goes in as text; markup that must be shown goes through
// client/core/markup/sanitizeMarkup.ts.
//   node tools/lint-markup.mjs            checks client/, prints offences, exits 1 on any
import { readdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..');
const ts = createRequire(join(root, 'client', 'package.json'))('typescript');

export const SANITISER_MODULE = 'client/core/markup/sanitizeMarkup.ts';
const MARKUP_PROPERTIES = new Set(['innerHTML', 'outerHTML']);
const MARKUP_METHODS = new Set(['insertAdjacentHTML']);
const DOCUMENT_WRITERS = new Set(['write', 'writeln']);

function nameOf(node) {
  if (ts.isPropertyAccessExpression(node)) return node.name.text;
  if (ts.isElementAccessExpression(node) && ts.isStringLiteralLike(node.argumentExpression)) return node.argumentExpression.text;
  return null;
}

function isDocument(expression) {
  const text = expression.getText();
  return text === 'document' || text.endsWith('.document') || /\bdoc(ument)?$/i.test(text);
}

/** Every place in one source text that sets markup from a string. */
export function findMarkupSinks(fileName, text) {
  const source = ts.createSourceFile(fileName, text, ts.ScriptTarget.Latest, true, fileName.endsWith('x') ? ts.ScriptKind.TSX : ts.ScriptKind.TS);
  const found = [];
  const report = (node, what) => {
    const { line, character } = source.getLineAndCharacterOfPosition(node.getStart(source));
    found.push({ line: line + 1, column: character + 1, what });
  };
  const visit = (node) => {
    const name = ts.isPropertyAccessExpression(node) || ts.isElementAccessExpression(node) ? nameOf(node) : null;
    if (name && MARKUP_PROPERTIES.has(name)) report(node, name);
    if (name && MARKUP_METHODS.has(name)) report(node, name);
    if (name && DOCUMENT_WRITERS.has(name) && ts.isCallExpression(node.parent) && node.parent.expression === node && isDocument(node.expression)) {
      report(node, `document.${name}`);
    }
    if (ts.isJsxAttribute(node) && node.name.getText(source) === 'dangerouslySetInnerHTML') report(node, 'dangerouslySetInnerHTML');
    if ((ts.isPropertyAssignment(node) || ts.isShorthandPropertyAssignment(node)) && node.name.getText(source).replace(/['"]/g, '') === 'dangerouslySetInnerHTML') {
      report(node, 'dangerouslySetInnerHTML');
    }
    ts.forEachChild(node, visit);
  };
  visit(source);
  return found;
}

/** The client's source files below a folder (no dependencies, builds or hidden folders). */
export function* sourceFiles(dir) {
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    if (entry.name === 'node_modules' || entry.name === 'dist' || entry.name.startsWith('.')) continue;
    const path = join(dir, entry.name);
    if (entry.isDirectory()) yield* sourceFiles(path);
    else if (/\.(?:ts|tsx|mts|js|jsx|mjs)$/.test(entry.name) && !entry.name.endsWith('.d.ts')) yield path;
  }
}

export function lintClient(clientDir = join(root, 'client')) {
  const offences = [];
  for (const file of sourceFiles(clientDir)) {
    const rel = relative(root, file).split(sep).join('/');
    if (rel === SANITISER_MODULE) continue;
    for (const hit of findMarkupSinks(file, readFileSync(file, 'utf8'))) offences.push({ file: rel, ...hit });
  }
  return offences;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const offences = lintClient();
  for (const o of offences) console.error(`${o.file}:${o.line}:${o.column}: ${o.what} sets markup from a string; use text, or ${SANITISER_MODULE}`);
  console.log(`markup lint: ${offences.length} offence(s)`);
  process.exit(offences.length ? 1 : 0);
}
