// The page's drawing of element kinds, whatever screens use them: tinted pictures stretched,
// nine-sliced and tiled, rounded rectangles with edges and shadows, scroll indicators, rich-text
// runs and line breaking, checked on the pixels and lines Chromium produces. VITANOR_SITE names
// the built site.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { open, openApp } from './browser.mjs';

let session;
let page;

before(async () => {
  session = await open(process.env.VITANOR_SITE);
  page = await openApp(session);
});
after(async () => {
  await session?.close();
});

// Draws one object on a canvas of its own at a device pixel ratio of 1 and returns the colours
// [r, g, b, a] at `points`. `pictures` are SVG texts by path.
function drawAndRead(node, pictures, points, look = {}) {
  return page.evaluate(async (node, pictures, points, look) => {
    const { Painter, Pictures } = await import('./draw.js');
    const canvas = document.createElement('canvas');
    let drawn;
    const loaded = new Promise((resolve) => { drawn = resolve; });
    const painter = new Painter(canvas, new Pictures((path) => new TextEncoder().encode(pictures[path]), () => drawn()));
    painter.resize(node.w + 10, node.h + 10, 1);
    const tree = { i: 1, x: 0, y: 0, ox: 0, oy: 0, scale: 1, opacity: 1, clip: false, image: false, label: false, control: false, children: [], ...node };
    const state = { pressed: null, focus: 0, byId: new Map(), caretShown: false, look };
    painter.draw(tree, state);
    if (node.image && node.image.picture) {
      await loaded;
      painter.draw(tree, state);
    }
    const context = canvas.getContext('2d');
    return points.map(([x, y]) => [...context.getImageData(x, y, 1, 1).data]);
  }, node, pictures, points, look);
}

const svg = (size, body) => `<svg xmlns="http://www.w3.org/2000/svg" width="${size[0]}" height="${size[1]}">${body}</svg>`;
const red = [255, 0, 0, 255];
const white = [255, 255, 255, 255];
const clear = [0, 0, 0, 0];
const near = (actual, expected) => actual.every((c, i) => Math.abs(c - expected[i]) <= 8);

test('pictures and rectangles: tint, stretch, nine slices, tiles, rounded corners, edges, shadows', async () => {
  const pictures = {
    'white.svg': svg([12, 12], '<rect width="12" height="12" fill="#fff"/>'),
    // A white middle in a red frame 10 pixels wide: the corners and edges of a nine-slice.
    'frame.svg': svg([30, 30], '<rect width="30" height="30" fill="#f00"/><rect x="10" y="10" width="10" height="10" fill="#fff"/>'),
    'half.svg': svg([10, 10], '<rect width="5" height="10" fill="#fff"/>'),
  };
  const image = (picture, mode, colour = [255, 255, 255, 255], radius = 0) => ({ colour, picture, mode, radius });
  const cases = [
    ['a white picture tinted red, stretched', { w: 60, h: 60, image: image('white.svg', 'stretched', [255, 0, 0, 255]) },
      [[[30, 30], red], [[59, 59], red], [[65, 30], clear]]],
    ['nine slices keep the frame 10 pixels wide', { w: 90, h: 60, image: image('frame.svg', 'sliced') },
      [[[5, 30], red], [[15, 30], white], [[45, 15], white], [[45, 5], red], [[85, 30], red], [[75, 30], white]]],
    ['stretched, the frame grows with the picture', { w: 90, h: 60, image: image('frame.svg', 'stretched') },
      [[[15, 30], red], [[45, 30], white]]],
    ['tiles repeat at the picture\'s size', { w: 40, h: 10, image: image('half.svg', 'tiled', [255, 0, 0, 255]) },
      [[[2, 5], red], [[7, 5], clear], [[12, 5], red], [[17, 5], clear], [[32, 5], red]]],
    ['a rounded rectangle leaves its corners empty', { w: 60, h: 60, image: image('', 'stretched', [255, 0, 0, 255], 20) },
      [[[1, 1], clear], [[30, 30], red], [[30, 1], red], [[58, 58], clear]]],
    ['an edge lies along the inside, a shadow beneath', {
      w: 40, h: 30,
      image: { ...image('', 'stretched'), edge: red, edgeWidth: 2, shadow: [0, 160, 0, 255], shadowDepth: 4 } },
    [[[20, 15], white], [[0, 15], red], [[20, 1], red], [[20, 32], [0, 160, 0, 255]], [[20, 37], clear], [[42, 15], clear]]],
    ['a scroll view draws its indicator where the program places it', {
      w: 40, h: 60, bar: { x: 30, y: 10, w: 4, h: 20, colour: [0, 0, 255, 255] } },
    [[[32, 20], [0, 0, 255, 255]], [[32, 40], clear], [[20, 20], clear]]],
  ];
  for (const [what, node, expectations] of cases) {
    const colours = await drawAndRead(node, pictures, expectations.map(([point]) => point));
    expectations.forEach(([point, expected], i) =>
      assert.ok(near(colours[i], expected), `${what}: at ${point} ${colours[i]} is not ${expected}`));
  }
});

test('pictures prepared ahead are decoded before a scene asks; one that cannot be read is skipped', async () => {
  const state = await page.evaluate(async (picture) => {
    const { Pictures } = await import('./draw.js');
    const files = { '/a.svg': picture };
    const read = (path) => {
      if (!(path in files)) throw new Error(`no file ${path}`);
      return new TextEncoder().encode(files[path]);
    };
    const pictures = new Pictures(read, () => {});
    pictures.prepare(['/missing.svg', '/a.svg']);
    await pictures.settled();
    return { ready: pictures.image('/a.svg') !== null, waiting: pictures.waiting };
  }, svg([4, 4], '<rect width="4" height="4" fill="red"/>'));
  assert.deepEqual(state, { ready: true, waiting: 0 });
});

test('a switch is drawn in the colours of the scene\'s palette', async () => {
  const look = {
    brand: [200, 30, 200, 255], 'toggle-off': [10, 90, 10, 255], 'control-knob': [255, 255, 255, 255],
    'toggle-height': 32, 'toggle-length': 1.75, 'toggle-knob-inset': 3,
  };
  // A 56 x 32 track at the right end of the object, its knob 26 across at the left when off.
  const toggle = (on) => ({ w: 100, h: 32, control: { kind: 'toggle', on, interactable: true } });
  const [offTrack, offKnob] = await drawAndRead(toggle(false), {}, [[92, 16], [60, 16]], look);
  assert.deepEqual(offTrack, [10, 90, 10, 255]);
  assert.deepEqual(offKnob, [255, 255, 255, 255]);
  const [onTrack] = await drawAndRead(toggle(true), {}, [[50, 16]], look);
  assert.deepEqual(onTrack, [200, 30, 200, 255]);
});

test('rich text: styles nest and close, size is dropped, other markup is text', async () => {
  const runs = await page.evaluate(async () => {
    const { richRuns } = await import('./text.js');
    const base = { bold: false, italic: false, underline: false, colour: null };
    return richRuns('a <b>bold <i>both</i></b> <color=#FF0000>red</color><size=40>x</size> 1<2 & <q>', base)
      .map((r) => [r.text, r.bold, r.italic, r.colour]);
  });
  assert.deepEqual(runs, [
    ['a ', false, false, null],
    ['bold ', true, false, null],
    ['both', true, true, null],
    [' ', false, false, null],
    ['red', false, false, '#FF0000'],
    ['x', false, false, null],
    [' 1<2 & <q>', false, false, null],
  ]);
});

test('lines break at spaces, inside words too wide, and at line feeds; sizes are whole pixels', async () => {
  const results = await page.evaluate(async () => {
    const { layoutText, measure } = await import('./text.js');
    const lines = (text, width) => layoutText([{ text, bold: false }], 20, width).lines
      .map((line) => line.pieces.map((p) => p.text).join(''));
    const word = measure('Sağlam', 20, false, null).width;
    const wide = measure('Sağlam həyat', 20, false, null).width;
    return {
      unwrapped: lines('Sağlam həyat üçün', null),
      twoWords: lines('Sağlam həyat üçün', wide + 1),
      oneWord: lines('Sağlam həyat üçün', word + 1),
      cut: lines('Sağlamhəyat', word + 1),
      feeds: lines('bir\niki', null),
      size: measure('bir\niki', 20, false, null),
      empty: measure('', 20, false, null),
      whole: Number.isInteger(measure('ə', 13, true, null).width),
    };
  });
  assert.deepEqual(results.unwrapped, ['Sağlam həyat üçün']);
  assert.deepEqual(results.twoWords, ['Sağlam həyat', 'üçün']);
  assert.deepEqual(results.oneWord, ['Sağlam', 'həyat', 'üçün']);
  assert.deepEqual(results.cut, ['Sağlam', 'həyat']);
  assert.deepEqual(results.feeds, ['bir', 'iki']);
  assert.ok(results.size.height > results.empty.height * 1.9, 'two lines are twice one');
  assert.ok(results.empty.height > 0, 'an empty text is one line high');
  assert.ok(results.whole);
});

test('cells of a share bar meet without a seam at device pixel ratios 1, 2 and 2.625', async () => {
  // Cells of a fractional width at a fractional place, as a bar's layout gives them: some filled
  // in opaque colours, the rest translucent empty ones, over a white card. The second is a
  // nutrient's bar at 360 px, one of whose edges falls halfway between two pixels at 2.625.
  const bars = [
    { x: 3.3, w: 100, colours: [[200, 0, 0, 255], [0, 0, 200, 255], ...Array(5).fill([128, 128, 128, 70])] },
    { x: 34, w: 148, colours: [...Array(6).fill([200, 0, 0, 255]), ...Array(7).fill([0, 0, 200, 255]), ...Array(7).fill([128, 128, 128, 70])] },
  ];
  const rows = await page.evaluate(async (bars) => {
    const { Painter, Pictures } = await import('./draw.js');
    const rectangle = (colour) => ({ colour, picture: '', mode: 'stretched', radius: 0, edge: colour, edgeWidth: 0, shadow: colour, shadowDepth: 0 });
    const object = (i, x, w, image, children = []) =>
      ({ i, x, y: 0, w, h: 10, ox: 0, oy: 0, scale: 1, opacity: 1, clip: false, image, label: false, control: false, children });
    return bars.flatMap(({ x, w, colours }) => [1, 2, 2.625].map((ratio) => {
      const width = w / colours.length;
      const cells = colours.map((colour, n) => object(10 + n, n * width, width, rectangle(colour)));
      const tree = { ...object(1, 0, x + w + 10, rectangle([255, 255, 255, 255]), [object(2, x, w, false, cells)]), y: 0.7 };
      const canvas = document.createElement('canvas');
      const painter = new Painter(canvas, new Pictures(() => new Uint8Array(), () => {}));
      painter.resize(x + w + 10, 12, ratio);
      painter.draw(tree, { pressed: null, focus: 0, byId: new Map(), caretShown: false, look: {} });
      const middles = colours.map((c, n) => Math.floor((x + (n + 0.5) * width) * ratio));
      const from = middles[0];
      const row = [...canvas.getContext('2d').getImageData(from, Math.floor(5.7 * ratio), middles[middles.length - 1] + 1 - from, 1).data];
      const pixels = Array.from({ length: row.length / 4 }, (_, k) => row.slice(4 * k, 4 * k + 4).join());
      return { bar: `${colours.length} cells at ${x}`, ratio, pixels, middles: middles.map((m) => m - from) };
    }));
  }, bars);
  for (const { bar, ratio, pixels, middles } of rows) {
    const cellColours = new Set(middles.map((m) => pixels[m]));
    assert.equal(cellColours.size, 3, `${bar}, at ${ratio}: red, blue and the empty cells' grey`);
    const seams = pixels.map((p, k) => [k, p]).filter(([, p]) => !cellColours.has(p));
    assert.deepEqual(seams, [], `${bar}, at ${ratio}: pixels between the cells in none of their colours`);
  }
});
