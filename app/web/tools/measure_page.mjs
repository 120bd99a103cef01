#!/usr/bin/env node
// Measures what a player waits for: the bytes the page downloads (raw and gzip-compressed) and
// the time from navigation to the first frame drawn, in headless Chromium on this machine.
//   node app/web/tools/measure_page.mjs [--site DIR] [--loads N] [--markdown]
// Needs the e2e folder's packages (cd app/web/e2e && npm ci) and Debian's chromium (or TK_CHROMIUM).

import { readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";

// The browser side comes from the tests' own packages.
const kitchen = await import("../e2e/kitchen.mjs").catch((error) => {
  console.error(`measure_page.mjs: ${error.code === "ERR_MODULE_NOT_FOUND" ? "run npm ci in app/web/e2e first" : error.message}`);
  process.exit(2);
});
const { chromium, chromiumArgs, findChromium, siteDir, startSite, stopSite } = kitchen;

const targets = { rawBytes: 4 * 1024 * 1024, gzipBytes: 2 * 1024 * 1024, firstFrameMs: 1000 };

function usage(message) {
  console.error(`measure_page.mjs: ${message} (usage: measure_page.mjs [--site DIR] [--loads N] [--markdown])`);
  process.exit(2);
}

function parseArguments(args) {
  const options = { markdown: false, loads: 9 };
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === "--markdown") options.markdown = true;
    else if (args[i] === "--site" && args[i + 1]) process.env.TK_WEB_SITE = path.resolve(args[++i]);
    else if (args[i] === "--loads" && /^[1-9]\d*$/.test(args[i + 1] ?? "")) options.loads = Number(args[++i]);
    else usage(`bad argument "${args[i]}"`);
  }
  return options;
}

function kindOf(file) {
  const extension = path.extname(file);
  if (extension === ".wasm") return "wasm";
  if (path.basename(file) === "sw.js") return "page, worker, manifest, icons";
  if (extension === ".js" || extension === ".mjs") return "script";
  if (extension === ".pack" || extension === ".data") return "game data";
  return "page, worker, manifest, icons";
}

function filesUnder(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(dir, entry.name);
    return entry.isDirectory() ? filesUnder(full) : [full];
  });
}

// Bytes per kind of file, raw and as gzip at its best level would send them.
function downloadSizes(root) {
  const kinds = new Map(["wasm", "script", "game data", "page, worker, manifest, icons"].map((k) => [k, { raw: 0, gzip: 0, files: 0 }]));
  for (const file of filesUnder(root)) {
    const bytes = readFileSync(file);
    const kind = kinds.get(kindOf(file));
    kind.raw += statSync(file).size;
    kind.gzip += gzipSync(bytes, { level: 9 }).length;
    kind.files += 1;
  }
  const total = { raw: 0, gzip: 0, files: 0 };
  for (const size of kinds.values()) for (const key of Object.keys(total)) total[key] += size[key];
  return { kinds, total };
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

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const megabytes = (bytes) =>
  bytes < 1024 * 1024 ? `${(bytes / 1024).toFixed(1)} kB` : `${(bytes / (1024 * 1024)).toFixed(2)} MB`;
const verdict = (ok) => (ok ? "within" : "OVER");

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const root = siteDir();
  let sizes;
  try {
    sizes = downloadSizes(root);
  } catch {
    usage(`no site at ${root}`);
  }
  const site = await startSite();
  const browser = await chromium.launch({ executablePath: findChromium(), args: chromiumArgs });
  const times = [];
  try {
    for (let i = 0; i < options.loads; ++i) times.push(await firstFrameMs(browser, site.url));
  } finally {
    await browser.close();
    await stopSite(site);
  }
  const firstFrame = median(times);

  const rows = [...sizes.kinds].map(([kind, size]) => [kind, String(size.files), megabytes(size.raw), megabytes(size.gzip), ""]);
  rows.push([
    "total",
    String(sizes.total.files),
    megabytes(sizes.total.raw),
    megabytes(sizes.total.gzip),
    `raw ${verdict(sizes.total.raw <= targets.rawBytes)} 4 MB, gzip ${verdict(sizes.total.gzip <= targets.gzipBytes)} 2 MB`,
  ]);
  const frameLine = `first frame: median ${firstFrame.toFixed(0)} ms of ${times.length} cold loads (${times
    .map((t) => t.toFixed(0))
    .join(", ")} ms); ${verdict(firstFrame <= targets.firstFrameMs)} the target of 1 s`;
  const header = ["files", "count", "raw", "gzip -9", "target"];
  if (options.markdown) {
    console.log(`| ${header.join(" | ")} |\n|${header.map(() => " --- |").join("")}`);
    for (const row of rows) console.log(`| ${row.join(" | ")} |`);
    console.log(`\n${frameLine}`);
  } else {
    const widths = header.map((h, i) => Math.max(h.length, ...rows.map((row) => row[i].length)));
    for (const row of [header, ...rows]) console.log(row.map((cell, i) => cell.padEnd(widths[i])).join("  ").trimEnd());
    console.log(frameLine);
  }
}

await main();
