// The page's start: fetch the game module and its asset pack (showing how far it has got),
// decode the pictures, sound and font, then run the game once per animation frame. The same page
// plays in a browser and inside the Android app (support.js tells which, and whether this
// browser can run the game at all).
import createTinyKitchen from './tiny-kitchen.js';
import { GameCanvas } from './canvas.js';
import { Holdings } from './holdings.js';
import { listenForInput } from './input.js';
import { exposeTestHook } from './hook.js';
import { fetchCounting, unpack } from './pack.js';
import { PictureShelf } from './pictures.js';
import { GameSound } from './sound.js';
import { storage } from './storage.js';

const kFontFamily = 'TinyKitchenFont';
// The Web Lock that the tab which saves the progress holds (storage.js).
const kSaveLock = 'tiny-kitchen.prefs';
// How long the notice that another tab saves stays before it fades.
const kNoticeMs = 30_000;
const host = window.tinyKitchenPage ?? { inApp: false, android: null, canRun: true, on: () => {} };
const loading = document.getElementById('loading');
const bar = document.getElementById('loading-bar');
const canvas = document.getElementById('game');
const state = { frames: 0, firstFrameMs: null, events: [], log: [] };
// Set once the module runs, emptied again when the page is left.
const live = { game: null, sound: null, pictures: null, canvas: null };

// The test hook reads the latest lines and events; a long visit keeps only the last of them, so
// the page does not grow with every round played.
const kKeptLines = 1000;
function keep(list, item) {
  list.push(item);
  if (list.length > kKeptLines) list.splice(0, list.length - kKeptLines);
}

function log(level, line) {
  keep(state.log, `${level}: ${line}`);
  (level === 'error' ? console.error : console.info)(`${level}: ${line}`);
}

// What this visit lets go of when the page is left (holdings.js).
const holdings = new Holdings(log);

function showProgress(share) {
  bar.style.transform = `scaleX(${Math.min(Math.max(share, 0), 1)})`;
}

function showFailure(reason) {
  log('error', `the game cannot start: ${reason}`);
  loading.classList.add('failed');
  document.getElementById('loading-message').textContent = host.inApp
    ? 'The kitchen could not open. Please close Tiny Kitchen and open it again.'
    : 'The kitchen could not open. Please reload the page to try again.';
}

// In the app the package itself is the offline copy, and a service worker has nothing to keep.
function registerServiceWorker() {
  if (host.inApp || !('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch((e) => {
    log('error', `no offline copy: the service worker was refused (${e.message || e})`);
  });
}

async function loadFont(files) {
  const bytes = files.get('fonts/game-font.woff2');
  if (!bytes) return 'sans-serif';
  try {
    const face = new FontFace(kFontFamily, bytes);
    document.fonts.add(await face.load());
    return kFontFamily;
  } catch (e) {
    log('error', `the game's font cannot be loaded (${e.message || e}); using the browser's own`);
    return 'sans-serif';
  }
}

function soundClips(files) {
  const clips = new Map();
  for (const [name, bytes] of files) {
    const match = /^sounds\/(.+)\.mp3$/.exec(name);
    if (match) clips.set(match[1], bytes.slice().buffer);
  }
  return clips;
}

function text(files, name) {
  const bytes = files.get(name);
  return bytes ? new TextDecoder().decode(bytes) : '';
}

// The module's exports, with strings in and out.
function gameOf(module) {
  const withString = (s, use) => {
    const size = module.lengthBytesUTF8(s) + 1;
    const at = module._malloc(size);
    module.stringToUTF8(s, at, size);
    try {
      return use(at);
    } finally {
      module._free(at);
    }
  };
  const point = module._malloc(8);
  const cssSize = () => canvas.getBoundingClientRect();
  return {
    start: (pictures, sounds) =>
      withString(pictures, (p) => withString(sounds, (s) => module._tk_start(p, s))) === 1,
    frame: (seconds, width, height) => module._tk_frame(seconds, width, height),
    pointer: (kind, x, y, width, height) => module._tk_pointer(kind, x, y, width, height),
    back: () => module._tk_back(),
    scene: () => module.UTF8ToString(module._tk_scene()),
    text: (path) => withString(path, (p) => module.UTF8ToString(module._tk_text(p))),
    locate: (path) => {
      const box = cssSize();
      const found = withString(path, (p) => module._tk_locate(p, box.width, box.height, point));
      if (!found) return null;
      const at = module.HEAPF32.subarray(point >> 2, (point >> 2) + 2);
      return { x: box.left + at[0], y: box.top + at[1] };
    },
  };
}

// Inside the Android app, its shell: pages open in the device's browser, the window's own flag
// keeps the screen on, a quit finishes the app, and the calls of Android classes the shell knows
// by name are carried out (0: no Android side, 1: carried out, 2: refused).
function appWindow(android) {
  return {
    openUrl: (url) => android.openUrl(url),
    online: () => navigator.onLine !== false,
    keepAwake: (awake) => android.keepScreenOn(awake),
    quit: () => android.quit(),
    callAndroid: (className, method, args) => (android.call(className, method, args) === true ? 1 : 2),
  };
}

// A page cannot close its tab, and has no Android side: both are only remembered by the game.
function browserWindow() {
  let lock = null;
  let wanted = false;
  const ask = () => {
    if (!wanted || lock || !navigator.wakeLock || document.hidden) return;
    navigator.wakeLock.request('screen').then((l) => {
      lock = l;
      lock.addEventListener('release', () => (lock = null));
    }).catch(() => {});
  };
  document.addEventListener('visibilitychange', ask, { signal: holdings.signal });
  holdings.keep({ name: 'wake lock', release: () => lock?.release().catch(() => {}) });
  return {
    openUrl: (url) => window.open(url, '_blank', 'noopener'),
    online: () => navigator.onLine !== false,
    keepAwake: (awake) => {
      wanted = awake;
      if (awake) ask();
      else if (lock) lock.release();
    },
    quit: () => {},
    callAndroid: () => 0,
  };
}

// Another tab saves the progress. The game says so in its log; the grown-up reads it over the
// game, which plays on under it, each time the tab is shown, until it fades out of the way.
function tellSavesElsewhere() {
  const notice = document.getElementById('saves-elsewhere');
  let timer = null;
  const show = () => {
    notice.hidden = false;
    notice.classList.remove('faded');
    clearTimeout(timer);
    timer = setTimeout(() => notice.classList.add('faded'), kNoticeMs);
  };
  document.addEventListener('visibilitychange', () => document.hidden || show(),
                            { signal: holdings.signal });
  holdings.keep({ name: 'notice', release: () => clearTimeout(timer) });
  show();
}

// The game runs once per animation frame. Until a frame has drawn every picture it shows, the
// loading screen stays up and the game's clock stands still, so nothing is missed.
function run(game, gameCanvas, sound) {
  let last = null;
  let shown = false;
  let next = 0;
  const tick = (now) => {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    game.frame(last === null || !shown ? 0 : (now - last) / 1000, width, height);
    last = now;
    if (!shown && gameCanvas.takeWaiting() === 0) {
      shown = true;
      state.firstFrameMs = performance.now();
      showProgress(1);
      loading.classList.add('done');
      gameCanvas.pictures.warmUp();
    }
    if (shown) state.frames++;
    next = requestAnimationFrame(tick);
  };
  holdings.keep({ name: 'frames', release: () => cancelAnimationFrame(next) });
  document.addEventListener('visibilitychange', () => sound.suspend(document.hidden),
                            { signal: holdings.signal });
  // The app's shell says so too when it goes to the background and comes back.
  host.on('pause', () => sound.suspend(true));
  host.on('resume', () => sound.suspend(false));
  next = requestAnimationFrame(tick);
}

// Left for good (a reload, another address, the tab closed), the page lets go of all it holds.
// A page that may be kept whole for the browser's back and forward (persisted) keeps it all, so
// it comes back as it was left; the browser frees such a page itself when it evicts it. Should
// one come back after all with nothing (not the way browsers do it), it starts afresh.
function releaseWhenLeft() {
  window.addEventListener('pagehide', (event) => {
    if (!event.persisted) holdings.release();
  });
  window.addEventListener('pageshow', (event) => {
    if (event.persisted && holdings.released) location.reload();
  });
}

// The module (its instance and its memory) goes with the page's last reference to it: a page
// cannot free it sooner, only stop reaching it.
function holdModule(module) {
  holdings.keep({
    name: 'module',
    release: () => {
      module.page = null;
      live.game = null;
    },
  });
}

async function boot() {
  exposeTestHook(state, live, holdings);
  releaseWhenLeft();
  // support.js has said why, in words for a grown-up.
  if (!host.canRun) return;
  registerServiceWorker();
  // Settled while the game downloads: the game must know before it starts whether it saves.
  const claim = storage.claim(kSaveLock);
  const total = Number(loading.dataset.bytes) || 1;
  let received = 0;
  const counted = (n) => showProgress(((received += n) / total) * 0.9);
  const [wasm, packBytes] = await Promise.all([
    fetchCounting('tiny-kitchen.wasm', counted),
    fetchCounting('tiny-kitchen.pack', counted),
  ]);
  const files = unpack(packBytes);
  const pictures = holdings.keep(new PictureShelf(files, log));
  const sound = holdings.keep(new GameSound(soundClips(files), log));
  sound.prepare();
  // The module compiles while the font loads; it calls the page only once the game starts.
  live.sound = sound;
  live.pictures = pictures;
  const shell = host.inApp ? appWindow(host.android) : browserWindow();
  // Simulated ads are for developers and tests; no ad network stands behind this page, and
  // the Android app never shows them.
  const simulatedAds = !host.inApp && new URLSearchParams(location.search).get('ads') === 'simulated';
  const page = { sound, storage, window: shell, simulatedAds, log, event: (name) => {
    keep(state.events, name);
    console.info(`event: ${name}`);
  } };
  const [module, fontFamily] = await Promise.all([
    createTinyKitchen({ wasmBinary: wasm.buffer, page }),
    loadFont(files),
  ]);
  showProgress(0.95);
  page.canvas = holdings.keep(new GameCanvas(canvas, pictures, fontFamily, log));
  live.canvas = page.canvas;
  const game = gameOf(module);
  live.game = game;
  holdModule(module);
  const saves = (await claim).state;
  // Left while it loaded: there is nothing to start.
  if (holdings.released) return;
  if (saves === 'elsewhere') tellSavesElsewhere();
  if (!game.start(text(files, 'pictures/manifest.txt'), text(files, 'sounds/manifest.txt')))
    throw new Error('the game module refused to start (see the lines above)');
  listenForInput(canvas, game, () => sound.unlock(),
                 { browserBack: !host.inApp, signal: holdings.signal });
  host.on('back', () => live.game?.back());
  run(game, page.canvas, sound);
}

// A page that cannot start lets go of what it had made as a left one does.
boot().catch((e) => {
  showFailure(e && e.message ? e.message : String(e));
  holdings.release();
});
