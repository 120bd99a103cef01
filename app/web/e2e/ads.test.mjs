// No ad network stands behind the page: a family's visit finds no ad, and only a developer's
// `?ads=simulated` brings the simulated ones. The ads start on the first screen, so the first
// loads' answers are in the log before anyone touches anything.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import * as kitchen from './kitchen.mjs';

const held = kitchen.siteAndBrowser(kitchen.desktop);

async function waitForLogLine(page, text) {
  await page.waitForFunction((text) => window.tinyKitchenTest.log().some((line) => line.includes(text)), text,
    { timeout: kitchen.sceneTimeoutMs, polling: 100 });
  return kitchen.hook(page, 'log');
}

const cases = [
  ['a family\'s visit: every load finds no inventory', '', 'info: ads: none;',
    'Rewarded ad failed to load an ad with error : No fill'],
  ['a developer\'s ?ads=simulated: the simulated ads load', '?ads=simulated',
    'info: ads: simulated', 'Rewarded ad loaded with response : simulated'],
  ['any other value is a family\'s visit', '?ads=real', 'info: ads: none;',
    'Rewarded ad failed to load an ad with error : No fill'],
];

for (const [name, query, said, answer] of cases) {
  test(name, async () => {
    const page = await kitchen.openGame(held.browser.context, `${held.site.url}/${query}`);
    const log = await waitForLogLine(page, answer);
    assert.ok(log.some((line) => line.startsWith(said)), `the page says which ads it has:\n${log.join('\n')}`);
    assert.ok(!log.some((line) => line.includes('the ad card is shown')));
    assert.deepEqual(page.errors, []);
  });
}
