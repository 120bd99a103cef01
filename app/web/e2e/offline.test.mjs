// Once loaded, the game starts again with no network at all: its service worker serves it.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import * as kitchen from './kitchen.mjs';

const held = kitchen.siteAndBrowser(kitchen.desktop);

test('starts offline after one visit', async () => {
  const page = await kitchen.openGame(held.browser.context, held.site.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {
    timeout: kitchen.sceneTimeoutMs,
  });
  // No server and no network: whatever the page loads now comes from the worker's cache.
  await kitchen.stopSite(held.site);
  held.site = null;
  await held.browser.context.setOffline(true);
  await page.reload();
  await kitchen.waitForFirstFrame(page);
  await kitchen.waitForScene(page, 'PrivacyConsent');
  assert.deepEqual(page.errors, []);
});
