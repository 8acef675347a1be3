// The one reader of the build configuration. The client build imports it; the shell build
// runs it to write a C++ header, so both always see the same origins.
//   node config/resolve.mjs --json            prints the resolved record
//   node config/resolve.mjs --cpp-header FILE writes the shell's constants
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, resolve, isAbsolute } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..');

const LOOPBACK_HOSTS = new Set(['127.0.0.1', 'localhost', '[::1]']);

function checkOrigin(name, value, { allowWildcard = false, allowPath = false } = {}) {
  const probe = allowWildcard ? value.replace('://*.', '://wildcard.') : value;
  let url;
  try {
    url = new URL(probe);
  } catch {
    throw new Error(`build config: ${name} is not a URL: ${value}`);
  }
  const loopback = LOOPBACK_HOSTS.has(url.hostname);
  if (url.protocol !== 'https:' && !(url.protocol === 'http:' && loopback)) {
    throw new Error(`build config: ${name} must be https (http only on loopback): ${value}`);
  }
  if (!allowPath && url.pathname !== '/' && url.pathname !== '') {
    throw new Error(`build config: ${name} must be an origin without a path: ${value}`);
  }
  if (/[\s;'",]/.test(value)) throw new Error(`build config: ${name} holds a forbidden character`);
}

export function resolveBuildConfig(overridePath = process.env.TENVO_BUILD_CONFIG) {
  const base = JSON.parse(readFileSync(resolve(here, 'build.json'), 'utf8'));
  let override = {};
  if (overridePath) {
    const file = isAbsolute(overridePath) ? overridePath : resolve(root, overridePath);
    const devPort = process.env.TENVO_DEV_PORT ?? '8787';
    if (!/^[0-9]{2,5}$/.test(devPort)) throw new Error(`TENVO_DEV_PORT is not a port: ${devPort}`);
    override = JSON.parse(readFileSync(file, 'utf8').replaceAll('{devPort}', devPort));
  }
  const merged = { ...base, ...override, services: { ...base.services, ...(override.services ?? {}) } };
  if (override.servicesBase) {
    for (const name of Object.keys(merged.services)) merged.services[name] = `${override.servicesBase}/${name}`;
  }
  delete merged.comment;
  delete merged.servicesBase;
  checkOrigin('apiOrigin', merged.apiOrigin);
  checkOrigin('webOrigin', merged.webOrigin);
  for (const [name, value] of Object.entries(merged.services)) {
    checkOrigin(`services.${name}`, value, { allowWildcard: true, allowPath: true });
  }
  if (!/^[a-z0-9.-]+$/.test(merged.makerDomain)) throw new Error('build config: makerDomain is not a host name');
  // Named by the static pages (assets/*.html, made by tools/pages/build-pages.mjs) as the support contact.
  if (!/^[a-z0-9._+-]+@[a-z0-9.-]+\.[a-z]{2,}$/.test(merged.supportEmail ?? '')) throw new Error('build config: supportEmail is not an e-mail address');
  // The Base64 of a two-line minisign public-key file is always 152 characters.
  if (!/^[A-Za-z0-9+/]{150}[A-Za-z0-9+/=]{2}$/.test(merged.updatePublicKey ?? '')) {
    throw new Error('build config: updatePublicKey must be the 152-character Base64 of a minisign public-key file');
  }
  // Development and test builds may take the update key from TENVO_UPDATE_PUBLIC_KEY, so tests
  // sign packages with a key they make at run time. A build for a real server never does.
  if (merged.testUpdateKeyFromEnvironment !== undefined && typeof merged.testUpdateKeyFromEnvironment !== 'boolean') {
    throw new Error('build config: testUpdateKeyFromEnvironment is true or false');
  }
  if (merged.testUpdateKeyFromEnvironment && !new URL(merged.apiOrigin).protocol.startsWith('http:')) {
    throw new Error('build config: testUpdateKeyFromEnvironment is only for builds against a loopback server');
  }
  merged.testUpdateKeyFromEnvironment = merged.testUpdateKeyFromEnvironment === true;
  return merged;
}

function cppString(value) {
  return JSON.stringify(String(value));
}

export function cppHeader(config) {
  const services = Object.entries(config.services)
    .map(([name, url]) => `    ServiceOrigin{${cppString(name)}, ${cppString(url)}},`)
    .join('\n');
  return `// Generated from config/ by config/resolve.mjs. Do not edit.
#pragma once
#include <array>
#include <string_view>

namespace tenvo::build_config {

struct ServiceOrigin {
    std::string_view name;
    std::string_view url;
};

inline constexpr std::string_view kMakerDomain = ${cppString(config.makerDomain)};
inline constexpr std::string_view kApiOrigin = ${cppString(config.apiOrigin)};
inline constexpr std::string_view kWebOrigin = ${cppString(config.webOrigin)};
inline constexpr std::string_view kErrorReportUrl = ${cppString(config.errorReportUrl ?? '')};
inline constexpr std::string_view kUpdatePublicKey = ${cppString(config.updatePublicKey ?? '')};
inline constexpr bool kUpdateKeyFromEnvironment = ${config.testUpdateKeyFromEnvironment ? 'true' : 'false'};
inline constexpr std::array kServices{
${services}
};

}  // namespace tenvo::build_config
`;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const config = resolveBuildConfig();
  if (args[0] === '--json') {
    process.stdout.write(`${JSON.stringify(config, null, 2)}\n`);
  } else if (args[0] === '--cpp-header' && args[1]) {
    mkdirSync(dirname(args[1]), { recursive: true });
    const text = cppHeader(config);
    let old = '';
    try {
      old = readFileSync(args[1], 'utf8');
    } catch {}
    if (old !== text) writeFileSync(args[1], text);
  } else {
    console.error('usage: resolve.mjs --json | --cpp-header FILE');
    process.exit(2);
  }
}
