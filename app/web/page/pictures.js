// The game's pictures from their SVG sources in the pack. Decoding all of them takes the page's
// thread a second or more, so each is decoded when first drawn, and the rest a few at a time
// once the game is on screen, so that later scenes find theirs ready.

const kWarmUpBatch = 6;

export class PictureShelf {
  // files: the pack's files; pictures are "pictures/<name>.svg".
  constructor(files, log) {
    this.sources = new Map();
    this.images = new Map();
    this.log = log;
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
    if (!bytes) return null;
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([bytes], { type: 'image/svg+xml' }));
    this.images.set(name, image);
    image.decoding = 'async';
    image.decoded = image.decode().catch(() => {
      this.sources.delete(name);
      this.log('error', `picture '${name}' cannot be decoded; it is left out`);
    });
    return image;
  }

  async warmUp() {
    const rest = [...this.sources.keys()].filter((name) => !this.images.has(name));
    for (let i = 0; i < rest.length; i += kWarmUpBatch) {
      const batch = rest.slice(i, i + kWarmUpBatch).filter((name) => !this.images.has(name));
      await Promise.all(batch.map((name) => this.start(name).decoded));
    }
  }
}
