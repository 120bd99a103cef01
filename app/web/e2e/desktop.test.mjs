// A child at a computer plays with the mouse from the consent screen to the dough; the next
// day the game remembers the grown-up's consent.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import * as kitchen from './kitchen.mjs';

describe('desktop, 1280×720, mouse', () => {
  const held = kitchen.siteAndBrowser(kitchen.desktop);

  test('plays from the consent screen through the first shop visit to the dough', async (t) => {
    const page = await kitchen.openGame(held.browser.context, held.site.url);
    const steps = await kitchen.playToDough(await kitchen.fingerFor(page), 'web-1280x720.png');
    t.diagnostic(`the shop: ${steps.join(', ')}`);
  });

  test('a second visit in the same profile goes past the consent screen by itself', async () => {
    const page = await kitchen.openGame(await held.browser.reopen(), held.site.url);
    await kitchen.waitForScene(page, '1MainMenu');
    assert.ok((await kitchen.events(page)).includes('MainMenu'));
    // A child may look at the menu a good while before tapping Play; it still answers.
    await page.waitForTimeout(5000);
    await kitchen.waitFrames(page, 300);
    await kitchen.tapToScene(await kitchen.fingerFor(page), 'PlayButton', 'ModeSelection');
    assert.deepEqual(page.errors, []);
  });
});
