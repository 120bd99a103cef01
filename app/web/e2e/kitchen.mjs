// What the page's tests share: the site and its server, Debian's Chromium with a profile of its
// own, the page's test hook, and a finger (the mouse, or a touchscreen) that plays the game by
// the names of its objects, as the simulator's autoplay does.

import assert from 'node:assert/strict';
import { accessSync, constants, existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from '../tools/serve.mjs';

export { chromium };

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

// The machine is slow and shared: a scene change can take many seconds there.
export const sceneTimeoutMs = 60_000;

// An error that reads as its one line, not a stack: for what the person running the tests must do.
function plainError(message) {
  const error = new Error(message);
  error.stack = message;
  return error;
}

// TK_WEB_SITE, relative to the repository's root when not absolute; the web build's output by default.
export function siteDir() {
  return path.resolve(repoRoot, process.env.TK_WEB_SITE || 'build/web/site');
}

export async function startSite() {
  const root = siteDir();
  if (!existsSync(path.join(root, 'index.html'))) {
    throw plainError(`no web page at ${root} ` +
                     '(build it: cmake --preset web && cmake --build --preset web, or set TK_WEB_SITE)');
  }
  return startServer({ root, port: 0, host: '127.0.0.1' });
}

export function stopSite(site) {
  site?.server.closeAllConnections();
  return new Promise((resolve) => (site ? site.server.close(() => resolve()) : resolve()));
}

// TK_CHROMIUM, or the first chromium on PATH.
export function findChromium() {
  const candidates = process.env.TK_CHROMIUM
    ? [process.env.TK_CHROMIUM]
    : (process.env.PATH ?? '').split(path.delimiter).filter(Boolean).map((dir) => path.join(dir, 'chromium'));
  for (const candidate of candidates) {
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {}
  }
  throw plainError(
    process.env.TK_CHROMIUM
      ? `TK_CHROMIUM=${process.env.TK_CHROMIUM} is not an executable`
      : "no chromium on PATH (install Debian's chromium: tools/install-deps.sh, or set TK_CHROMIUM)",
  );
}

// Keeps Chromium off the network it would reach for by itself; this machine reaches none.
export const chromiumArgs = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export const desktop = { viewport: { width: 1280, height: 720 } };
export const phone = {
  viewport: { width: 844, height: 390 },
  isMobile: true,
  hasTouch: true,
  deviceScaleFactor: 3,
};

// A browser with a profile of its own; `reopen()` starts it again on the same profile, as a
// player coming back the next day would.
export async function openBrowser(device) {
  const executablePath = findChromium();
  const userDataDir = await mkdtemp(path.join(os.tmpdir(), 'tk-e2e-profile-'));
  const launch = () =>
    chromium.launchPersistentContext(userDataDir, { executablePath, args: chromiumArgs, ...device });
  const browser = { context: await launch(), userDataDir };
  browser.reopen = async () => {
    await browser.context.close();
    browser.context = await launch();
    return browser.context;
  };
  browser.close = async () => {
    await browser.context.close();
    await rm(userDataDir, { recursive: true, force: true });
  };
  return browser;
}

// A site and one browser on it for the tests of a file (or of a describe block, called inside
// it): started before the first test, closed after the last. `site` and `browser` are the
// holder's once the first test runs; a test that stops the site itself sets `site` to null.
export function siteAndBrowser(device) {
  const held = { site: null, browser: null };
  before(async () => {
    held.site = await startSite();
    held.browser = await openBrowser(device);
  });
  after(async () => {
    await held.browser?.close();
    await stopSite(held.site);
  });
  return held;
}

// Opens the game and waits for its first frame; uncaught page errors are gathered in `errors`.
export async function openGame(context, url) {
  const page = context.pages()[0] ?? (await context.newPage());
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(url);
  await waitForFirstFrame(page);
  return page;
}

export function waitForFirstFrame(page) {
  return page.waitForFunction(() => window.tinyKitchenTest?.frames() > 0, null, { timeout: sceneTimeoutMs });
}

export const hook = (page, name, ...args) =>
  page.evaluate(([name, args]) => window.tinyKitchenTest[name](...args), [name, args]);

export const scene = (page) => hook(page, 'scene');
export const events = (page) => hook(page, 'events');

// What the page has logged, for the message of a failed wait.
async function story(page) {
  const [name, log] = await Promise.all([scene(page), hook(page, 'log')]).catch(() => ['?', []]);
  const lines = log.length ? `last log lines:\n  ${log.slice(-12).join('\n  ')}` : 'nothing logged';
  return `scene "${name}"; ${lines}`;
}

async function waitOrTell(page, what, predicate, arg, timeout = sceneTimeoutMs) {
  try {
    await page.waitForFunction(predicate, arg, { timeout, polling: 100 });
  } catch (error) {
    if (error.name !== 'TimeoutError') throw error;
    throw new Error(`timed out waiting for ${what}: ${await story(page)}`);
  }
}

// A child looks at a new screen before touching it: until its opening fade has cleared (1.5 s
// of game time; the autoplay waits 2 s). Counted in frames too, so a slow machine drawing few
// frames still gives the game its time.
const firstLook = { ms: 2000, frames: 120 };

export async function waitForScene(page, name, timeout = sceneTimeoutMs) {
  await waitOrTell(page, `scene "${name}"`, (name) => window.tinyKitchenTest.scene() === name, name, timeout);
  const frames = await hook(page, 'frames');
  await page.waitForTimeout(firstLook.ms);
  await page.waitForFunction((until) => window.tinyKitchenTest.frames() >= until, frames + firstLook.frames, {
    timeout: sceneTimeoutMs,
  });
}

export function waitForEvent(page, name) {
  return waitOrTell(page, `event "${name}"`, (name) => window.tinyKitchenTest.events().includes(name), name);
}

// Waits for the game to draw `count` more frames.
export async function waitFrames(page, count) {
  const frames = await hook(page, 'frames');
  await page.waitForFunction((until) => window.tinyKitchenTest.frames() >= until, frames + count, {
    timeout: sceneTimeoutMs,
  });
}

// The object's point on the viewport, or null when no such object is active.
export const locate = (page, objectPath) => hook(page, 'locate', objectPath);

async function pointOf(page, objectPath) {
  const point = await locate(page, objectPath);
  if (!point) throw new Error(`no active object "${objectPath}" to touch: ${await story(page)}`);
  return point;
}

// One finger on the game, through the mouse or through touches.
export async function fingerFor(page, { touch = false } = {}) {
  if (!touch) {
    return {
      page,
      tap: ({ x, y }) => page.mouse.click(x, y),
      press: async ({ x, y }) => (await page.mouse.move(x, y), page.mouse.down()),
      moveTo: ({ x, y }) => page.mouse.move(x, y),
      release: () => page.mouse.up(),
    };
  }
  const cdp = await page.context().newCDPSession(page);
  const touchEvent = (type, point) =>
    cdp.send('Input.dispatchTouchEvent', { type, touchPoints: point ? [{ x: point.x, y: point.y }] : [] });
  return {
    page,
    tap: ({ x, y }) => page.touchscreen.tap(x, y),
    press: (point) => touchEvent('touchStart', point),
    moveTo: (point) => touchEvent('touchMove', point),
    release: () => touchEvent('touchEnd'),
  };
}

export async function tapObject(finger, objectPath) {
  await finger.tap(await pointOf(finger.page, objectPath));
}

// Answers the parents' gate as a grown-up does: reads its question off the screen ("What is seven
// times three?"), works it out and taps the answer's digits, then OK.
export async function answerGate(finger) {
  const page = finger.page;
  await page.waitForFunction(() => window.tinyKitchenTest.text('ParentsGateQuestion') !== '');
  const question = await page.evaluate(() => window.tinyKitchenTest.text('ParentsGateQuestion'));
  const answer = workOut(question);
  assert.ok(answer !== null, `a question a grown-up can answer: "${question}"`);
  await waitFrames(page, 30); // the card pops in
  for (const digit of String(answer)) await tapObject(finger, `ParentsGateKey${digit}`);
  await tapObject(finger, 'ParentsGateOkKey');
}

const kUnits = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten',
  'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
const kTens = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];

// "What is A plus B?" or "What is A times B?", the numbers in words; null for anything else.
function workOut(question) {
  const words = question.toLowerCase().split(/[^a-z]+/).filter(Boolean);
  if (words[0] !== 'what' || words[1] !== 'is') return null;
  let at = 2;
  const number = () => {
    const unit = kUnits.indexOf(words[at]);
    if (unit >= 0) return (++at, unit);
    const tens = kTens.indexOf(words[at]);
    if (tens < 2) return null;
    ++at;
    const ones = kUnits.indexOf(words[at]);
    if (ones >= 1 && ones <= 9) return (++at, tens * 10 + ones);
    return tens * 10;
  };
  const first = number();
  const op = words[at++];
  const second = number();
  if (first === null || second === null || at !== words.length) return null;
  if (op === 'plus') return first + second;
  if (op === 'times') return first * second;
  return null;
}

// Presses at `from`, slides to `to` a frame at a time over about `frames` frames, rests there
// a few frames (so that the game's contacts notice what is over what) and lets go.
export async function dragBetween(finger, from, to, { frames = 36, restFrames = 6 } = {}) {
  await finger.press(from);
  await waitFrames(finger.page, 1);
  for (let i = 1; i <= frames; ++i) {
    const t = i / frames;
    await finger.moveTo({ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t });
    await waitFrames(finger.page, 1);
  }
  await waitFrames(finger.page, restFrames);
  await finger.release();
  await waitFrames(finger.page, 1);
}

export async function dragObject(finger, fromPath, toPath, options) {
  const [from, to] = [await pointOf(finger.page, fromPath), await pointOf(finger.page, toPath)];
  await dragBetween(finger, from, to, options);
}

// Taps the object and waits for the scene it leads to.
export async function tapToScene(finger, objectPath, next) {
  await tapObject(finger, objectPath);
  await waitForScene(finger.page, next);
}

// The grocery shop on a first visit, as the autoplay plays it: the hint hands lead, one at a
// time: swipe the shelf as the scroll hand slides, carry the cheese into the cart, tap the
// checkout the pay hand points at.
export async function playFirstShopVisit(finger) {
  const page = finger.page;
  const shown = () =>
    page.evaluate(() => {
      const names = ['LoadingScreen', 'InputBlocker', 'PayHint', 'CheeseHint', 'ScrollHint'];
      return Object.fromEntries(names.map((name) => [name, window.tinyKitchenTest.locate(name) !== null]));
    });
  const steps = [];
  const deadline = Date.now() + 4 * sceneTimeoutMs;
  while (steps.length < 12 && Date.now() < deadline) {
    const now = await shown();
    if (now.LoadingScreen || now.InputBlocker) {
      await page.waitForTimeout(250);
    } else if (now.PayHint) {
      steps.push('checkout');
      await tapObject(finger, 'CheckoutCounter');
      return steps;
    } else if (now.CheeseHint) {
      steps.push('cheese');
      await dragObject(finger, 'Canvas/Shelf/ShelfContent/Cheese', 'Cart');
    } else if (now.ScrollHint) {
      steps.push('swipe');
      await dragObject(finger, 'ScrollHintFrom', 'ScrollHintTo', { frames: 30, restFrames: 0 });
    } else {
      await page.waitForTimeout(250);
      continue;
    }
    // The shelf rolls on after a swipe, and a hand takes a moment to move to its next place.
    await page.waitForTimeout(1500);
  }
  const taken = steps.join(', ') || 'no step';
  throw new Error(`the shop's hands led nowhere after ${taken}: ${await story(page)}`);
}

// What the way from the consent screen to the dough logs, in this order.
export const eventsToDough = [
  'MainMenu',
  'ModeSelection',
  'PizzaSelect',
  'PizzaSelection',
  'LevelStart0',
  'PizzaSelectionEnd',
  'ShoppingScene_Start',
  'ShoppingScene_End',
  'DoughMaking',
];

// The ads' own lines, at error level as they were made, when a load finds nothing: on the page a
// family opens there is no ad network, so every load answers "No fill" (docs/ads.md).
const noAdLine = /^error: (Interstitial|Rewarded|Rewarded interstitial) ad failed to load an ad with error : (No fill: .*)?$/;

// A first visit from the consent screen to "5DoughMaking", every screen answering the finger;
// the shop, as its first hint hand shows, is kept as `screenshotName`. Returns the shop's steps.
export async function playToDough(finger, screenshotName) {
  const page = finger.page;
  await waitForScene(page, 'PrivacyConsent');
  const colours = await canvasColours(page);
  assert.ok(colours > 50, `the consent screen shows only ${colours} colours`);

  await tapObject(finger, 'AcceptButton');
  await waitForScene(page, 'Splash');
  await waitForScene(page, '1MainMenu');
  await tapToScene(finger, 'PlayButton', 'ModeSelection');
  await tapToScene(finger, 'PizzaButton', '2PizzaSelection');
  // The first pizza is the card on show; the autoplay's carousel player taps it so.
  await tapToScene(finger, 'PizzaCard0', '3GroceryShop');
  const scrollHandShown = () => window.tinyKitchenTest.locate('ScrollHint') !== null;
  await waitOrTell(page, "the shop's scroll hand", scrollHandShown);
  await screenshotGame(page, screenshotName);
  const steps = await playFirstShopVisit(finger);
  assert.deepEqual(steps.slice(-2), ['cheese', 'checkout']);
  await waitForScene(page, '5DoughMaking');

  const seen = await events(page);
  assert.ok(inOrder(seen, eventsToDough), `events seen: ${seen.join(', ')}`);
  const errors = (await hook(page, 'log')).filter((line) => line.startsWith('error:') && !noAdLine.test(line));
  assert.deepEqual(errors, [], 'the game logged errors on the way');
  assert.deepEqual(page.errors, [], 'the page threw');
  return steps;
}

// Whether `expected` appear in `seen` in this order (others may come between).
export function inOrder(seen, expected) {
  let at = 0;
  for (const name of seen) if (name === expected[at]) ++at;
  return at === expected.length;
}

// The number of distinct colours the game has drawn on its canvas (read back from the canvas
// itself, so that nothing laid over it counts).
export function canvasColours(page) {
  return page.evaluate(() => {
    const game = document.getElementById('game');
    const copy = document.createElement('canvas');
    copy.width = game.width;
    copy.height = game.height;
    const context = copy.getContext('2d');
    context.drawImage(game, 0, 0);
    const pixels = context.getImageData(0, 0, copy.width, copy.height).data;
    return new Set(new Uint32Array(pixels.buffer)).size;
  });
}

// Screenshots are written as `name` into TK_WEB_SCREENSHOTS (relative to the repository's root)
// when set, or into a temporary folder otherwise.
function keepScreenshot(name, png) {
  const wanted = process.env.TK_WEB_SCREENSHOTS || path.join(os.tmpdir(), 'tk-web-screenshots');
  const dir = path.resolve(repoRoot, wanted);
  mkdirSync(dir, { recursive: true });
  writeFileSync(path.join(dir, name), png);
  return png;
}

// The game's canvas alone.
export async function screenshotGame(page, name) {
  return keepScreenshot(name, await page.locator('#game').screenshot());
}

// The whole page, with whatever covers the game.
export async function screenshotPage(page, name) {
  return keepScreenshot(name, await page.screenshot());
}
