// The page's storage module without a browser: stand-ins for local storage and for the Web Locks
// of one browser shared by its tabs, and timers the test fires itself.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { createStorage, loneSurrogateAt } from '../storage.js';

// Local storage as a browser keeps it: strings by key; `refuse` makes every write throw as a
// full or switched-off storage does, `unreachable` every access, as a blocked one does.
function fakeLocalStorage(entries = {}) {
  const items = new Map(Object.entries(entries));
  const fake = {
    items,
    refuse: null,
    unreachable: false,
    getItem(key) {
      if (fake.unreachable) throw new DOMException('denied', 'SecurityError');
      return items.has(key) ? items.get(key) : null;
    },
    setItem(key, value) {
      if (fake.unreachable) throw new DOMException('denied', 'SecurityError');
      if (fake.refuse) throw new DOMException('full', fake.refuse);
      items.set(key, String(value));
    },
  };
  return fake;
}

// One browser's lock manager, of which each tab gets a view: a lock is held by one tab at a time,
// waiting requests are granted in order, an aborted wait is dropped with an AbortError, and a tab
// that goes lets go of what it holds.
function fakeBrowserLocks() {
  const holders = new Map(); // name -> tab
  const waiting = []; // {name, tab, grant}
  const grant = (request) => {
    holders.set(request.name, request.tab);
    Promise.resolve(request.callback({ name: request.name, mode: 'exclusive' })).then(() => {
      if (holders.get(request.name) === request.tab) release(request.name);
    });
  };
  const release = (name) => {
    holders.delete(name);
    const next = waiting.findIndex((request) => request.name === name);
    if (next >= 0) grant(waiting.splice(next, 1)[0]);
  };
  let tabs = 0;
  return {
    holder: (name) => holders.get(name) ?? null,
    tab() {
      const tab = ++tabs;
      return {
        id: tab,
        request(name, options, callback) {
          return new Promise((resolve, reject) => {
            const request = { name, tab, callback, resolve, reject };
            const signal = options?.signal;
            if (signal?.aborted) return reject(new DOMException('aborted', 'AbortError'));
            if (!holders.has(name)) return grant(request);
            waiting.push(request);
            signal?.addEventListener('abort', () => {
              const at = waiting.indexOf(request);
              if (at < 0) return;
              waiting.splice(at, 1);
              reject(new DOMException('aborted', 'AbortError'));
            });
          });
        },
        close() {
          for (const [name, holder] of holders) if (holder === tab) release(name);
        },
      };
    },
  };
}

// Timers that run only when the test says so, so no outcome hangs on the machine's speed.
function manualTimers() {
  const pending = new Map();
  let next = 0;
  return {
    setTimer: (callback) => (pending.set(++next, callback), next),
    clearTimer: (id) => pending.delete(id),
    fireAll() {
      const callbacks = [...pending.values()];
      pending.clear();
      for (const callback of callbacks) callback();
    },
    get count() {
      return pending.size;
    },
  };
}

const settle = () => new Promise((resolve) => setImmediate(resolve));
const kKey = 'tiny-kitchen.prefs';

describe('reading the saved text', () => {
  // The saved text comes back as it was, unless it holds half a surrogate pair: the game's
  // module would read that as another text (the half takes the next character with it), so it
  // is told apart, with where it is.
  const cases = [
    ['nothing saved', undefined, null],
    ['the game\'s own JSON', '{\n  "available_dollars": 120\n}\n', 'text'],
    ['a whole pair (a cake emoji in a key)', '{"cr\u00e8me \ud83c\udf70": 1}', 'text'],
    ['an empty text', '', 'text'],
    ['a high half before a quote', '{"a\ud800": 1}', 3],
    ['a high half at the very end', '{"a": 1}\ud83c', 8],
    ['a low half alone', '{"\udf70": 1}', 2],
    ['a pair the wrong way round', '{"\udf70\ud83c": 1}', 2],
    ['two high halves', '{"\ud83c\ud83c\udf70": 1}', 2],
  ];
  for (const [what, saved, expected] of cases) {
    test(what, () => {
      const storage = createStorage({ local: () => fakeLocalStorage(saved === undefined ? {} : { [kKey]: saved }) });
      const found = storage.read(kKey);
      if (expected === null) return assert.equal(found, null);
      if (expected === 'text') return assert.deepEqual(found, { text: saved });
      assert.equal(found.text, undefined, 'none of it is handed over');
      assert.match(found.damaged, new RegExp(`surrogate pair, alone, at character ${expected}$`));
      assert.equal(loneSurrogateAt(saved), expected);
    });
  }

  test('storage that cannot be reached reads as nothing saved', () => {
    const local = fakeLocalStorage({ [kKey]: '{}' });
    local.unreachable = true;
    assert.equal(createStorage({ local: () => local }).read(kKey), null);
    assert.equal(createStorage({ local: () => { throw new DOMException('no', 'SecurityError'); } }).read(kKey), null);
  });
});

describe('writing and keeping aside', () => {
  test('a write is kept at once; a refused one is told by the name of what refused it', () => {
    const local = fakeLocalStorage();
    const storage = createStorage({ local: () => local });
    assert.equal(storage.write(kKey, '{"a": 1}'), null);
    assert.equal(local.items.get(kKey), '{"a": 1}');
    local.refuse = 'QuotaExceededError';
    assert.equal(storage.write(kKey, '{"a": 2}'), 'local storage refused it (QuotaExceededError)');
    assert.equal(local.items.get(kKey), '{"a": 1}', 'the saved text is untouched');
  });

  test('a damaged text is copied aside exactly as it is, halves and all', () => {
    const damaged = '{"a\ud800": 1, "b": 2}';
    const local = fakeLocalStorage({ [kKey]: damaged });
    const storage = createStorage({ local: () => local });
    assert.equal(storage.copy(kKey, `${kKey}.corrupt`), null);
    assert.equal(local.items.get(`${kKey}.corrupt`), damaged);
    assert.equal(local.items.get(kKey), damaged, 'the original stays until the game saves over it');
    assert.match(storage.copy('missing', 'elsewhere'), /nothing is stored under 'missing'/);
    assert.equal(local.items.has('elsewhere'), false);
    local.refuse = 'QuotaExceededError';
    assert.match(storage.copy(kKey, `${kKey}.corrupt.1`), /refused it \(QuotaExceededError\)/);
  });
});

describe('which tab saves', () => {
  const tabOf = (browser, timers) => {
    const tab = browser.tab();
    const storage = createStorage({ local: () => fakeLocalStorage(), locks: () => tab, waitMs: 2000, ...timers });
    return { tab, storage };
  };

  test('the first tab owns the save; a second, while the first is open, plays without saving', async () => {
    const browser = fakeBrowserLocks();
    const timers = manualTimers();
    const first = tabOf(browser, timers);
    assert.deepEqual(await first.storage.claim(kKey), { state: 'owned' });
    assert.equal(browser.holder(kKey), first.tab.id);
    assert.equal(timers.count, 0, 'an owner waits for nothing');

    const second = tabOf(browser, timers);
    let answer = null;
    second.storage.claim(kKey).then((a) => (answer = a));
    await settle();
    assert.equal(answer, null, 'it waits a moment for the save to come free');
    timers.fireAll();
    await settle();
    assert.deepEqual(answer, { state: 'elsewhere' });
    assert.deepEqual(second.storage.claimed(), { state: 'elsewhere' });
    assert.equal(browser.holder(kKey), first.tab.id, 'the owner keeps it');

    // The second tab does not take the save over when the first goes: what it played since
    // would overwrite what the first one saved.
    first.tab.close();
    await settle();
    assert.equal(browser.holder(kKey), null);
    assert.deepEqual(second.storage.claimed(), { state: 'elsewhere' });
    const third = tabOf(browser, timers);
    assert.deepEqual(await third.storage.claim(kKey), { state: 'owned' }, 'a tab opened next owns it');
  });

  test('a reload gets the save back though its old page lets go a moment late', async () => {
    const browser = fakeBrowserLocks();
    const timers = manualTimers();
    const old = tabOf(browser, timers);
    await old.storage.claim(kKey);
    const reloaded = tabOf(browser, timers);
    const claim = reloaded.storage.claim(kKey);
    await settle();
    old.tab.close();
    assert.deepEqual(await claim, { state: 'owned' });
    assert.equal(timers.count, 0, 'its wait is called off');
    timers.fireAll();
    assert.equal(browser.holder(kKey), reloaded.tab.id);
  });

  test('the claim is made once, and the game hears its answer', async () => {
    const browser = fakeBrowserLocks();
    const { storage } = tabOf(browser, manualTimers());
    assert.equal(storage.claimed().state, 'unguarded', 'a game started before the claim saves, and says so');
    const claim = storage.claim(kKey);
    assert.equal(storage.claim(kKey), claim);
    await claim;
    assert.deepEqual(storage.claimed(), { state: 'owned' });
  });

  // With no way to tell, a tab saves as the only tab would (the usual case), and the game says
  // what it risks.
  const unguarded = [
    ['a browser without Web Locks', () => undefined, /no Web Locks/],
    ['a lock manager that cannot be reached', () => { throw new DOMException('no', 'SecurityError'); }, /no Web Locks/],
    ['a request refused at once', () => ({ request() { throw new DOMException('no', 'SecurityError'); } }),
     /refused the lock \(SecurityError\)/],
    ['a request refused later', () => ({ request: () => Promise.reject(new DOMException('no', 'InvalidStateError')) }),
     /refused the lock \(InvalidStateError\)/],
  ];
  for (const [what, locks, detail] of unguarded) {
    test(what, async () => {
      const timers = manualTimers();
      const answer = await createStorage({ local: () => fakeLocalStorage(), locks, ...timers }).claim(kKey);
      assert.equal(answer.state, 'unguarded');
      assert.match(answer.detail, detail);
      assert.equal(timers.count, 0);
    });
  }
});
