// The Android package's page, played on a phone profile at the shell's own origin: every request
// is answered by the shell's own code (its dex, translated to JVM classes, run by
// ShellAssetServer) from the assets unpacked from the package itself, and the page sees the
// shell's "TinyKitchenAndroid" object, here a stand-in that records what it is asked.

import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { once } from 'node:events';
import { after, before, describe, test } from 'node:test';
import * as kitchen from './kitchen.mjs';

const kOrigin = 'https://appassets.androidplatform.net';
const kWifiArgs = '["android.content.Intent","android.settings.WIFI_SETTINGS","startActivity"]';

function plainError(message) {
  const error = new Error(message);
  error.stack = message;
  return error;
}

// TK_ANDROID_BUILD, relative to the repository's root when not absolute: where tools/android.sh
// wrote the package and app/android/check_apk.sh the shell's JVM classes.
function androidBuild() {
  const dir = path.resolve(kitchen.repoRoot, process.env.TK_ANDROID_BUILD || 'build/android');
  for (const needed of ['tiny-kitchen.apk', 'jvm/shell.jar', 'jvm/check/ShellAssetServer.class']) {
    if (!existsSync(path.join(dir, needed))) {
      throw plainError(`no ${needed} in ${dir} (run tools/android.sh, then app/android/check_apk.sh)`);
    }
  }
  return dir;
}

async function startShellServer(build, assets) {
  const jvm = path.join(build, 'jvm');
  const classpath = ['check', 'stubs', 'shell.jar'].map((p) => path.join(jvm, p)).join(path.delimiter);
  const child = spawn('java', ['-cp', classpath, 'ShellAssetServer', assets], { stdio: ['ignore', 'pipe', 'inherit'] });
  const [line] = await once(child.stdout, 'data');
  const url = String(line).match(/^serving on (http:\/\/127\.0\.0\.1:\d+)\n$/)?.[1];
  if (!url) throw new Error(`ShellAssetServer said: ${line}`);
  return { child, url };
}

// What the shell gives the page before any of its scripts run: the bridge, here recording.
function standInBridge(wifiArgs) {
  const calls = [];
  Object.defineProperty(window, 'shellCalls', { value: calls });
  window.TinyKitchenAndroid = {
    openUrl: (url) => void calls.push(['openUrl', url]),
    keepScreenOn: (on) => void calls.push(['keepScreenOn', on]),
    quit: () => void calls.push(['quit']),
    // As the shell: true only for the one call it carries out.
    call: (className, method, args) => {
      calls.push(['call', className, method, args]);
      return className === 'android.app.Activity' && method === 'runOnUiThread' && args === wifiArgs;
    },
  };
}

// A context that reaches the shell's origin through the shell's code and nothing else.
async function asTheShell(context, server, { bridge = true } = {}) {
  await context.route('**/*', async (route) => {
    const url = new URL(route.request().url());
    if (url.origin !== kOrigin) return route.abort('addressunreachable');
    const answer = await fetch(`${server.url}${url.pathname}${url.search}`);
    await route.fulfill({
      status: answer.status,
      headers: Object.fromEntries(answer.headers),
      body: Buffer.from(await answer.arrayBuffer()),
    });
  });
  if (bridge) await context.addInitScript(standInBridge, kWifiArgs);
  return context;
}

const shellCalls = (page) => page.evaluate(() => window.shellCalls.slice());

describe('the Android package, phone 844×390, touch, at the shell\'s origin', () => {
  let assets;
  let server;
  let browser;
  before(async () => {
    const build = androidBuild();
    assets = mkdtempSync(path.join(os.tmpdir(), 'tk-apk-assets-'));
    const unzip = spawnSync('unzip', ['-q', path.join(build, 'tiny-kitchen.apk'), 'assets/*', '-d', assets]);
    assert.equal(unzip.status, 0, `unzip: ${unzip.stderr}`);
    server = await startShellServer(build, path.join(assets, 'assets'));
    browser = await kitchen.openBrowser(kitchen.phone);
    await asTheShell(browser.context, server);
  });
  after(async () => {
    await browser?.close();
    server?.child.kill();
    if (assets) rmSync(assets, { recursive: true, force: true });
  });

  test('the shell serves its assets: types by ending, / as the page, 404 for the rest', async () => {
    const page = browser.context.pages()[0] ?? (await browser.context.newPage());
    await page.goto(`${kOrigin}/icons/icon.svg`);
    const answers = await page.evaluate(async (paths) => {
      const out = {};
      for (const p of paths) {
        const r = await fetch(p);
        out[p] = `${r.status} ${r.headers.get('content-type')}`;
      }
      return out;
    }, ['/', '/index.html', '/support.js', '/main.js', '/tiny-kitchen.wasm', '/tiny-kitchen.pack',
      '/manifest.webmanifest', '/icons/icon.svg', '/icons/icon-192.png', '/missing.js', '/icons/',
      '/sw.js', '/icons/..%2f..%2fAndroidManifest.xml', '/..%5cclasses.dex']);
    assert.deepEqual(answers, {
      '/': '200 text/html; charset=utf-8',
      '/index.html': '200 text/html; charset=utf-8',
      '/support.js': '200 text/javascript; charset=utf-8',
      '/main.js': '200 text/javascript; charset=utf-8',
      '/tiny-kitchen.wasm': '200 application/wasm',
      '/tiny-kitchen.pack': '200 application/octet-stream',
      '/manifest.webmanifest': '200 application/manifest+json',
      '/icons/icon.svg': '200 image/svg+xml',
      '/icons/icon-192.png': '200 image/png',
      '/missing.js': '404 text/plain; charset=utf-8',
      '/icons/': '404 text/plain; charset=utf-8',
      '/sw.js': '404 text/plain; charset=utf-8',
      '/icons/..%2f..%2fAndroidManifest.xml': '404 text/plain; charset=utf-8',
      '/..%5cclasses.dex': '404 text/plain; charset=utf-8',
    });
  });

  test('plays from the consent screen into pizza mode, with no service worker', async (t) => {
    const page = await kitchen.openGame(browser.context, `${kOrigin}/`);
    const steps = await kitchen.playToDough(await kitchen.fingerFor(page, { touch: true }), 'apk-844x390.png');
    t.diagnostic(`the shop: ${steps.join(', ')}`);
    const workers = await page.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length);
    assert.equal(workers, 0, 'a service worker was registered inside the app');
    assert.deepEqual((await shellCalls(page)).filter(([what]) => what === 'keepScreenOn'), [['keepScreenOn', true]]);
  });

  test('a second start passes the consent by itself and plays into cake mode', async () => {
    const page = await kitchen.openGame(await asTheShell(await browser.reopen(), server), `${kOrigin}/`);
    await kitchen.waitForScene(page, '1MainMenu');
    const finger = await kitchen.fingerFor(page, { touch: true });
    await kitchen.tapToScene(finger, 'PlayButton', 'ModeSelection');
    await kitchen.tapToScene(finger, 'CakeButton', 'Order');
    await kitchen.waitForScene(page, 'CakeSelectionUnicorn', 4 * kitchen.sceneTimeoutMs);
    await kitchen.tapToScene(finger, 'CakeButton0', 'CakeMixing');
    const seen = await kitchen.events(page);
    assert.ok(kitchen.inOrder(seen, ['MainMenu', 'ModeSelection', 'CakeSelect', 'UnicornOrderStart',
      'UnicornCakeSelection', 'UnicornIngredientsMixing']), `events seen: ${seen.join(', ')}`);
    assert.ok(!seen.includes('PizzaSelection'));
    assert.deepEqual(page.errors, []);
  });

  test('the shell reaches the game: Back, pause and resume, the Wi-Fi settings, and quit', async () => {
    // No internet from the start, so no ad is ready and the video button offers the Wi-Fi
    // settings instead, which only the shell opens.
    const context = await asTheShell(await browser.reopen(), server);
    await context.addInitScript(() => Object.defineProperty(Navigator.prototype, 'onLine', { get: () => false }));
    const page = await kitchen.openGame(context, `${kOrigin}/`);
    await kitchen.waitForScene(page, '1MainMenu');
    const finger = await kitchen.fingerFor(page, { touch: true });
    await kitchen.tapToScene(finger, 'PlayButton', 'ModeSelection');
    await kitchen.tapToScene(finger, 'PizzaButton', '2PizzaSelection');
    assert.equal(await kitchen.hook(page, 'sound'), 'running', 'the first touch starts the sound');
    await page.evaluate(() => window.tinyKitchenShell.pause());
    assert.equal(await kitchen.hook(page, 'sound'), 'suspended');
    await page.evaluate(() => window.tinyKitchenShell.resume());
    await page.waitForFunction(() => window.tinyKitchenTest.sound() === 'running');

    // Both the video and the Wi-Fi settings wait for a grown-up's answer at the parents' gate.
    await kitchen.tapObject(finger, 'WatchVideoButton');
    await kitchen.answerGate(finger);
    await page.waitForFunction(() => window.tinyKitchenTest.locate('RetryInternetButton') !== null);
    await kitchen.tapObject(finger, 'RetryInternetButton');
    await kitchen.answerGate(finger);
    await page.waitForFunction(() => window.shellCalls.some(([what]) => what === 'call'));
    const calls = (await shellCalls(page)).filter(([what]) => what === 'call');
    assert.deepEqual(calls, [['call', 'android.app.Activity', 'runOnUiThread', kWifiArgs]]);
    assert.ok((await kitchen.hook(page, 'log')).some((l) => l.includes('carried out by the app')));

    await page.evaluate(() => window.tinyKitchenShell.back());
    const yes = 'MenuCanvas/MenuDialogues/MenuExitDialogue/Yes';
    await page.waitForFunction((yes) => window.tinyKitchenTest.locate(yes) !== null, yes);
    assert.equal(await kitchen.scene(page), '2PizzaSelection', 'Back stays in the game');
    await kitchen.waitFrames(page, 90); // the question pops in
    await kitchen.tapObject(finger, yes);
    await page.waitForFunction(() => window.shellCalls.some(([what]) => what === 'quit'));
    assert.deepEqual(page.errors, []);
  });

  test('a WebView without WebAssembly tail calls says so, for the grown-up', async () => {
    const old = await kitchen.chromium.launch({ executablePath: kitchen.findChromium(), args: kitchen.chromiumArgs });
    try {
      for (const [bridge, words, name] of [[true, /Android System WebView/, 'apk-update-webview.png'],
        [false, /newer browser/, 'web-update-browser.png']]) {
        const context = await asTheShell(await old.newContext(kitchen.phone), server, { bridge });
        // The feature hidden: any module with a tail call is refused, as an older engine does.
        await context.addInitScript(() => {
          const validate = WebAssembly.validate;
          WebAssembly.validate = (bytes) => !new Uint8Array(bytes.buffer ?? bytes).includes(0x12) && validate(bytes);
        });
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(e.message));
        await page.goto(`${kOrigin}/`);
        const update = page.locator('#update');
        await update.waitFor({ state: 'visible' });
        assert.match(await update.innerText(), words);
        assert.equal(await page.locator('#loading').isVisible(), false, 'no loading bar that never fills');
        await kitchen.screenshotPage(page, name);
        if (bridge) {
          await page.evaluate(() => window.tinyKitchenShell.back());
          assert.deepEqual(await shellCalls(page), [['quit']], 'Back leaves an app that cannot play');
        }
        assert.deepEqual(errors, []);
        await context.close();
      }
    } finally {
      await old.close();
    }
  });
});
