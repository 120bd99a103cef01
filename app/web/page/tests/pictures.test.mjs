// The page's pictures (pictures.js) in Node, with a stand-in for the browser's images and its
// clock: a picture decodes when first asked for; the others decode ahead only once the game has
// been on screen a while, so that a page left soon (a reload) has made no documents for pictures
// it never drew; and a page that is left lets go of every picture and decodes no more.

import assert from 'node:assert/strict';
import { afterEach, beforeEach, describe, mock, test } from 'node:test';
import { PictureShelf } from '../pictures.js';

// Each image made, with its source while it has one; every one is decoded at once.
const made = [];
class FakeImage {
  constructor() {
    this.attributes = new Map();
    made.push(this);
  }
  set src(url) {
    this.attributes.set('src', url);
  }
  get src() {
    return this.attributes.get('src') ?? '';
  }
  removeAttribute(name) {
    this.attributes.delete(name);
  }
  get complete() {
    return true;
  }
  get naturalWidth() {
    return this.attributes.has('src') ? 100 : 0;
  }
  decode() {
    return Promise.resolve();
  }
}

const names = Array.from({ length: 20 }, (_, i) => `picture${i}`);
const files = new Map([
  ['pictures/manifest.txt', new Uint8Array(1)],
  ...names.map((name) => [`pictures/${name}.svg`, new Uint8Array([60, 115, 118, 103, 47, 62])]),
]);

// Runs what the promises of the decoding handed on.
const settle = () => new Promise((resolve) => setImmediate(resolve));

describe('pictures', () => {
  let revoked;
  beforeEach(() => {
    made.length = 0;
    revoked = new Set();
    globalThis.Image = FakeImage;
    globalThis.window = {};
    mock.method(URL, 'revokeObjectURL', (url) => revoked.add(url));
    mock.timers.enable({ apis: ['setTimeout'] });
  });
  afterEach(() => {
    mock.timers.reset();
    mock.restoreAll();
    delete globalThis.Image;
    delete globalThis.window;
  });

  test('one asked for decodes; the rest wait seconds after the game shows, then all decode', async () => {
    const shelf = new PictureShelf(files, () => {});
    assert.ok(shelf.get('picture0') instanceof FakeImage);
    assert.equal(made.length, 1);
    shelf.warmUp();
    mock.timers.tick(3900);
    await settle();
    assert.equal(shelf.decodedCount(), 1, 'nothing more decoded in the first seconds');
    for (let i = 0; i < 100 && shelf.decodedCount() < names.length; ++i) {
      mock.timers.tick(500);
      await settle();
    }
    assert.equal(shelf.decodedCount(), names.length);
    assert.ok(shelf.get('picture7') instanceof FakeImage);
  });

  test('a page left before then decodes nothing more, and lets go of what it decoded', async () => {
    const shelf = new PictureShelf(files, () => {});
    shelf.get('picture0');
    shelf.get('picture1');
    shelf.warmUp();
    const urls = made.map((image) => image.src);
    shelf.release();
    mock.timers.tick(60_000);
    await settle();
    assert.equal(made.length, 2, 'no picture decoded after the page was left');
    assert.deepEqual([...revoked].sort(), urls.sort());
    assert.ok(made.every((image) => image.src === ''), 'every image emptied');
    assert.equal(shelf.decodedCount(), 0);
    assert.equal(shelf.get('picture2'), null);
    assert.equal(made.length, 2);
  });
});
