// A child on a phone plays with a finger on the touchscreen from the consent screen to the dough;
// a press held a while still counts, and a second finger on the glass changes nothing for the first.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import * as kitchen from './kitchen.mjs';

const held = kitchen.siteAndBrowser(kitchen.phone);

test('phone, 844×390 landscape, touch: plays from the consent screen to the dough', async (t) => {
  const page = await kitchen.openGame(held.browser.context, held.site.url);
  const steps = await kitchen.playToDough(await kitchen.fingerFor(page, { touch: true }), 'web-844x390.png');
  t.diagnostic(`the shop: ${steps.join(', ')}`);
});

test('phone: a finger held on Play for half a second starts the game', async () => {
  // The consent of the first test holds: the game opens on the main menu.
  const page = await kitchen.openGame(held.browser.context, held.site.url);
  await kitchen.waitForScene(page, '1MainMenu');
  const finger = await kitchen.fingerFor(page, { touch: true });
  await finger.press(await kitchen.locate(page, 'PlayButton'));
  await kitchen.waitFrames(page, 30);
  await finger.release();
  await kitchen.waitForScene(page, 'ModeSelection');
});

test('phone: a second finger neither presses nor lets go of the first finger\'s button', async () => {
  // The consent of the first test holds: the game opens on the main menu.
  const page = await kitchen.openGame(held.browser.context, held.site.url);
  await kitchen.waitForScene(page, '1MainMenu');
  const play = await kitchen.locate(page, 'PlayButton');
  // The second finger lands, slides and lifts on the letterbox bar beside the game.
  const aside = { x: 8, y: 100 };
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, ...points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  await touch('touchStart', { ...play, id: 0 });
  await kitchen.waitFrames(page, 2);
  await touch('touchStart', { ...play, id: 0 }, { ...aside, id: 1 });
  await kitchen.waitFrames(page, 2);
  await touch('touchMove', { ...play, id: 0 }, { ...aside, y: 300, id: 1 });
  await kitchen.waitFrames(page, 2);
  await touch('touchEnd', { ...aside, y: 300, id: 1 });
  await kitchen.waitFrames(page, 2);
  assert.equal(await kitchen.scene(page), '1MainMenu', "the second finger's lift pressed Play");
  await touch('touchEnd');
  await kitchen.waitForScene(page, 'ModeSelection');
});
