#!/usr/bin/env node
// Measures a player reloading the page again and again in one tab: the time from each
// navigation to the first frame drawn, for the first load and each reload after it, in headless
// Chromium on this machine. Each reload comes as soon as the page before it has drawn its first
// frame, as a player reloading a page that seems stuck would; with --stay MS, after staying that
// long on it, which lets the page decode its other pictures ahead before it is left.
//   node app/web/tools/measure_reloads.mjs [--site DIR] [--reloads N] [--stay MS] [--json]
// Needs the e2e folder's packages (cd app/web/e2e && npm ci) and Debian's chromium (or TK_CHROMIUM).
// --json prints {"load": ms, "reloads": [ms, ...], "worst": ms, "targetMs": 500} on one line.

import path from 'node:path';
import { failureOf, loadKitchen } from './page_tool.mjs';

const usage = 'usage: measure_reloads.mjs [--site DIR] [--reloads N] [--stay MS] [--json]';
const kTargetMs = 500;

const fail = failureOf('measure_reloads.mjs');
const kitchen = await loadKitchen(fail);

function parseArguments(args) {
  const options = { json: false, reloads: 7, stayMs: 0 };
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--json') options.json = true;
    else if (args[i] === '--site' && args[i + 1]) process.env.TK_WEB_SITE = path.resolve(args[++i]);
    else if (args[i] === '--reloads' && /^[1-9]\d*$/.test(args[i + 1] ?? '')) options.reloads = Number(args[++i]);
    else if (args[i] === '--stay' && /^\d+$/.test(args[i + 1] ?? '')) options.stayMs = Number(args[++i]);
    else fail(`bad argument "${args[i]}" (${usage})`);
  }
  return options;
}

// The page's own moment of its first frame, from the start of its navigation.
async function firstFrameMs(page) {
  await page.waitForFunction(() => window.tinyKitchenTest?.frames() > 0, null, { timeout: 120_000 });
  return page.evaluate(() => window.tinyKitchenTest.firstFrameMs());
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const site = await kitchen.startSite().catch((error) => fail(error.message));
  const browser = await kitchen.chromium.launch({
    executablePath: kitchen.findChromium(),
    args: kitchen.chromiumArgs,
  });
  let load;
  const reloads = [];
  try {
    // One tab of a fresh context: a first visit, then its reloads.
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    await page.goto(site.url);
    load = await firstFrameMs(page);
    for (let i = 0; i < options.reloads; ++i) {
      await page.waitForTimeout(options.stayMs);
      await page.reload();
      reloads.push(await firstFrameMs(page));
    }
  } finally {
    await browser.close();
    await kitchen.stopSite(site);
  }
  const worst = Math.max(...reloads);
  if (options.json) {
    console.log(JSON.stringify({ load, reloads, worst, targetMs: kTargetMs }));
    return;
  }
  const shown = (ms) => ms.toFixed(0);
  console.log(`first load ${shown(load)} ms; ${reloads.length} reloads in one tab: ` +
              `${reloads.map(shown).join(', ')} ms; worst ${shown(worst)} ms, ` +
              `${worst <= kTargetMs ? 'within' : 'OVER'} the target of ${kTargetMs} ms each`);
}

await main();
