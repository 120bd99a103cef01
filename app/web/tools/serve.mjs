#!/usr/bin/env node
// Serves the built web page from a folder, on Node's standard library alone:
//   node app/web/tools/serve.mjs [--root DIR] [--port N] [--host ADDRESS]
// The tests import startServer() and serve on a free port (0) in their own process.

import { createReadStream } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const defaultRoot = path.join(repoRoot, 'build/web/site');

const mimeTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.css': 'text/css; charset=utf-8',
  '.pack': 'application/octet-stream',
};

function contentType(file) {
  return mimeTypes[path.extname(file).toLowerCase()] ?? 'application/octet-stream';
}

function isInside(root, candidate) {
  const relative = path.relative(root, candidate);
  return relative === '' || (!relative.startsWith('..') && !path.isAbsolute(relative));
}

// The file a request names, or null when it names nothing the root holds. The path is decoded
// and normalised before the check, and checked again once links are resolved, so neither
// "..", its escaped forms nor a symbolic link can lead out of the root.
async function resolveFile(root, requestUrl) {
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(requestUrl, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (pathname.includes('\0') || pathname.includes('\\')) return null;
  let file = path.normalize(path.join(root, pathname));
  if (!isInside(root, file)) return null;
  try {
    if ((await stat(file)).isDirectory()) file = path.join(file, 'index.html');
    const real = await realpath(file);
    if (!isInside(root, real) || !(await stat(real)).isFile()) return null;
    return real;
  } catch {
    return null;
  }
}

function answer(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-cache' });
  response.end(`${text}\n`);
}

// Starts serving `root`; resolves to { server, url } once it listens.
export async function startServer({ root = defaultRoot, port = 8080, host = '127.0.0.1' } = {}) {
  const realRoot = await realpath(root);
  if (!(await stat(realRoot)).isDirectory()) throw new Error(`${root} is not a directory`);
  const server = http.createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.setHeader('Allow', 'GET, HEAD');
      return answer(response, 405, 'method not allowed');
    }
    const file = await resolveFile(realRoot, request.url);
    if (!file) return answer(response, 404, 'not found');
    const size = await stat(file).then((s) => s.size, () => null);
    if (size === null) return answer(response, 404, 'not found');
    // no-cache lets the browser keep a copy but ask each time, so a new build is seen at once.
    response.writeHead(200, {
      'Content-Type': contentType(file),
      'Content-Length': size,
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') return response.end();
    createReadStream(file)
      .on('error', () => response.destroy())
      .pipe(response);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      server.off('error', reject);
      resolve();
    });
  });
  const address = server.address();
  const shownHost = address.family === 'IPv6' ? `[${address.address}]` : address.address;
  return { server, url: `http://${shownHost}:${address.port}`, root: realRoot };
}

const usage = 'usage: serve.mjs [--root DIR] [--port N] [--host ADDRESS]';

// The options of a command line, or a message saying what is wrong with it.
export function parseArguments(args) {
  const options = { root: defaultRoot, port: 8080, host: '127.0.0.1' };
  if (args.includes('--help')) return { help: usage };
  for (let i = 0; i < args.length; i += 2) {
    const [flag, value] = [args[i], args[i + 1]];
    if (value === undefined || value.startsWith('--')) {
      return { error: `${flag} needs a value (${usage})` };
    }
    if (flag === '--root') options.root = path.resolve(value);
    else if (flag === '--host') options.host = value;
    else if (flag === '--port') {
      if (!/^\d+$/.test(value) || Number(value) > 65535) return { error: `bad port "${value}" (${usage})` };
      options.port = Number(value);
    } else return { error: `unknown option "${flag}" (${usage})` };
  }
  return { options };
}

async function main() {
  const { options, error, help } = parseArguments(process.argv.slice(2));
  if (help) {
    console.log(help);
    return;
  }
  const fail = (message) => {
    console.error(`serve.mjs: ${message}`);
    process.exit(2);
  };
  if (error) fail(error);
  const root = await stat(options.root).catch(() => null);
  if (!root?.isDirectory()) fail(`no site at ${options.root} (build it: cmake --build --preset web)`);
  try {
    const { url, root: servedRoot } = await startServer(options);
    console.log(`serving ${servedRoot} on ${url}`);
  } catch (e) {
    fail(`cannot serve on ${options.host}:${options.port}: ${e.message}`);
  }
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) await main();
