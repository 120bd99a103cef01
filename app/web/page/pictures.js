// The game's pictures from their SVG sources in the pack. Decoding all of them takes the page's
// thread a second or more, so each is decoded when first drawn, and the rest a few at a time
// once the game has been on screen a while, so that later scenes find theirs ready.
//
// In Chromium every decoded SVG picture is a whole document of its own, and only a full garbage
// collection frees it, even after the page has gone: a visit that is left (a reload) leaves its
// documents to the next page of the tab, and they slow it down until they are collected. So the
// decoding ahead waits until the player has stayed a few seconds, and does not start at all on a
// page that is left before then.

const kWarmUpBatch = 6;
const kWarmUpAfterMs = 4000;

// The browser's idle time where it tells it, else a short timer.
const whenIdle = (work) =>
  window.requestIdleCallback ? requestIdleCallback(work, { timeout: 500 }) : setTimeout(work, 16);

export class PictureShelf {
  // files: the pack's files; pictures are "pictures/<name>.svg".
  constructor(files, log) {
    this.sources = new Map();
    this.images = new Map();
    this.log = log;
    this.released = false;
    this.warmUpTimer = null;
    for (const [file, bytes] of files) {
      const match = /^pictures\/(.+)\.svg$/.exec(file);
      if (match) this.sources.set(match[1], bytes);
    }
  }

  has(name) {
    return this.sources.has(name);
  }

  // The decoded picture, or null while it decodes (the decoding starts on the first ask).
  get(name) {
    const image = this.images.get(name) || this.start(name);
    return image && image.complete && image.naturalWidth ? image : null;
  }

  start(name) {
    const bytes = this.sources.get(name);
    if (!bytes || this.released) return null;
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([bytes], { type: 'image/svg+xml' }));
    this.images.set(name, image);
    image.decoding = 'async';
    image.decoded = image.decode().catch(() => {
      if (this.released) return;
      this.sources.delete(name);
      this.log('error', `picture '${name}' cannot be decoded; it is left out`);
    });
    return image;
  }

  // Decodes the pictures not drawn yet, a batch at a time in the browser's idle moments, from a
  // few seconds after the game shows.
  warmUp() {
    if (this.released || this.warmUpTimer !== null) return;
    const next = () => {
      if (this.released) return;
      const batch = [...this.sources.keys()].filter((name) => !this.images.has(name))
        .slice(0, kWarmUpBatch);
      if (batch.length === 0) return;
      Promise.all(batch.map((name) => this.start(name)?.decoded)).then(() => whenIdle(next));
    };
    this.warmUpTimer = setTimeout(() => whenIdle(next), kWarmUpAfterMs);
  }

  // How many pictures are decoded or decoding, each one a document of the browser's.
  decodedCount() {
    return this.images.size;
  }

  // The page is left: no more decoding, and every picture's object URL and image let go of, so
  // that what the browser can free without a collection goes now.
  release() {
    this.released = true;
    clearTimeout(this.warmUpTimer);
    for (const image of this.images.values()) {
      URL.revokeObjectURL(image.src);
      image.removeAttribute('src');
    }
    this.images.clear();
    this.sources.clear();
  }
}
