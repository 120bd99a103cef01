// The page's saved progress where a browser shares it: two tabs of the game on one profile, of
// which only the first saves (the second plays on and says so), a reload that keeps the save, and
// a saved text the game cannot read unchanged, which is kept aside whole.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import * as kitchen from './kitchen.mjs';

const kKey = 'tiny-kitchen.prefs';
const savedText = (page) => page.evaluate((key) => localStorage.getItem(key), kKey);
const saved = async (page) => JSON.parse((await savedText(page)) ?? '{}');
const noticeShown = (page) =>
  page.evaluate(() => document.getElementById('saves-elsewhere')?.hidden === false);
const logged = async (page, text) => (await kitchen.hook(page, 'log')).some((line) => line.includes(text));
const kElsewhere = 'in use by another copy of the game';

// A tab of its own in the browser, on the game, at its first frame.
async function openTab(context, url) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(url);
  await kitchen.waitForFirstFrame(page);
  return page;
}

// Opens the in-game menu and flips one of its switches, once the buttons have fanned out.
async function flipSwitch(page, button) {
  const finger = await kitchen.fingerFor(page);
  await kitchen.tapObject(finger, 'SettingsButton');
  await page.waitForFunction((name) => window.tinyKitchenTest.locate(name) !== null, button, {
    timeout: kitchen.sceneTimeoutMs,
  });
  await page.waitForTimeout(1500);
  await kitchen.waitFrames(page, 60);
  await kitchen.tapObject(finger, button);
  await kitchen.waitFrames(page, 10);
}

describe('saves on one browser', () => {
  const held = kitchen.siteAndBrowser(kitchen.desktop);

  test('of two tabs only the first saves; the second plays on and says so', async () => {
    const first = await kitchen.openGame(held.browser.context, held.site.url);
    await kitchen.waitForScene(first, 'PrivacyConsent');
    await kitchen.tapObject(await kitchen.fingerFor(first), 'AcceptButton');
    await kitchen.waitForScene(first, '1MainMenu');

    const second = await openTab(held.browser.context, held.site.url);
    assert.equal(await noticeShown(second), true, 'the second tab tells the grown-up');
    // It reads what the first saved: past the consent screen by itself.
    await kitchen.waitForScene(second, '1MainMenu');
    await kitchen.screenshotPage(second, 'web-saves-elsewhere.png');
    assert.equal(await logged(second, kElsewhere), true);
    assert.equal(await noticeShown(first), false);
    assert.equal(await logged(first, kElsewhere), false);

    await flipSwitch(first, 'SoundButton');
    await flipSwitch(second, 'MusicButton');
    const kept = await saved(first);
    assert.equal(kept.sound_value, 1, 'the first tab saved its switch');
    assert.equal(kept.music_value ?? 0, 0, "the second tab's switch was not saved over it");
    assert.equal(kept.PrivacyPolicy, 1);

    await second.close();
    await first.close();
    const next = await openTab(held.browser.context, held.site.url);
    await kitchen.waitForScene(next, '1MainMenu');
    assert.equal(await noticeShown(next), false, 'a tab opened afterwards saves');
    assert.equal(await logged(next, kElsewhere), false);
    assert.deepEqual(await saved(next), kept);

    // A reload of the tab that saves goes on saving, though its old page lets go as it goes.
    await next.reload();
    await kitchen.waitForFirstFrame(next);
    assert.equal(await noticeShown(next), false, 'the reloaded tab saves');
    assert.equal(await logged(next, kElsewhere), false);
    for (const page of [first, second, next]) assert.deepEqual(page.errors, []);
  });

  // Half of a surrogate pair, alone, before a letter: carried to the game as it stood, it took the
  // letter with it and the key read as another, while the rest of the text was read as saved.
  test('a saved text with half a surrogate pair is kept aside whole and the game starts afresh', async () => {
    const context = await held.browser.reopen();
    const page = context.pages()[0] ?? (await context.newPage());
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    // Any page of the site's origin reaches its storage.
    await page.goto(new URL('manifest.webmanifest', held.site.url).href);
    const damaged = '{"PrivacyPolicy": 1, "sound_value": 1, "x\udbffy": 5}';
    await page.evaluate(([key, text]) => {
      localStorage.clear();
      localStorage.setItem(key, text);
    }, [kKey, damaged]);
    await page.goto(held.site.url);
    await kitchen.waitForFirstFrame(page);
    await kitchen.waitForScene(page, 'PrivacyConsent');
    const aside = await page.evaluate((key) => localStorage.getItem(`${key}.corrupt`), kKey);
    assert.equal(aside, damaged, 'kept aside exactly as it was');
    assert.equal(await logged(page, 'surrogate pair, alone, at character 41'), true);
    await kitchen.tapObject(await kitchen.fingerFor(page), 'AcceptButton');
    await kitchen.waitForScene(page, 'Splash');
    assert.deepEqual(await saved(page), { PrivacyPolicy: 1 }, 'saving goes on, from defaults');
    assert.deepEqual(page.errors, []);
  });
});
