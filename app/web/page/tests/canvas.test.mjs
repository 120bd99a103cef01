// The page's painting (canvas.js) in Node, on a stand-in 2D context that records every call with
// the state it was made in: the letterboxed frame, pictures and their parts, rasters sized to how
// large a picture is drawn, tinted copies, clips, and text laid out as the desktop lays it out.

import assert from 'node:assert/strict';
import { beforeEach, describe, test } from 'node:test';
import { GameCanvas } from '../canvas.js';

// Text is 0.5 em a character wide; a capital H rises 0.7 em.
function fontPixels(font) {
  return Number(/^([\d.]+)px/.exec(font)?.[1] ?? 10);
}

class FakeContext {
  constructor(canvas) {
    this.canvas = canvas;
    this.calls = [];
    this.globalAlpha = 1;
    this.fillStyle = '#000';
    this.font = '10px sans-serif';
    this.globalCompositeOperation = 'source-over';
    this.textBaseline = 'alphabetic';
    this.textAlign = 'start';
    for (const name of ['setTransform', 'fillRect', 'save', 'restore', 'beginPath', 'rect', 'clip',
      'moveTo', 'lineTo', 'closePath', 'drawImage', 'fillText']) {
      this[name] = (...args) => this.calls.push({
        name, args, alpha: this.globalAlpha, fill: this.fillStyle, font: this.font,
        composite: this.globalCompositeOperation,
      });
    }
  }
  measureText(text) {
    const px = fontPixels(this.font);
    return { width: text.length * px * 0.5, actualBoundingBoxAscent: text === 'H' ? 0.7 * px : 0 };
  }
  named(name) {
    return this.calls.filter((call) => call.name === name);
  }
}

class FakeCanvasElement {
  constructor(width = 0, height = 0) {
    this.width = width;
    this.height = height;
    this.context = new FakeContext(this);
  }
  getContext(kind) {
    assert.equal(kind, '2d');
    return this.context;
  }
}

let made; // canvases the module made for its rasters and tinted copies

beforeEach(() => {
  made = [];
  globalThis.document = {
    createElement: (tag) => {
      assert.equal(tag, 'canvas');
      const canvas = new FakeCanvasElement();
      made.push(canvas);
      return canvas;
    },
  };
});

// The picture shelf: names it has, each decoded (an image of its natural size) or still decoding.
function shelf(pictures) {
  return {
    has: (name) => name in pictures,
    get: (name) => pictures[name],
  };
}

function gameCanvas(pictures = {}) {
  const screen = new FakeCanvasElement(1280, 720);
  const logged = [];
  const game = new GameCanvas(screen, shelf(pictures), 'TestFont', (level, line) => logged.push([level, line]));
  const context = screen.context;
  context.calls.length = 0; // the font's measuring at start
  return { game, context, logged };
}

const photo = { naturalWidth: 200, naturalHeight: 100 };
const white = [1, 1, 1];
const whole = [0, 0, 1, 1];

// A picture drawn w by h output pixels, untransformed but for its size and place.
function drawPicture(game, id, w, h, { part = whole, tint = white, alpha = 1, outline = null } = {}) {
  game.picture(id, w, 0, 0, h, 5, 6, ...part, ...tint, alpha, outline);
}

describe('a frame', () => {
  test('clears the canvas to black, fills the game\'s letterbox with its colour and clips to it', () => {
    const { game, context } = gameCanvas();
    game.beginFrame(10, 20, 300, 200, 1, 0.5, 0);
    assert.deepEqual(context.calls.map((c) => [c.name, ...c.args]), [
      ['setTransform', 1, 0, 0, 1, 0, 0],
      ['fillRect', 0, 0, 1280, 720],
      ['fillRect', 10, 20, 300, 200],
      ['save'], ['beginPath'], ['rect', 10, 20, 300, 200], ['clip'],
    ]);
    assert.equal(context.calls[1].fill, '#000');
    assert.equal(context.calls[2].fill, 'rgba(255, 128, 0, 1)');
    game.endFrame();
    assert.equal(context.calls.at(-1).name, 'restore');
  });

  test('colours out of range are clamped, not passed on', () => {
    const { game, context } = gameCanvas();
    game.beginFrame(0, 0, 1, 1, 2, -1, 0.5);
    assert.equal(context.named('fillRect')[1].fill, 'rgba(255, 0, 128, 1)');
  });
});

describe('pictures', () => {
  test('picture 0 is a plain area of its tint, at the part\'s place, with alpha at most 1', () => {
    const { game, context } = gameCanvas();
    game.picture(0, 2, 0, 0, 3, 40, 50, 0.1, 0.2, 0.3, 0.4, 0, 0, 1, 1.5, null);
    const [transform] = context.named('setTransform');
    assert.deepEqual(transform.args, [2, 0, 0, 3, 40, 50]);
    const [area] = context.named('fillRect');
    assert.deepEqual(area.args, [0.1, 0.2, 0.3, 0.4]);
    assert.equal(area.fill, 'rgba(0, 0, 255, 1)');
    assert.equal(area.alpha, 1);
  });

  test('nothing is drawn for an empty part or a clear picture', () => {
    const cases = [
      ['no width', { part: [0, 0, 0, 1] }],
      ['no height', { part: [0, 0, 1, 0] }],
      ['a negative width', { part: [0, 0, -1, 1] }],
      ['a width that is not a number', { part: [0, 0, NaN, 1] }],
      ['alpha 0', { alpha: 0 }],
      ['alpha below 0', { alpha: -0.5 }],
    ];
    for (const [name, how] of cases) {
      const { game, context } = gameCanvas({ photo });
      drawPicture(game, 0, 100, 100, how);
      game.namePicture(1, 'photo');
      drawPicture(game, 1, 100, 100, how);
      assert.deepEqual(context.calls, [], name);
    }
  });

  test('the part drawn is the same rectangle of the raster and of the picture\'s square', () => {
    const { game, context } = gameCanvas({ photo });
    game.namePicture(3, 'photo');
    game.picture(3, 400, 0, 0, 200, 5, 6, 0.25, 0.5, 0.5, 0.5, 1, 1, 1, 0.5, null);
    const [draw] = context.named('drawImage');
    const [raster, ...rect] = draw.args;
    assert.equal(raster.width, 400);
    assert.equal(raster.height, 200);
    assert.deepEqual(rect, [100, 100, 200, 100, 0.25, 0.5, 0.5, 0.5]);
    assert.equal(draw.alpha, 0.5);
    assert.deepEqual(context.named('setTransform')[0].args, [400, 0, 0, 200, 5, 6]);
  });

  test('a turned picture is rasterised for the length of its sides, not of its box', () => {
    const { game } = gameCanvas({ photo });
    game.namePicture(1, 'photo');
    // A quarter turn: the unit square's sides are (0, 400) and (-200, 0).
    game.picture(1, 0, 400, -200, 0, 0, 0, ...whole, ...white, 1, null);
    assert.deepEqual([made[0].width, made[0].height], [400, 200]);
  });

  test('an outline clips the picture, and the clip ends with it', () => {
    const { game, context } = gameCanvas();
    game.picture(0, 1, 0, 0, 1, 0, 0, ...whole, ...white, 1, new Float32Array([0, 0, 1, 0, 1, 1]));
    assert.deepEqual(context.calls.map((c) => [c.name, ...c.args]).slice(1), [
      ['save'], ['beginPath'], ['moveTo', 0, 0], ['lineTo', 1, 0], ['lineTo', 1, 1], ['closePath'],
      ['clip'], ['fillRect', 0, 0, 1, 1], ['restore'],
    ]);
  });

  test('a picture that is not in the pack is said once and left out', () => {
    const { game, context, logged } = gameCanvas({ photo });
    game.namePicture(9, 'lost');
    drawPicture(game, 9, 100, 100);
    drawPicture(game, 9, 100, 100);
    assert.deepEqual(logged, [['error', "picture 'lost' is not in the page's pack; left out"]]);
    assert.deepEqual(context.named('drawImage'), []);
  });

  test('pictures still decoding are counted until the count is taken', () => {
    const { game, context } = gameCanvas({ photo, slow: null });
    game.namePicture(1, 'photo');
    game.namePicture(2, 'slow');
    drawPicture(game, 2, 100, 100);
    drawPicture(game, 1, 100, 100);
    drawPicture(game, 2, 100, 100);
    assert.equal(context.named('drawImage').length, 1);
    assert.equal(game.takeWaiting(), 2);
    assert.equal(game.takeWaiting(), 0);
  });
});

describe('rasters', () => {
  // Natural 200×100; drawn at `scale` times that, what raster does the next draw use?
  function rasterSides(scales) {
    const { game, context } = gameCanvas({ photo });
    game.namePicture(1, 'photo');
    return scales.map((scale) => {
      drawPicture(game, 1, 200 * scale, 100 * scale);
      const raster = context.named('drawImage').at(-1).args[0];
      return [raster.width, raster.height];
    });
  }

  test('rasterised at the size drawn, and again only when drawn clearly larger', () => {
    assert.deepEqual(rasterSides([2, 2, 2.2, 1, 3]), [
      [400, 200], // the first draw
      [400, 200], // the same size
      [400, 200], // within a tenth: kept
      [400, 200], // smaller: kept, it is sharp enough
      [600, 300], // clearly larger: drawn again
    ]);
  });

  test('a picture growing a little at a time is rasterised a quarter larger each time', () => {
    assert.deepEqual(rasterSides([1, 1.12]), [[200, 100], [250, 125]]);
  });

  test('rasters stop at 4096 pixels a side, and are never below a twentieth', () => {
    assert.deepEqual(rasterSides([100]), [[4096, 2048]]);
    assert.deepEqual(rasterSides([0.001]), [[10, 5]]);
  });

  test('the raster is drawn from the decoded picture at its own size', () => {
    const { game } = gameCanvas({ photo });
    game.namePicture(1, 'photo');
    drawPicture(game, 1, 300, 150);
    const [draw] = made[0].context.named('drawImage');
    assert.deepEqual(draw.args, [photo, 0, 0, 300, 150]);
  });
});

describe('tints', () => {
  test('white draws the raster itself; a colour draws a copy multiplied by it in the picture\'s shape', () => {
    const { game, context } = gameCanvas({ photo });
    game.namePicture(1, 'photo');
    drawPicture(game, 1, 200, 100, { tint: [0.9995, 1, 1] });
    assert.equal(made.length, 1, 'no copy for white');
    drawPicture(game, 1, 200, 100, { tint: [1, 0, 0] });
    assert.equal(made.length, 2);
    const [raster, copy] = made;
    assert.equal(context.named('drawImage').at(-1).args[0], copy);
    assert.deepEqual([copy.width, copy.height], [raster.width, raster.height]);
    assert.deepEqual(copy.context.calls.map((c) => [c.name, c.composite, c.fill]), [
      ['drawImage', 'source-over', '#000'],
      ['fillRect', 'multiply', 'rgba(255, 0, 0, 1)'],
      ['drawImage', 'destination-in', 'rgba(255, 0, 0, 1)'],
    ]);
    assert.equal(copy.context.calls[0].args[0], raster);
    assert.equal(copy.context.calls[2].args[0], raster);
  });

  test('a copy is made once per tint, and again when the picture is rasterised larger', () => {
    const { game } = gameCanvas({ photo });
    game.namePicture(1, 'photo');
    const red = { tint: [1, 0, 0] };
    drawPicture(game, 1, 200, 100, red);
    drawPicture(game, 1, 200, 100, red);
    assert.equal(made.length, 2, 'a raster and one copy');
    drawPicture(game, 1, 200, 100, { tint: [0, 1, 0] });
    assert.equal(made.length, 3, 'another tint, another copy');
    drawPicture(game, 1, 600, 300, red);
    assert.equal(made.length, 5, 'a larger raster, and a copy of it');
    assert.equal(made[4].width, 600);
  });
});

describe('text', () => {
  // The lines drawn, as [text, x, baseline].
  function drawText(text, { width = 100, height = 100, fontSize = 20, align = 0, x = 0, y = 0 } = {}) {
    const { game, context } = gameCanvas();
    game.text(text, 1, 0, 0, 1, 0, 0, x, y, width, height, fontSize, align, 0, 0, 0, 1);
    return { lines: context.named('fillText').map((c) => c.args), context };
  }
  const words = (text, width) => drawText(text, { width }).lines.map(([line]) => line);

  test('lines break at a new line and before a word that would pass the right edge', () => {
    // 20 px text: 10 px a character.
    const cases = [
      ['ab cd ef', 50, ['ab cd', 'ef']], // "ab cd" is 50 wide: on the edge, it stays
      ['ab cd ef', 49, ['ab', 'cd', 'ef']],
      ['ab\ncd', 500, ['ab', 'cd']],
      ['ab\r\ncd', 500, ['ab', 'cd']],
      ['ab\rcd', 500, ['abcd']], // a carriage return is dropped anywhere, as on the desktop
      ['abcdefgh', 30, ['abcdefgh']], // a word longer than the line is not cut
      ['ab   ', 20, ['ab']], // trailing spaces take no room
      ['', 100, ['']],
    ];
    for (const [text, width, expected] of cases)
      assert.deepEqual(words(text, width), expected, `${JSON.stringify(text)} in ${width}`);
  });

  test('the block from the first line\'s capitals to the last baseline is centred in its box', () => {
    // Capitals 14 px high, baselines 26 px apart: a block of 40 in a box 100 high from y = 10.
    const { lines } = drawText('ab\ncd', { y: 10 });
    assert.deepEqual(lines.map(([, , baseline]) => baseline), [54, 80]);
  });

  test('each line is aligned on its own: left, centred or right', () => {
    const cases = [[0, [7, 7]], [1, [47, 37]], [2, [87, 67]]];
    for (const [align, pens] of cases) {
      const { lines } = drawText('ab\ncdef', { align, x: 7 });
      assert.deepEqual(lines.map(([, pen]) => pen), pens, `align ${align}`);
    }
  });

  test('drawn in the game\'s font, size and colour, and not at all when empty of size or alpha', () => {
    const { context } = drawText('Hi');
    const [call] = context.named('fillText');
    assert.equal(call.font, '20px TestFont');
    assert.equal(call.fill, 'rgba(0, 0, 0, 1)');
    for (const [fontSize, alpha] of [[0, 1], [-4, 1], [20, 0]]) {
      const { game, context: quiet } = gameCanvas();
      game.text('Hi', 1, 0, 0, 1, 0, 0, 0, 0, 100, 100, fontSize, 0, 0, 0, 0, alpha);
      assert.deepEqual(quiet.calls, [], `size ${fontSize}, alpha ${alpha}`);
    }
  });

  test('a font that reports no capital height is taken as 0.7 em high', () => {
    const { game } = gameCanvas();
    assert.equal(game.capHeight, 0.7);
    const screen = new FakeCanvasElement(100, 100);
    screen.context.measureText = (text) => ({ width: text.length, actualBoundingBoxAscent: text === 'H' ? 80 : 0 });
    assert.equal(new GameCanvas(screen, shelf({}), 'Tall', () => {}).capHeight, 0.8);
    const flat = new FakeCanvasElement(100, 100);
    flat.context.measureText = () => ({ width: 1, actualBoundingBoxAscent: 0 });
    assert.equal(new GameCanvas(flat, shelf({}), 'Flat', () => {}).capHeight, 0.7);
  });
});
