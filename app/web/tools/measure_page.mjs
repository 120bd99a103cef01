#!/usr/bin/env node
// Measures what a player waits for: the bytes the page downloads (raw and gzip-compressed) and
// the time from navigation to the first frame drawn, in headless Chromium on this machine.
//   node app/web/tools/measure_page.mjs [--site DIR] [--loads N] [--markdown]
// Needs the e2e folder's packages (cd app/web/e2e && npm ci) and Debian's chromium (or TK_CHROMIUM).

import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { failureOf, loadKitchen } from './page_tool.mjs';

const usage = 'usage: measure_page.mjs [--site DIR] [--loads N] [--markdown]';
const kMB = 1024 * 1024;
const targets = { rawBytes: 4 * kMB, gzipBytes: 2 * kMB, firstFrameMs: 1000 };

const fail = failureOf('measure_page.mjs');

// The browser side comes from the tests' own packages.
const kitchen = await loadKitchen(fail);

function parseArguments(args) {
  const options = { markdown: false, loads: 9 };
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--markdown') options.markdown = true;
    else if (args[i] === '--site' && args[i + 1]) process.env.TK_WEB_SITE = path.resolve(args[++i]);
    else if (args[i] === '--loads' && /^[1-9]\d*$/.test(args[i + 1] ?? '')) options.loads = Number(args[++i]);
    else fail(`bad argument "${args[i]}" (${usage})`);
  }
  return options;
}

const kinds = ['wasm', 'script', 'game data', 'page, worker, manifest, icons'];

function kindOf(file) {
  const extension = path.extname(file);
  if (extension === '.wasm') return 'wasm';
  if ((extension === '.js' || extension === '.mjs') && path.basename(file) !== 'sw.js') return 'script';
  if (extension === '.pack' || extension === '.data') return 'game data';
  return 'page, worker, manifest, icons';
}

function filesUnder(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(dir, entry.name);
    return entry.isDirectory() ? filesUnder(full) : [full];
  });
}

// Files, raw bytes and bytes as gzip at its best level would send them, per kind and in all.
function downloadSizes(root) {
  const sizes = new Map([...kinds, 'total'].map((kind) => [kind, { files: 0, raw: 0, gzip: 0 }]));
  for (const file of filesUnder(root)) {
    const bytes = readFileSync(file);
    for (const size of [sizes.get(kindOf(file)), sizes.get('total')]) {
      size.files += 1;
      size.raw += bytes.length;
      size.gzip += gzipSync(bytes, { level: 9 }).length;
    }
  }
  return sizes;
}

// The page's own moment of its first frame when it tells it, else the moment a check run on
// every animation frame first sees one drawn.
const watchFirstFrame = () => {
  const look = () => {
    if (window.tinyKitchenTest?.frames() > 0) window.__firstFrameSeenMs = performance.now();
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
};

async function firstFrameMs(browser, url) {
  // A new context starts with an empty cache and no service worker: a first visit.
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  try {
    const page = await context.newPage();
    await page.addInitScript(watchFirstFrame);
    await page.goto(url);
    await page.waitForFunction(() => window.__firstFrameSeenMs !== undefined, null, { timeout: 60_000 });
    return await page.evaluate(() => window.tinyKitchenTest.firstFrameMs?.() ?? window.__firstFrameSeenMs);
  } finally {
    await context.close();
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const shownBytes = (bytes) =>
  (bytes < kMB ? `${(bytes / 1024).toFixed(1)} kB` : `${(bytes / kMB).toFixed(2)} MB`);
const verdict = (value, target) => (value <= target ? 'within' : 'OVER');

function table(sizes) {
  const total = sizes.get('total');
  const targetNote = `raw ${verdict(total.raw, targets.rawBytes)} 4 MB, ` +
                     `gzip ${verdict(total.gzip, targets.gzipBytes)} 2 MB`;
  const rows = [...sizes].map(([kind, size]) => [
    kind, String(size.files), shownBytes(size.raw), shownBytes(size.gzip), kind === 'total' ? targetNote : '',
  ]);
  return [['files', 'count', 'raw', 'gzip -9', 'target'], ...rows];
}

function print(rows, markdown) {
  if (markdown) {
    const line = (cells) => `| ${cells.join(' | ')} |`;
    console.log([line(rows[0]), line(rows[0].map(() => '---')), ...rows.slice(1).map(line)].join('\n'));
    return;
  }
  const widths = rows[0].map((_, i) => Math.max(...rows.map((row) => row[i].length)));
  for (const row of rows) console.log(row.map((cell, i) => cell.padEnd(widths[i])).join('  ').trimEnd());
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const root = kitchen.siteDir();
  let sizes;
  try {
    sizes = downloadSizes(root);
  } catch {
    fail(`no site at ${root} (build it: cmake --build --preset web)`);
  }
  const site = await kitchen.startSite();
  const executablePath = kitchen.findChromium();
  const browser = await kitchen.chromium.launch({ executablePath, args: kitchen.chromiumArgs });
  const times = [];
  try {
    for (let i = 0; i < options.loads; ++i) times.push(await firstFrameMs(browser, site.url));
  } finally {
    await browser.close();
    await kitchen.stopSite(site);
  }
  const firstFrame = median(times);
  print(table(sizes), options.markdown);
  console.log(`${options.markdown ? '\n' : ''}first frame: median ${firstFrame.toFixed(0)} ms ` +
              `of ${times.length} cold loads (${times.map((t) => t.toFixed(0)).join(', ')} ms); ` +
              `${verdict(firstFrame, targets.firstFrameMs)} the target of 1 s`);
}

await main();
