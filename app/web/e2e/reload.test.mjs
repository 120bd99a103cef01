// A page of the game that is left for good lets go of what it held, so that the tab's next page
// (a reload) does not inherit it; one that the browser may keep for back and forward keeps it.
// The game runs in a frame of a small page on the site's origin, which keeps the old page's test
// hook across the frame's reload and asks it afterwards what it still holds.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import * as kitchen from './kitchen.mjs';

let site;
before(async () => {
  site = await kitchen.startSite();
});
after(() => kitchen.stopSite(site));

// The frame's game has drawn a frame, and its hook is not the one kept as `window.kept`.
const gameShown = () => {
  const hook = document.getElementById('game').contentWindow.tinyKitchenTest;
  return hook !== undefined && hook !== window.kept && hook.frames() > 0;
};

// A browser of its own for each test: once the site's service worker controls the origin, the
// holder page's request would go to it instead of the stand-in answer.
async function openInFrame(t) {
  const browser = await kitchen.openBrowser(kitchen.desktop);
  t.after(() => browser.close());
  const page = await browser.context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  const holder = new URL('reload-holder.html', `${site.url}/`).href;
  await page.route(holder, (route) => route.fulfill({
    contentType: 'text/html',
    body: '<!doctype html><iframe id="game" src="/" style="border:0;width:1280px;height:720px">' +
          '</iframe>',
  }));
  await page.goto(holder);
  await page.waitForFunction(gameShown, null, { timeout: kitchen.sceneTimeoutMs });
  return page;
}

const keptHolding = (page) => page.evaluate(() => window.kept.holding());

test('a reload lets go of the old page: pictures, rasters, sound, module and frames', async (t) => {
  const page = await openInFrame(t);
  await page.evaluate(() => {
    window.kept = document.getElementById('game').contentWindow.tinyKitchenTest;
  });
  const held = await keptHolding(page);
  assert.equal(held.released, false);
  assert.equal(held.module, true);
  assert.ok(held.decodedPictures > 0 && held.rasters > 0, JSON.stringify(held));
  assert.notEqual(await page.evaluate(() => window.kept.sound()), 'closed');

  await page.evaluate(() => document.getElementById('game').contentWindow.location.reload());
  await page.waitForFunction(gameShown, null, { timeout: kitchen.sceneTimeoutMs });
  assert.deepEqual(await keptHolding(page),
                   { released: true, module: false, decodedPictures: 0, rasters: 0 });
  assert.equal(await page.evaluate(() => window.kept.sound()), 'closed');
  // The old page's frames stopped when it was left, while the new page's go on.
  const framesLeft = await page.evaluate(() => window.kept.frames());
  await page.waitForFunction(
    () => document.getElementById('game').contentWindow.tinyKitchenTest.frames() > 30);
  assert.equal(await page.evaluate(() => window.kept.frames()), framesLeft);
  assert.deepEqual(page.errors, []);
});

test('a page the browser may keep for back and forward keeps everything and plays on', async (t) => {
  const page = await openInFrame(t);
  const game = await page.evaluateHandle(() => document.getElementById('game').contentWindow);
  await game.evaluate((w) => w.dispatchEvent(new w.PageTransitionEvent('pagehide', { persisted: true })));
  const framesThen = await game.evaluate((w) => w.tinyKitchenTest.frames());
  await game.evaluate((w) => w.dispatchEvent(new w.PageTransitionEvent('pageshow', { persisted: true })));
  await game.evaluate((w, then) => new Promise((resolve) => {
    const look = () => (w.tinyKitchenTest.frames() > then + 10 ? resolve() : w.requestAnimationFrame(look));
    look();
  }), framesThen);
  const held = await game.evaluate((w) => w.tinyKitchenTest.holding());
  assert.equal(held.released, false);
  assert.equal(held.module, true);
  assert.ok(held.decodedPictures > 0 && held.rasters > 0, JSON.stringify(held));
  assert.notEqual(await game.evaluate((w) => w.tinyKitchenTest.sound()), 'closed');
  assert.deepEqual(page.errors, []);
});
