// What changed on the canvas between two frames: each frame's objects are recorded with the
// rectangle they cover in device pixels and everything their look depends on; those whose look
// or rectangle changed, appeared or went give the area to draw again, as a few whole-pixel
// rectangles. A shape with antialiased curves comes out differently where a clip cuts it, so
// the area grows to hold each such shape it meets whole. A change that covers most of the
// canvas, or that reorders what overlaps, is drawn whole.

// Over this share of the canvas, or this many separate rectangles, one full redraw is cheaper.
const fullShare = 0.75;
const mostRectangles = 24;
// Antialiasing reaches a pixel past an edge; the rest is rounding.
const antialiasMargin = 2;

export function union(a, b) {
  if (!a) return b;
  if (!b) return a;
  const x = Math.min(a.x, b.x);
  const y = Math.min(a.y, b.y);
  return { x, y, w: Math.max(a.x + a.w, b.x + b.w) - x, h: Math.max(a.y + a.h, b.y + b.h) - y };
}

export function overlap(a, b) {
  if (!a || !b) return null;
  const x = Math.max(a.x, b.x);
  const y = Math.max(a.y, b.y);
  const w = Math.min(a.x + a.w, b.x + b.w) - x;
  const h = Math.min(a.y + a.h, b.y + b.h) - y;
  return w > 0 && h > 0 ? { x, y, w, h } : null;
}

// `rect`, in the units of a transform that scales by `s` and then moves by (x, y), on the canvas.
export function onCanvas(rect, { s, x, y }) {
  return rect && { x: x + s * rect.x, y: y + s * rect.y, w: s * rect.w, h: s * rect.h };
}

// The whole pixels `rect` touches, with the antialiasing around it.
export function widened(rect) {
  if (!rect || !(rect.w > 0) || !(rect.h > 0)) return null;
  const x = Math.floor(rect.x) - antialiasMargin;
  const y = Math.floor(rect.y) - antialiasMargin;
  return { x, y, w: Math.ceil(rect.x + rect.w) + antialiasMargin - x, h: Math.ceil(rect.y + rect.h) + antialiasMargin - y };
}

// Whether two looks are the same: numbers, texts and the plain objects and arrays of the
// program's description, compared by value.
export function same(a, b) {
  if (a === b) return true;
  if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) return false;
  if (Array.isArray(a)) {
    if (!Array.isArray(b) || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (!same(a[i], b[i])) return false;
    return true;
  }
  const keys = Object.keys(a);
  if (keys.length !== Object.keys(b).length) return false;
  for (const key of keys) if (!(key in b) || !same(a[key], b[key])) return false;
  return true;
}

function contains(outer, inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

// Overlapping rectangles merged into the rectangle around both, until none overlap.
function merged(rects) {
  const out = [];
  for (let rect of rects) {
    for (let i = out.length - 1; i >= 0; --i) {
      if (overlap(rect, out[i])) {
        rect = union(rect, out[i]);
        out.splice(i, 1);
        i = out.length;
      }
    }
    out.push(rect);
  }
  return out;
}

// The rectangles of the canvas (`width` x `height` device pixels) that `current` draws
// differently from `previous`, none overlapping, or null when the whole canvas is to be drawn.
// A frame is {objects: Map(id -> {own, look, index, whole})}: `own` the rectangle the object
// itself draws in (null for none), `look` what decides how, `index` its place in the drawing
// order, `whole` the rectangles of its shapes that a clip must not cut.
export function damage(previous, current, width, height) {
  const canvas = { x: 0, y: 0, w: width, h: height };
  const rects = [];
  const add = (rect) => {
    const inside = overlap(rect, canvas);
    if (inside) rects.push(inside);
  };
  let lastIndex = -1;
  for (const [id, now] of current.objects) {
    const before = previous.objects.get(id);
    if (!before) {
      add(now.own);
      continue;
    }
    // Objects drawn in another order than before may now cover each other the other way.
    if (before.index < lastIndex) return null;
    lastIndex = before.index;
    if (!same(before.own, now.own) || !same(before.look, now.look)) {
      add(before.own);
      add(now.own);
    }
  }
  for (const [id, before] of previous.objects) if (!current.objects.has(id)) add(before.own);
  let area = merged(rects);
  for (let grown = true; grown;) {
    grown = false;
    for (const now of current.objects.values()) {
      for (const part of now.whole ?? []) {
        const shape = overlap(part, canvas);
        if (shape && area.some((r) => overlap(r, shape) && !contains(r, shape))) {
          area = merged([...area, shape]);
          grown = true;
        }
      }
    }
  }
  if (area.length > mostRectangles) area = [area.reduce(union)];
  const share = area.reduce((sum, r) => sum + r.w * r.h, 0) / (width * height);
  return share > fullShare ? null : area;
}
