// The page's input (input.js) in Node, with small stand-ins for the canvas, the window, the
// document and the history: one finger is followed, every other pointer is ignored, a lost focus
// lets go outside the screen, and the browser's back and Escape reach the game as its back key.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { listenForInput } from '../input.js';

// An element at (left, top) of the page, of the given size, that holds pointer captures.
class FakeCanvas extends EventTarget {
  constructor(box = { left: 100, top: 50, width: 800, height: 450 }) {
    super();
    this.box = box;
    this.captured = new Set();
  }
  getBoundingClientRect() {
    return { ...this.box };
  }
  setPointerCapture(id) {
    this.captured.add(id);
  }
  hasPointerCapture(id) {
    return this.captured.has(id);
  }
  releasePointerCapture(id) {
    this.captured.delete(id);
  }
}

function pointer(type, { id = 1, x = 0, y = 0, kind = 'touch', button = 0 } = {}) {
  const event = new Event(type, { cancelable: true });
  Object.assign(event, { pointerId: id, clientX: x, clientY: y, pointerType: kind, button });
  return event;
}

function key(name) {
  const event = new Event('keydown');
  event.key = name;
  return event;
}

// A fresh page for each case: what the game was told, in order, with the touches among it.
function page({ browserBack = true, box } = {}) {
  const told = [];
  const pushed = [];
  globalThis.window = new EventTarget();
  globalThis.document = Object.assign(new EventTarget(), { hidden: false });
  globalThis.history = { pushState: (state) => pushed.push(state) };
  const canvas = new FakeCanvas(box);
  const game = {
    pointer: (...args) => told.push(['pointer', ...args]),
    back: () => told.push(['back']),
  };
  listenForInput(canvas, game, () => told.push(['touch']), { browserBack });
  const pointers = () => told.filter(([what]) => what === 'pointer').map(([, ...args]) => args);
  return { canvas, told, pushed, pointers };
}

describe('one finger', () => {
  test('the first pointer is followed in the canvas\'s own CSS pixels, with its size', () => {
    const p = page();
    const down = pointer('pointerdown', { x: 150, y: 80 });
    p.canvas.dispatchEvent(down);
    p.canvas.dispatchEvent(pointer('pointermove', { x: 300, y: 200 }));
    p.canvas.dispatchEvent(pointer('pointerup', { x: 900, y: 500 }));
    assert.deepEqual(p.pointers(), [[0, 50, 30, 800, 450], [1, 200, 150, 800, 450], [2, 800, 450, 800, 450]]);
    assert.ok(down.defaultPrevented, 'the press is the game\'s, not the page\'s');
    assert.ok(p.canvas.hasPointerCapture(1), 'a finger that leaves the canvas is still followed');
  });

  test('a second pointer neither presses, moves nor lifts the first finger', () => {
    const p = page();
    p.canvas.dispatchEvent(pointer('pointerdown', { id: 1, x: 110, y: 60 }));
    for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel'])
      p.canvas.dispatchEvent(pointer(type, { id: 2, x: 500, y: 300 }));
    assert.deepEqual(p.pointers(), [[0, 10, 10, 800, 450]]);
    p.canvas.dispatchEvent(pointer('pointerup', { id: 1, x: 120, y: 70 }));
    assert.deepEqual(p.pointers().at(-1), [2, 20, 20, 800, 450]);
    // Once the first has lifted, the next press is a finger of its own.
    p.canvas.dispatchEvent(pointer('pointerdown', { id: 2, x: 130, y: 80 }));
    assert.deepEqual(p.pointers().at(-1), [0, 30, 30, 800, 450]);
  });

  test('a move or lift with no finger down tells the game nothing', () => {
    const p = page();
    p.canvas.dispatchEvent(pointer('pointermove', { x: 200, y: 200 }));
    p.canvas.dispatchEvent(pointer('pointerup', { x: 200, y: 200 }));
    assert.deepEqual(p.pointers(), []);
  });

  test('which mouse buttons press: only the main one; the context menu never opens', () => {
    for (const [button, presses] of [[0, true], [1, false], [2, false]]) {
      const p = page();
      p.canvas.dispatchEvent(pointer('pointerdown', { kind: 'mouse', button, x: 100, y: 50 }));
      assert.equal(p.pointers().length, presses ? 1 : 0, `button ${button}`);
    }
    // A pen or a finger reports button 0 too; a right button elsewhere is only a mouse's.
    const pen = page();
    pen.canvas.dispatchEvent(pointer('pointerdown', { kind: 'pen', button: 0 }));
    assert.equal(pen.pointers().length, 1);
    const menu = new Event('contextmenu', { cancelable: true });
    pen.canvas.dispatchEvent(menu);
    assert.ok(menu.defaultPrevented);
  });

  test('a cancelled pointer lifts the finger where it was', () => {
    const p = page();
    p.canvas.dispatchEvent(pointer('pointerdown', { x: 200, y: 100 }));
    p.canvas.dispatchEvent(pointer('pointercancel', { x: 210, y: 110 }));
    assert.deepEqual(p.pointers().at(-1), [2, 110, 60, 800, 450]);
    p.canvas.dispatchEvent(pointer('pointerup', { x: 210, y: 110 }));
    assert.equal(p.pointers().length, 2, 'and it is not lifted twice');
  });
});

describe('losing focus', () => {
  // A lift outside the screen, so nothing under the finger is clicked.
  const outside = [2, -1, -1, 1, 1];
  const ways = [
    ['the window loses focus', () => window.dispatchEvent(new Event('blur'))],
    ['the page is hidden', () => {
      document.hidden = true;
      document.dispatchEvent(new Event('visibilitychange'));
    }],
  ];
  for (const [name, lose] of ways) {
    test(`${name}: a held finger is let go outside the screen, once`, () => {
      const p = page();
      p.canvas.dispatchEvent(pointer('pointerdown', { id: 7, x: 300, y: 200 }));
      lose();
      assert.deepEqual(p.pointers().at(-1), outside);
      assert.equal(p.canvas.hasPointerCapture(7), false);
      lose();
      p.canvas.dispatchEvent(pointer('pointerup', { id: 7, x: 300, y: 200 }));
      assert.equal(p.pointers().length, 2, 'nothing more after it has gone');
    });
    test(`${name}: with no finger down, nothing`, () => {
      const p = page();
      lose();
      assert.deepEqual(p.pointers(), []);
    });
  }

  test('the page shown again lets go of nothing', () => {
    const p = page();
    p.canvas.dispatchEvent(pointer('pointerdown', { x: 300, y: 200 }));
    document.hidden = false;
    document.dispatchEvent(new Event('visibilitychange'));
    assert.equal(p.pointers().length, 1);
  });
});

describe('back', () => {
  test('in a browser the page keeps one entry of its own, and each back comes to the game', () => {
    const p = page();
    assert.equal(p.pushed.length, 1);
    for (let i = 1; i <= 2; i++) {
      window.dispatchEvent(new Event('popstate'));
      assert.equal(p.told.filter(([what]) => what === 'back').length, i);
      assert.equal(p.pushed.length, 1 + i, 'the entry is put back, so the page stays');
    }
  });

  test('in the app the shell sends Back, so the history is left alone', () => {
    const p = page({ browserBack: false });
    window.dispatchEvent(new Event('popstate'));
    assert.deepEqual(p.pushed, []);
    assert.deepEqual(p.told, []);
  });

  test('Escape is the back key; other keys only count as a touch', () => {
    const p = page({ browserBack: false });
    window.dispatchEvent(key('Enter'));
    window.dispatchEvent(key('Escape'));
    assert.deepEqual(p.told, [['touch'], ['touch'], ['back']]);
  });
});

// A browser lets the sound start only inside a touch: the page is told in every press, lift and
// key, before the game hears the press, and also for a press the game ignores.
test('the touch is told first, inside each press, lift and key', () => {
  const p = page({ browserBack: false });
  p.canvas.dispatchEvent(pointer('pointerdown', { id: 1, x: 100, y: 50 }));
  p.canvas.dispatchEvent(pointer('pointerdown', { id: 2, x: 100, y: 50 }));
  p.canvas.dispatchEvent(pointer('pointermove', { id: 1, x: 100, y: 50 }));
  p.canvas.dispatchEvent(pointer('pointerup', { id: 1, x: 100, y: 50 }));
  window.dispatchEvent(key('a'));
  assert.deepEqual(p.told.map(([what, kind]) => (what === 'pointer' ? kind : what)),
    ['touch', 0, 'touch', 1, 'touch', 2, 'touch']);
});
