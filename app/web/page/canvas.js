// Draws the game's frames on the page's canvas: pictures from their SVG sources, rasterised at
// the size they are drawn (so they stay sharp on high-density screens), tinted where the game
// tints them, and text laid out as the desktop lays it out.

const kLineSpacing = 1.3; // baseline to baseline, in ems, as on the desktop
const kMaxRasterSide = 4096;
const kMaxTintedCopies = 256;

function cssColour(r, g, b, a = 1) {
  const c = (v) => Math.round(Math.min(Math.max(v, 0), 1) * 255);
  return `rgba(${c(r)}, ${c(g)}, ${c(b)}, ${Math.min(Math.max(a, 0), 1)})`;
}

function newCanvas(width, height) {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
}

export class GameCanvas {
  // pictures: the PictureShelf; fontFamily: the loaded game font.
  constructor(canvas, pictures, fontFamily, log) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d');
    this.pictures = pictures;
    this.fontFamily = fontFamily;
    this.log = log;
    this.names = new Map(); // number -> name, as the game numbers them
    this.rasters = new Map(); // name -> {canvas, scale}
    this.tinted = new Map(); // name|colour -> canvas
    this.missing = new Set();
    this.waiting = 0; // pictures asked for this frame that are still decoding
    this.layouts = new Map();
    this.capHeight = this.measureCapHeight();
  }

  namePicture(id, name) {
    this.names.set(id, name);
  }

  beginFrame(x, y, width, height, r, g, b) {
    const c = this.context;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.fillStyle = '#000';
    c.fillRect(0, 0, this.canvas.width, this.canvas.height);
    c.fillStyle = cssColour(r, g, b);
    c.fillRect(x, y, width, height);
    c.save();
    c.beginPath();
    c.rect(x, y, width, height);
    c.clip();
  }

  endFrame() {
    this.context.restore();
  }

  picture(id, a, b, c, d, e, f, px, py, pw, ph, r, g, bl, alpha, outline) {
    if (!(pw > 0 && ph > 0) || !(alpha > 0)) return;
    const context = this.context;
    context.globalAlpha = Math.min(alpha, 1);
    context.setTransform(a, b, c, d, e, f);
    if (outline) {
      context.save();
      context.beginPath();
      context.moveTo(outline[0], outline[1]);
      for (let i = 2; i < outline.length; i += 2) context.lineTo(outline[i], outline[i + 1]);
      context.closePath();
      context.clip();
    }
    if (id === 0) {
      context.fillStyle = cssColour(r, g, bl);
      context.fillRect(px, py, pw, ph);
    } else {
      // Output pixels per unit of the picture's own square, on its wider side.
      const drawnWidth = Math.hypot(a, b);
      const drawnHeight = Math.hypot(c, d);
      const source = this.source(this.names.get(id), drawnWidth, drawnHeight, r, g, bl);
      if (source) {
        const w = source.width;
        const h = source.height;
        context.drawImage(source, px * w, py * h, pw * w, ph * h, px, py, pw, ph);
      }
    }
    if (outline) context.restore();
  }

  // The picture as pixels enough for this drawn size, tinted when the tint is not white.
  source(name, drawnWidth, drawnHeight, r, g, b) {
    if (!this.pictures.has(name)) {
      if (name !== undefined && !this.missing.has(name)) {
        this.missing.add(name);
        this.log('error', `picture '${name}' is not in the page's pack; left out`);
      }
      return null;
    }
    const image = this.pictures.get(name);
    if (!image) {
      this.waiting++;
      return null;
    }
    const raster = this.raster(name, image, drawnWidth, drawnHeight);
    if (r >= 0.999 && g >= 0.999 && b >= 0.999) return raster;
    const key = `${name}|${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)}|${raster.width}`;
    let copy = this.tinted.get(key);
    if (!copy) {
      if (this.tinted.size >= kMaxTintedCopies) this.tinted.clear();
      copy = newCanvas(raster.width, raster.height);
      const c = copy.getContext('2d');
      c.drawImage(raster, 0, 0);
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = cssColour(r, g, b);
      c.fillRect(0, 0, copy.width, copy.height);
      // Multiplying filled the transparent parts too: keep only the picture's own shape.
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(raster, 0, 0);
      this.tinted.set(key, copy);
    }
    return copy;
  }

  // Rasterised again only when drawn clearly larger than before, so a growing pop costs a few
  // rasters, not one a frame.
  raster(name, image, drawnWidth, drawnHeight) {
    const natural = { w: image.naturalWidth || 1, h: image.naturalHeight || 1 };
    const scale = Math.max(drawnWidth / natural.w, drawnHeight / natural.h, 0.05);
    const found = this.rasters.get(name);
    if (found && found.scale >= scale * 0.9) return found.canvas;
    const wanted = found ? Math.max(scale, found.scale * 1.25) : scale;
    const limit = kMaxRasterSide / Math.max(natural.w, natural.h);
    const use = Math.min(wanted, limit);
    const canvas = newCanvas(Math.max(1, Math.ceil(natural.w * use)),
                             Math.max(1, Math.ceil(natural.h * use)));
    canvas.getContext('2d').drawImage(image, 0, 0, canvas.width, canvas.height);
    this.rasters.set(name, { canvas, scale: use });
    for (const key of this.tinted.keys()) {
      if (key.startsWith(`${name}|`)) this.tinted.delete(key);
    }
    return canvas;
  }

  // The page is left: each raster's pixels go at once (a canvas of no size holds none), rather
  // than when a collection finds the canvas.
  release() {
    const empty = (canvas) => {
      canvas.width = 0;
      canvas.height = 0;
    };
    for (const raster of this.rasters.values()) empty(raster.canvas);
    for (const copy of this.tinted.values()) empty(copy);
    this.rasters.clear();
    this.tinted.clear();
    this.layouts.clear();
  }

  // How many rasters of pictures and tinted copies hold pixels.
  rasterCount() {
    return this.rasters.size + this.tinted.size;
  }

  // How many pictures the frames since the last call could not draw yet.
  takeWaiting() {
    const waiting = this.waiting;
    this.waiting = 0;
    return waiting;
  }

  measureCapHeight() {
    const c = this.context;
    c.font = `100px ${this.fontFamily}`;
    const m = c.measureText('H');
    return m.actualBoundingBoxAscent > 0 ? m.actualBoundingBoxAscent / 100 : 0.7;
  }

  text(text, a, b, c, d, e, f, x, y, width, height, fontSize, align, r, g, bl, alpha) {
    if (!(fontSize > 0) || !(alpha > 0)) return;
    const context = this.context;
    context.setTransform(a, b, c, d, e, f);
    context.globalAlpha = Math.min(alpha, 1);
    context.fillStyle = cssColour(r, g, bl);
    context.font = `${fontSize}px ${this.fontFamily}`;
    context.textBaseline = 'alphabetic';
    context.textAlign = 'left';
    const lines = this.lines(text, fontSize, width);
    const advance = kLineSpacing * fontSize;
    // From the first line's capitals down to the last line's baseline, centred in the rectangle.
    const block = this.capHeight * fontSize + (lines.length - 1) * advance;
    const top = y + height / 2 - block / 2;
    lines.forEach((line, i) => {
      const baseline = top + this.capHeight * fontSize + i * advance;
      let pen = x;
      if (align === 1) pen = x + (width - line.width) / 2;
      if (align === 2) pen = x + width - line.width;
      context.fillText(line.text, pen, baseline);
    });
  }

  // Lines break at '\n' and before a word that would pass the right edge; trailing spaces do
  // not count towards a line's width.
  lines(text, fontSize, maxWidth) {
    const key = `${fontSize}|${maxWidth}|${text}`;
    const cached = this.layouts.get(key);
    if (cached) return cached;
    const context = this.context;
    const measure = (s) => context.measureText(s).width;
    const out = [];
    for (const paragraph of text.replace(/\r/g, '').split('\n')) {
      let line = '';
      for (const word of paragraph.split(/(?<= )/)) {
        const candidate = line + word;
        if (line !== '' && measure(candidate.trimEnd()) > maxWidth) {
          out.push(line.trimEnd());
          line = word;
        } else {
          line = candidate;
        }
      }
      out.push(line.trimEnd());
    }
    const lines = out.map((t) => ({ text: t, width: measure(t) }));
    if (this.layouts.size > 512) this.layouts.clear();
    this.layouts.set(key, lines);
    return lines;
  }
}
