// The first touch of a visit is heard. Under the autoplay policy of Chromium on the desktop,
// which lets a page make sound only after the user has pressed something in it, the page's sound
// waits for the first tap, and the click that very tap asks for is played: with the mouse, and
// with a finger, whose press alone does not count.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import * as kitchen from './kitchen.mjs';

// The clips of the pizza mode's click, of which each press plays one.
const kClicks = ['click', 'pop'];

let site;
let browser;
before(async () => {
  site = await kitchen.startSite();
  browser = await kitchen.chromium.launch({
    executablePath: kitchen.findChromium(),
    // Named, so that the test does not hang on this build's default.
    args: [...kitchen.chromiumArgs, '--autoplay-policy=document-user-activation-required'],
  });
});
after(async () => {
  await browser?.close();
  await kitchen.stopSite(site);
});

// Playwright's own evaluate and waits run in the page as if the user had pressed something,
// which would let the page's sound start with no touch at all. Until the tap, the page's hook
// is read through the devtools protocol without that.
async function quietly(page) {
  const cdp = await page.context().newCDPSession(page);
  const read = async (expression) => {
    const { result, exceptionDetails } = await cdp.send('Runtime.evaluate', { expression, returnByValue: true });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
    return result.value;
  };
  const until = async (what, expression) => {
    for (const deadline = Date.now() + kitchen.sceneTimeoutMs; Date.now() < deadline;) {
      if (await read(expression)) return;
      await page.waitForTimeout(100);
    }
    throw new Error(`timed out waiting for ${what}`);
  };
  return { read, until };
}

for (const { name, device, touch } of [
  { name: 'the mouse', device: kitchen.desktop, touch: false },
  { name: 'a finger', device: kitchen.phone, touch: true },
]) {
  test(`${name}: the tap that starts the sound is heard itself`, async () => {
    // A context of its own: a first visit, so the consent screen takes the first tap.
    const context = await browser.newContext(device);
    try {
      const page = context.pages()[0] ?? (await context.newPage());
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(site.url);
      const hook = await quietly(page);
      await hook.until('the consent screen', "window.tinyKitchenTest.scene() === 'PrivacyConsent'");
      // As a child would, after its opening fade.
      const frames = await hook.read('window.tinyKitchenTest.frames()');
      await page.waitForTimeout(2000);
      await hook.until('two seconds of frames', `window.tinyKitchenTest.frames() >= ${frames + 120}`);
      assert.equal(await hook.read('window.tinyKitchenTest.sound()'), 'suspended', 'the browser holds the sound back');
      assert.deepEqual(await hook.read('window.tinyKitchenTest.clips()'), [], 'nothing started before the tap');

      const accept = await hook.read("window.tinyKitchenTest.locate('AcceptButton')");
      assert.ok(accept, 'no accept button to tap');
      await (touch ? page.touchscreen.tap(accept.x, accept.y) : page.mouse.click(accept.x, accept.y));
      await page.waitForFunction(() => window.tinyKitchenTest.clips().some((clip) => !clip.loop), null, {
        timeout: 10_000,
        polling: 50,
      }).catch(() => assert.fail('the first tap was not heard: no clip was started'));
      const heard = (await kitchen.hook(page, 'clips')).filter((clip) => !clip.loop).map((clip) => clip.name);
      assert.ok(kClicks.includes(heard[0]), `the first clip heard is "${heard[0]}", not the tap's click`);
      assert.equal(await kitchen.hook(page, 'sound'), 'running');
      assert.deepEqual(errors, [], 'the page threw');
    } finally {
      await context.close();
    }
  });
}
