// The browser's local storage, for the game's saved preferences: written at once, and every
// failure (storage full, switched off, a private window) told rather than thrown.
//
// Every tab of the page on one browser shares that storage, and each would save its own copy of
// the progress over the others'. So one tab owns the save, as one copy of the desktop game owns
// its folder: the first to claim a Web Lock of the page's, held until the tab goes. A tab that
// finds it held plays on without saving. A tab that lets go (a reload, a closed tab) is waited
// for a moment, so that a reload, whose old page may still be going, gets the save back.

// How long a tab waits for the save to come free before it plays without saving.
export const kClaimWaitMs = 2000;

// The index of the first UTF-16 code unit that is half of a pair without its other half, or -1.
// Such a text cannot be carried as UTF-8 unchanged: the game's module would read another text.
export function loneSurrogateAt(text) {
  for (let i = 0; i < text.length; ++i) {
    const unit = text.charCodeAt(i);
    if (unit < 0xd800 || unit > 0xdfff) continue;
    const next = i + 1 < text.length ? text.charCodeAt(i + 1) : 0;
    if (unit <= 0xdbff && next >= 0xdc00 && next <= 0xdfff) {
      ++i;
      continue;
    }
    return i;
  }
  return -1;
}

const reason = (e) => (e && e.name ? e.name : String(e));

// `local()` is the page's local storage and `locks()` its lock manager (navigator.locks), each
// looked up when first needed, since either may be missing or refuse to be touched.
export function createStorage({
  local = () => window.localStorage,
  locks = () => navigator.locks,
  waitMs = kClaimWaitMs,
  setTimer = setTimeout,
  clearTimer = clearTimeout,
} = {}) {
  let claim = null;
  let settled = null;
  return {
    // null when nothing is stored; {text}, or {damaged: why} for a text that is not whole UTF-16.
    read(key) {
      let text = null;
      try {
        text = local().getItem(key);
      } catch (e) {
        return null;
      }
      if (text === null) return null;
      const at = loneSurrogateAt(text);
      if (at < 0) return { text };
      return { damaged: `it holds half of a UTF-16 surrogate pair, alone, at character ${at}` };
    },
    write(key, text) {
      try {
        local().setItem(key, text);
        return null;
      } catch (e) {
        return `local storage refused it (${reason(e)})`;
      }
    },
    // Copies a stored text as it is, whatever it holds, to keep it aside.
    copy(from, to) {
      try {
        const text = local().getItem(from);
        if (text === null) return `nothing is stored under '${from}'`;
        local().setItem(to, text);
        return null;
      } catch (e) {
        return `local storage refused it (${reason(e)})`;
      }
    },
    // Resolves to {state: 'owned' | 'elsewhere' | 'unguarded', detail}: this tab saves, another
    // tab does, or there is no telling (no Web Locks here), in which case this tab saves as the
    // only one would. Asked once; later calls give the first answer.
    claim(name) {
      if (!claim) claim = claimLock(name);
      return claim;
    },
    // The answer the claim settled on; what the game is told when it starts.
    claimed() {
      return settled ?? {
        state: 'unguarded',
        detail: 'the page started the game before claiming its save',
      };
    },
  };

  function claimLock(name) {
    const settle = (answer) => (settled ??= answer);
    let manager;
    try {
      manager = locks();
    } catch (e) {
      manager = null;
    }
    if (!manager || typeof manager.request !== 'function') {
      const detail = 'this browser cannot lock it (no Web Locks)';
      return Promise.resolve(settle({ state: 'unguarded', detail }));
    }
    return new Promise((resolve) => {
      const done = (answer) => resolve(settle(answer));
      const controller = new AbortController();
      const timer = setTimer(() => controller.abort(), waitMs);
      const held = () => {
        clearTimer(timer);
        done({ state: 'owned' });
        // Held for as long as the page lives: the browser lets go of it when the tab goes.
        return new Promise(() => {});
      };
      let asked;
      try {
        asked = manager.request(name, { signal: controller.signal }, held);
      } catch (e) {
        clearTimer(timer);
        done({ state: 'unguarded', detail: `the browser refused the lock (${reason(e)})` });
        return;
      }
      Promise.resolve(asked).catch((e) => {
        clearTimer(timer);
        if (e && e.name === 'AbortError') done({ state: 'elsewhere' });
        else done({ state: 'unguarded', detail: `the browser refused the lock (${reason(e)})` });
      });
    });
  }
}

export const storage = createStorage();
