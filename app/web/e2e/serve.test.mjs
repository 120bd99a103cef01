// The page's file server: types, freshness, missing files, and requests that try to leave the
// served folder.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { once } from 'node:events';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { startServer } from '../tools/serve.mjs';

const servePath = fileURLToPath(new URL('../tools/serve.mjs', import.meta.url));

// A GET of `rawPath` exactly as written: no client-side normalising of "..".
function get(url, rawPath) {
  return new Promise((resolve, reject) => {
    const { hostname, port } = new URL(url);
    const request = http.get({ hostname, port, path: rawPath }, (response) => {
      let body = '';
      response.setEncoding('latin1');
      response.on('data', (chunk) => (body += chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body }));
    });
    request.on('error', reject);
  });
}

describe('serve.mjs', () => {
  let top;
  let root;
  let site;
  before(async () => {
    top = mkdtempSync(path.join(os.tmpdir(), 'tk-serve-'));
    root = path.join(top, 'site');
    mkdirSync(path.join(root, 'icons'), { recursive: true });
    writeFileSync(path.join(top, 'secret.txt'), 'secret');
    for (const name of ['index.html', 'game.js', 'sw.mjs', 'game.wasm', 'a.json', 'manifest.webmanifest',
      'icons/icon.png', 'logo.svg', 'style.css', 'assets.pack', 'notes.bin']) {
      writeFileSync(path.join(root, name), `contents of ${name}`);
    }
    symlinkSync(path.join(top, 'secret.txt'), path.join(root, 'link.txt'));
    site = await startServer({ root, port: 0 });
  });
  after(() => {
    site?.server.close();
    rmSync(top, { recursive: true, force: true });
  });

  test('serves each kind of file with its type, asking the browser to check for a newer one', async () => {
    const types = {
      '/index.html': 'text/html',
      '/': 'text/html',
      '/game.js': 'text/javascript',
      '/sw.mjs': 'text/javascript',
      '/game.wasm': 'application/wasm',
      '/a.json': 'application/json',
      '/manifest.webmanifest': 'application/manifest+json',
      '/icons/icon.png': 'image/png',
      '/logo.svg': 'image/svg+xml',
      '/style.css': 'text/css',
      '/assets.pack': 'application/octet-stream',
      '/notes.bin': 'application/octet-stream',
      '/game.js?v=2': 'text/javascript',
    };
    for (const [request, type] of Object.entries(types)) {
      const { status, headers, body } = await get(site.url, request);
      assert.equal(status, 200, request);
      assert.equal(headers['content-type'].split(';')[0], type, request);
      assert.equal(headers['cache-control'], 'no-cache', request);
      const file = request === '/' ? 'index.html' : request.slice(1).split('?')[0];
      assert.equal(body, `contents of ${file}`, request);
    }
  });

  test('answers 404 for what is missing and for every way out of the folder', async () => {
    for (const request of ['/missing.js', '/icons/', '/../secret.txt', '/icons/../../secret.txt',
      '/%2e%2e/secret.txt', '/..%2fsecret.txt', '/..%5csecret.txt', '/%2e%2e%2f%2e%2e%2fetc/passwd',
      '/link.txt', '/index.html%00.png', '/%zz']) {
      const { status, body } = await get(site.url, request);
      assert.equal(status, 404, request);
      assert.doesNotMatch(body, /secret|root:/, request);
    }
  });

  test('refuses to change anything', async () => {
    const status = await new Promise((resolve, reject) => {
      http.request(`${site.url}/index.html`, { method: 'PUT' }, (response) => resolve(response.statusCode))
        .on('error', reject)
        .end('x');
    });
    assert.equal(status, 405);
  });

  test('from the command line: says where it serves, or exits 2 with one line', async () => {
    const run = (...args) =>
      spawn(process.execPath, [servePath, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
    for (const args of [['--port', 'http'], ['--port', '70000'], ['--port'], ['--colour', 'red'],
      ['--root', path.join(top, 'none')], ['--root', path.join(root, 'index.html')]]) {
      const child = run(...args);
      let stderr = '';
      child.stderr.on('data', (chunk) => (stderr += chunk));
      const [code] = await once(child, 'exit');
      assert.equal(code, 2, args.join(' '));
      assert.match(stderr, /^serve\.mjs: [^\n]+\n$/, args.join(' '));
    }
    const child = run('--root', root, '--port', '0');
    const [line] = await once(child.stdout, 'data');
    child.kill();
    const url = String(line).match(/^serving (.+) on (http:\/\/127\.0\.0\.1:\d+)\n$/);
    assert.ok(url, String(line));
  });
});
