// Draws the scene's mirror on a canvas: images (plain or rounded rectangles with their edges and
// shadows, pictures tinted, stretched, nine-sliced or tiled), plain and rich labels, scroll
// indicators, and the looks of toggles, sliders, lists and the caret of the field being edited,
// as the window draws them, in the colours of the scene's palette (`state.look`). Each frame
// draws again only the part of the canvas whose objects changed since the frame before.
import { damage, onCanvas, overlap, union, widened } from './damage.js';
import { caretIndexAt, caretPlace, font, layoutText, richRuns } from './text.js';

const disabledOpacity = 0.5;

function rgba([r, g, b, a]) {
  return `rgba(${r},${g},${b},${a / 255})`;
}

// The palette entry `name` as a canvas colour; transparent when the program sent none.
function paletteColour(look, name) {
  return look && look[name] ? rgba(look[name]) : 'rgba(0,0,0,0)';
}

// `text` cut with an ellipsis to fit `width` in the context's font, as the window elides a
// caption, rather than broken off inside a letter.
function elided(context, text, width) {
  if (context.measureText(text).width <= width) return text;
  const letters = Array.from(text);
  let low = 0;
  let high = letters.length;
  while (low < high) {
    const middle = Math.ceil((low + high) / 2);
    if (context.measureText(`${letters.slice(0, middle).join('').trimEnd()}…`).width <= width) low = middle;
    else high = middle - 1;
  }
  return `${letters.slice(0, low).join('').trimEnd()}…`;
}

// The pixel edge nearest to `x`, the same for one edge reached by two sums that differ in their
// last bits (one cell's start plus its width, the next cell's start), even halfway between two.
function snapped(x) {
  return Math.round(Math.round(x * 256) / 256);
}

function roundedRect(context, width, height, radius) {
  context.beginPath();
  const r = Math.max(0, Math.min(radius, width / 2, height / 2));
  context.moveTo(r, 0);
  context.arcTo(width, 0, width, height, r);
  context.arcTo(width, height, 0, height, r);
  context.arcTo(0, height, 0, 0, r);
  context.arcTo(0, 0, width, 0, r);
  context.closePath();
}

// A picture that could not be fetched is asked for again no sooner than this many milliseconds
// later, so that the redraws of the screen showing it do not fetch it again and again.
const refetchPause = 5000;

async function fetchedBytes(address) {
  const response = await fetch(address);
  if (!response.ok) throw new Error(`${address}: ${response.status}`);
  return response.arrayBuffer();
}

// Pictures read from the program's file system, decoded once; tinted copies at the sizes drawn.
// Those left out of the program's data, `later` (their paths there, to their addresses on the
// site), are fetched when first asked for; until one is in, or when it cannot be fetched, it
// draws nothing, as a missing one does. `waiting` counts those asked for and still being fetched
// or decoded.
export class Pictures {
  constructor(readFile, changed, later = {}) {
    this.readFile = readFile;
    this.changed = changed;
    this.later = later;
    this.images = new Map();
    this.tinted = new Map();
    this.waiting = 0;
  }

  image(path) {
    let entry = this.images.get(path);
    if (!entry || (entry.failedAt !== undefined && performance.now() - entry.failedAt >= refetchPause)) {
      entry = this.load(path);
      this.images.set(path, entry);
    }
    return entry.ready ? entry.element : null;
  }

  load(path) {
    const type = path.endsWith('.svg') ? 'image/svg+xml' : 'image/png';
    const decode = (bytes) => {
      const element = new Image();
      element.src = URL.createObjectURL(new Blob([bytes], { type }));
      return element.decode().then(() => element);
    };
    const address = this.later[path];
    const decoded = address === undefined ? decode(this.readFile(path)) : fetchedBytes(address).then(decode);
    this.waiting += 1;
    const entry = { ready: false };
    entry.decoded = decoded.then((element) => {
      entry.element = element;
      entry.ready = true;
    }, () => {
      if (address !== undefined) entry.failedAt = performance.now();
    }).then(() => {
      this.waiting -= 1;
      this.changed();
    });
    return entry;
  }

  // Starts decoding the pictures at `paths` that can be read, before any scene asks for them.
  prepare(paths) {
    for (const path of paths) {
      try {
        this.image(path);
      } catch {
        // not among the program's files: decoded when a scene asks, as any other
      }
    }
  }

  // Resolves once every picture asked for so far is decoded or has failed to.
  settled() {
    return Promise.all([...this.images.values()].map((entry) => entry.decoded));
  }

  // The picture at `width` x `height` device pixels, multiplied by the colour (its alpha apart).
  tint(path, colour, width, height) {
    const image = this.image(path);
    if (!image) return null;
    width = Math.max(1, Math.ceil(width));
    height = Math.max(1, Math.ceil(height));
    const key = `${path}|${colour.slice(0, 3)}|${width}|${height}`;
    let canvas = this.tinted.get(key);
    if (!canvas) {
      canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0, width, height);
      if (colour[0] !== 255 || colour[1] !== 255 || colour[2] !== 255) {
        context.globalCompositeOperation = 'multiply';
        context.fillStyle = `rgb(${colour[0]},${colour[1]},${colour[2]})`;
        context.fillRect(0, 0, width, height);
        context.globalCompositeOperation = 'destination-in';
        context.drawImage(image, 0, 0, width, height);
      }
      if (this.tinted.size > 300) this.tinted.clear();
      this.tinted.set(key, canvas);
    }
    return canvas;
  }
}

export class Painter {
  constructor(canvas, pictures) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d');
    this.pictures = pictures;
    this.ratio = 1;
    // The objects of the frame on the canvas, and the rectangle of it being drawn (null: all
    // of it).
    this.shown = null;
    this.part = null;
    // The share of the canvas the last frame drew.
    this.drawnShare = 0;
  }

  resize(width, height, ratio) {
    this.ratio = ratio;
    this.canvas.width = Math.round(width * ratio);
    this.canvas.height = Math.round(height * ratio);
    this.canvas.style.width = `${width}px`;
    this.canvas.style.height = `${height}px`;
    // Sizing the canvas cleared it.
    this.shown = null;
  }

  // Draws the mirror `root`; `state` holds the focus and the pressed object's id. Another
  // scene or palette is drawn whole; otherwise what changed since the last frame is cleared and
  // drawn again, rectangle by rectangle, each with the objects that meet it, in order.
  draw(root, state) {
    const { width, height } = this.canvas;
    const frame = this.survey(root, state);
    const shown = this.shown;
    const area = shown && shown.root === root && shown.look === state.look ? damage(shown, frame, width, height) : null;
    this.shown = frame;
    this.drawnShare = area ? area.reduce((sum, r) => sum + r.w * r.h, 0) / (width * height) : 1;
    for (const part of area ?? [{ x: 0, y: 0, w: width, h: height }]) {
      this.part = area ? part : null;
      const context = this.context;
      context.save();
      context.setTransform(1, 0, 0, 1, 0, 0);
      if (area) {
        context.beginPath();
        context.rect(part.x, part.y, part.w, part.h);
        context.clip();
      }
      context.clearRect(part.x, part.y, part.w, part.h);
      context.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
      if (root) this.object(root, state);
      context.restore();
    }
    this.part = null;
  }

  // Every shown object of the tree, in drawing order, by id: the rectangle it draws in on the
  // canvas (`own`, whole device pixels), that of its subtree, and what decides its look (all
  // that the drawing below reads). A transparent object draws nothing, and nothing below it.
  survey(root, state) {
    const objects = new Map();
    const visit = (node, at, alpha, clip) => {
      if (node.hidden) return null;
      let { s, x, y } = at;
      x += s * (node.x + node.ox);
      y += s * (node.y + node.oy);
      if (node.scale !== 1) {
        x += s * (1 - node.scale) * (node.w / 2);
        y += s * (1 - node.scale) * (node.h / 2);
        s *= node.scale;
      }
      const place = { s, x, y };
      const disabled = node.control && (!node.control.interactable || node.control.readOnly);
      const opacity = alpha * node.opacity * (disabled ? disabledOpacity : 1);
      const entry = { own: null, subtree: null, look: null, index: objects.size };
      objects.set(node.i, entry);
      if (!(opacity > 0)) {
        this.askForPictures(node);
        entry.look = opacity;
        return entry;
      }
      const inner = node.clip ? overlap(clip, onCanvas({ x: 0, y: 0, w: node.w, h: node.h }, place)) : clip;
      const picture = node.image && node.image.picture ? this.pictures.image(node.image.picture) : null;
      const pressed = state.pressed === node.i && Boolean(node.control);
      const caret = this.caretParts(node, state);
      entry.own = widened(union(overlap(clip, onCanvas(this.imageBounds(node, picture), place)),
        overlap(inner, onCanvas(this.innerBounds(node, state, pressed, caret), place))));
      entry.whole = this.uncut(node, state, pressed, picture).map((r) => widened(onCanvas(r, place)));
      entry.look = [s, x, y, opacity, clip, inner, node.w, node.h, node.image, Boolean(picture), node.label,
        node.control, node.bar, pressed, caret];
      let subtree = entry.own;
      for (const child of node.children) subtree = union(subtree, visit(child, place, opacity, inner)?.subtree);
      entry.subtree = subtree;
      return entry;
    };
    const canvas = { x: 0, y: 0, w: this.canvas.width, h: this.canvas.height };
    if (root) visit(root, { s: this.ratio, x: 0, y: 0 }, 1, canvas);
    return { root, look: state.look, objects };
  }

  // The shapes the object draws with antialiased curves, in its own units: a clip that cuts
  // one changes how its edges come out (plain rectangles, pictures and text come out the same),
  // so a part of the canvas drawn again holds each of them whole or not at all. Rounded
  // rectangles, edges and their shadows; the looks of controls, scroll indicators and the
  // pressed shade.
  uncut(node, state, pressed, picture) {
    const parts = [];
    const image = node.image;
    if (image && !(image.radius <= 0 && !(image.edgeWidth > 0)) && (!image.picture || image.shadowDepth > 0)) {
      parts.push(this.imageBounds(node, picture));
    }
    const looks = node.control && node.control.kind !== 'button' && node.control.kind !== 'input';
    if (looks || node.bar || pressed) parts.push(this.innerBounds(node, state, pressed, null));
    return parts.filter(Boolean);
  }

  // What the object's image covers, in its own units: its rectangle, the shadow below it, and
  // the corners of a nine-sliced picture larger than the object. Null for none yet.
  imageBounds(node, picture) {
    const image = node.image;
    if (!image || (image.picture && !picture)) return null;
    let { w, h } = node;
    if (picture && image.mode === 'sliced') {
      const corner = Math.floor(Math.min(picture.naturalWidth || 1, picture.naturalHeight || 1) / 3);
      w = Math.max(w, corner);
      h = Math.max(h, corner);
    }
    const rect = { x: 0, y: 0, w, h };
    return image.shadowDepth > 0 ? union(rect, { x: 0, y: image.shadowDepth, w: node.w, h: node.h }) : rect;
  }

  // What the object draws over its image, inside its own clip, in its own units: its text (with
  // room for what letters draw beyond their lines), its control with the knobs' edges, the
  // scroll indicator, the pressed shade, the caret and selection.
  innerBounds(node, state, pressed, caret) {
    let bounds = null;
    if (node.label) bounds = this.textBounds(node);
    if (node.control) {
      const look = state.look ?? {};
      const margin = (look['control-knob-border'] ?? 0) + 1;
      const left = node.control.kind === 'toggle' ? Math.min(0, node.w - this.toggleSize(node, look).width) : 0;
      bounds = union(bounds, { x: left - margin, y: -margin, w: node.w - left + 2 * margin, h: node.h + 2 * margin });
    }
    if (node.bar) bounds = union(bounds, node.bar);
    if (pressed) bounds = union(bounds, { x: 0, y: 0, w: node.w, h: node.h });
    if (caret) bounds = union(union(bounds, caret.selection), caret.caret);
    return bounds;
  }

  textBounds(node) {
    const laid = this.laidLabel(node);
    const justified = node.label.align === 'justified';
    let left = justified ? 0 : Infinity;
    let right = justified ? node.w : -Infinity;
    for (const line of laid.lines) {
      const start = this.lineLeft(node, line);
      left = Math.min(left, start);
      right = Math.max(right, start + line.width);
    }
    const margin = node.label.size / 2;
    return { x: left - margin, y: this.lineTop(node, laid) - margin, w: right - left + 2 * margin, h: laid.height + 2 * margin };
  }

  object(node, state) {
    if (node.hidden) return;
    const seen = this.part && this.shown.objects.get(node.i);
    if (seen && !overlap(this.part, seen.subtree)) return;
    const own = !seen || Boolean(overlap(this.part, seen.own));
    const context = this.context;
    context.save();
    context.translate(node.x + node.ox, node.y + node.oy);
    if (node.scale !== 1) {
      context.translate(node.w / 2, node.h / 2);
      context.scale(node.scale, node.scale);
      context.translate(-node.w / 2, -node.h / 2);
    }
    // A field that cannot be typed into at the moment looks like a control that cannot be used.
    const disabled = node.control && (!node.control.interactable || node.control.readOnly);
    context.globalAlpha *= node.opacity * (disabled ? disabledOpacity : 1);
    if (context.globalAlpha > 0) {
      if (own && node.image) this.image(node);
      // A clipping node cuts its own text too: the label that shows a field's text stays inside.
      if (node.clip) {
        context.beginPath();
        context.rect(0, 0, node.w, node.h);
        context.clip();
      }
      if (own && node.label) this.label(node);
      if (own && node.control) this.control(node, state.look ?? {});
      for (const child of node.children) this.object(child, state);
      if (own && node.bar) this.scrollIndicator(node.bar);
      if (own && state.pressed === node.i && node.control) {
        context.fillStyle = paletteColour(state.look, 'pressed-shade');
        roundedRect(context, node.w, node.h, node.image ? node.image.radius : 0);
        context.fill();
      }
      if (own) this.caret(node, state);
    } else {
      this.askForPictures(node);
    }
    context.restore();
  }

  // What fades in starts decoding its pictures while it is still transparent, so that it shows
  // them in the frame it appears in.
  askForPictures(node) {
    if (node.hidden) return;
    if (node.image && node.image.picture) this.pictures.image(node.image.picture);
    for (const child of node.children) this.askForPictures(child);
  }

  scrollIndicator(bar) {
    const context = this.context;
    context.save();
    context.translate(bar.x, bar.y);
    context.fillStyle = rgba(bar.colour);
    roundedRect(context, bar.w, bar.h, bar.w / 2);
    context.fill();
    context.restore();
  }

  image(node) {
    const { colour, picture, mode, radius, edge, edgeWidth, shadow, shadowDepth } = node.image;
    const context = this.context;
    const { w, h } = node;
    const square = radius <= 0 && !(edgeWidth > 0);
    if (shadowDepth > 0) {
      context.save();
      context.translate(0, shadowDepth);
      context.fillStyle = rgba(shadow);
      this.fillShape(w, h, radius, square);
      context.restore();
    }
    if (!picture) {
      context.fillStyle = rgba(colour);
      this.fillShape(w, h, radius, square);
      if (edgeWidth > 0) {
        // Along the inside of the rectangle, as the window draws it.
        context.save();
        context.translate(edgeWidth / 2, edgeWidth / 2);
        context.strokeStyle = rgba(edge);
        context.lineWidth = edgeWidth;
        roundedRect(context, w - edgeWidth, h - edgeWidth, Math.max(0, radius - edgeWidth / 2));
        context.stroke();
        context.restore();
      }
      return;
    }
    const image = this.pictures.image(picture);
    if (!image) return;
    const alpha = context.globalAlpha;
    context.globalAlpha = alpha * (colour[3] / 255);
    const ratio = this.ratio;
    if (mode === 'stretched') {
      const tinted = this.pictures.tint(picture, colour, w * ratio, h * ratio);
      if (tinted) context.drawImage(tinted, 0, 0, w, h);
    } else {
      const nw = image.naturalWidth || 1;
      const nh = image.naturalHeight || 1;
      const tinted = this.pictures.tint(picture, colour, nw * ratio, nh * ratio);
      if (tinted && mode === 'tiled') {
        const pattern = context.createPattern(tinted, 'repeat');
        pattern.setTransform(new DOMMatrix().scale(1 / ratio));
        context.fillStyle = pattern;
        context.fillRect(0, 0, w, h);
      } else if (tinted) {
        this.nineSlice(tinted, nw, nh, w, h);
      }
    }
    context.globalAlpha = alpha;
  }

  // A plain rectangle (`square`) is filled to whole device pixels, its sides rounded to the
  // nearest pixel edge: rectangles laid side by side (the cells of a share bar) then meet
  // without a seam, where two half-covered pixels on a shared side let the background through.
  fillShape(w, h, radius, square) {
    const context = this.context;
    if (square) {
      const m = context.getTransform();
      const left = snapped(m.e);
      const top = snapped(m.f);
      const right = snapped(m.e + m.a * w);
      const bottom = snapped(m.f + m.d * h);
      if (right > left && bottom > top) {
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.fillRect(left, top, right - left, bottom - top);
        context.setTransform(m);
        return;
      }
    }
    roundedRect(context, w, h, radius);
    context.fill();
  }

  // Fixed corners of a third of the picture's shorter side, stretched edges and middle.
  nineSlice(tinted, nw, nh, w, h) {
    const corner = Math.floor(Math.min(nw, nh) / 3);
    const s = tinted.width / nw;
    const sx = [0, corner, nw - corner, nw];
    const sy = [0, corner, nh - corner, nh];
    const dx = [0, corner, Math.max(corner, w - corner), w];
    const dy = [0, corner, Math.max(corner, h - corner), h];
    for (let row = 0; row < 3; ++row) {
      for (let column = 0; column < 3; ++column) {
        const sw = sx[column + 1] - sx[column];
        const sh = sy[row + 1] - sy[row];
        const dw = dx[column + 1] - dx[column];
        const dh = dy[row + 1] - dy[row];
        if (sw > 0 && sh > 0 && dw > 0 && dh > 0) {
          this.context.drawImage(tinted, sx[column] * s, sy[row] * s, sw * s, sh * s, dx[column], dy[row], dw, dh);
        }
      }
    }
  }

  // The label's lines, laid out as they were measured, aligned in the object's rectangle.
  laidLabel(node) {
    const label = node.label;
    const key = `${label.text}|${label.size}|${label.bold}|${label.rich}|${label.wrap}|${node.w}`;
    if (node.laidKey !== key) {
      const base = { bold: label.bold, italic: false, underline: false, colour: null };
      const runs = label.rich ? richRuns(label.text, base) : [{ ...base, text: label.text }];
      node.laid = layoutText(runs, label.size, label.wrap ? node.w : null);
      node.laidKey = key;
    }
    return node.laid;
  }

  lineTop(node, laid) {
    const { valign } = node.label;
    if (valign === 'middle') return (node.h - laid.height) / 2;
    if (valign === 'bottom') return node.h - laid.height;
    return 0;
  }

  lineLeft(node, line) {
    const { align } = node.label;
    if (align === 'center') return (node.w - line.width) / 2;
    if (align === 'right') return node.w - line.width;
    return 0;
  }

  label(node) {
    const label = node.label;
    const laid = this.laidLabel(node);
    const context = this.context;
    context.textBaseline = 'alphabetic';
    const top = this.lineTop(node, laid);
    laid.lines.forEach((line, index) => {
      const y = top + index * laid.lineHeight + laid.ascent;
      const justify = label.align === 'justified' && index < laid.lines.length - 1 && line.pieces.length > 1;
      const gaps = line.pieces.filter((p) => p.text.startsWith(' ')).length;
      const extra = justify && gaps > 0 ? (node.w - line.width) / gaps : 0;
      let shift = justify ? 0 : this.lineLeft(node, line);
      for (const piece of line.pieces) {
        if (piece.text.startsWith(' ')) shift += extra;
        context.font = font(label.size, piece.run.bold, piece.run.italic);
        context.fillStyle = piece.run.colour || rgba(label.colour);
        context.fillText(piece.text, piece.x + shift, y);
        if (piece.run.underline) context.fillRect(piece.x + shift, y + 2, piece.width, 1);
      }
    });
  }

  // A switch's track: at most the object's height, its length in proportion.
  toggleSize(node, look) {
    const height = Math.min(node.h, look['toggle-height']);
    return { width: height * look['toggle-length'], height };
  }

  control(node, look) {
    const control = node.control;
    const accent = paletteColour(look, 'brand');
    const knobColour = paletteColour(look, 'control-knob');
    const context = this.context;
    if (control.kind === 'toggle') {
      const { width, height } = this.toggleSize(node, look);
      const x = node.w - width;
      const y = (node.h - height) / 2;
      context.save();
      context.translate(x, y);
      context.fillStyle = control.on ? accent : paletteColour(look, 'toggle-off');
      roundedRect(context, width, height, height / 2);
      context.fill();
      const inset = look['toggle-knob-inset'];
      const knob = height - 2 * inset;
      context.translate(control.on ? width - knob - inset : inset, inset);
      context.fillStyle = knobColour;
      roundedRect(context, knob, knob, knob / 2);
      context.fill();
      context.restore();
    } else if (control.kind === 'slider') {
      const handle = Math.min(node.h, look['slider-handle']);
      const trackHeight = look['slider-track-height'];
      const range = control.max - control.min;
      const position = range > 0 ? (control.value - control.min) / range : 0;
      const track = node.w - handle;
      context.save();
      context.translate(handle / 2, (node.h - trackHeight) / 2);
      context.fillStyle = paletteColour(look, 'slider-track');
      roundedRect(context, track, trackHeight, trackHeight / 2);
      context.fill();
      context.fillStyle = accent;
      roundedRect(context, track * position, trackHeight, trackHeight / 2);
      context.fill();
      context.restore();
      context.save();
      context.translate(track * position, (node.h - handle) / 2);
      context.fillStyle = knobColour;
      roundedRect(context, handle, handle, handle / 2);
      context.fill();
      context.strokeStyle = accent;
      context.lineWidth = look['control-knob-border'];
      context.stroke();
      context.restore();
    } else if (control.kind === 'dropdown') {
      const behind = node.image ? node.image.colour : [255, 255, 255, 255];
      const lightness = (Math.max(...behind.slice(0, 3)) + Math.min(...behind.slice(0, 3))) / 510;
      const colour = paletteColour(look, lightness < 0.5 ? 'text-light' : 'text');
      const size = Math.max(10, Math.round(node.h * 0.4));
      const room = Math.max(0, node.w - node.h * 0.6 - 20);
      context.save();
      context.beginPath();
      context.rect(12, 0, room, node.h);
      context.clip();
      context.font = font(size);
      context.fillStyle = colour;
      context.textBaseline = 'middle';
      context.fillText(elided(context, control.caption, room), 12, node.h / 2);
      context.restore();
      context.save();
      context.strokeStyle = colour;
      context.lineWidth = 2;
      context.lineCap = 'round';
      context.beginPath();
      const cx = node.w - 20;
      const cy = node.h / 2;
      context.moveTo(cx - 5, cy - 2);
      context.lineTo(cx, cy + 3);
      context.lineTo(cx + 5, cy - 2);
      context.stroke();
      context.restore();
    }
  }

  // Where in the field `node`'s text a point (x, y) within the field lies, as a caret position.
  caretIndex(node, x, y, state) {
    const shown = state.byId.get(node.control.shows);
    if (!shown || !shown.label) return 0;
    const laid = this.laidLabel(shown);
    const origin = state.offsetWithin(shown, node);
    const line = Math.max(0, Math.min(laid.lines.length - 1,
      Math.floor((y - origin.y - this.lineTop(shown, laid)) / laid.lineHeight)));
    return caretIndexAt(laid, line, x - origin.x - this.lineLeft(shown, laid.lines[line]), shown.label.size);
  }

  // The selection and the caret of the focused field, over the label that shows its text, as
  // rectangles in the field's units with their colours; null for a field not being edited.
  caretParts(node, state) {
    const control = node.control;
    if (state.focus !== node.i || !control || control.kind !== 'input') return null;
    const shown = state.byId.get(control.shows);
    if (!shown || !shown.label || control.readOnly || !control.interactable) return null;
    const laid = this.laidLabel(shown);
    const place = (position) => caretPlace(laid, position, shown.label.size);
    const at = place(control.caret);
    const origin = state.offsetWithin(shown, node);
    const top = origin.y + this.lineTop(shown, laid) + at.line * laid.lineHeight;
    const left = (x, line) => origin.x + this.lineLeft(shown, laid.lines[line]) + x;
    let selection = null;
    if (control.anchor !== control.caret) {
      const a = left(place(control.anchor).x, at.line);
      const b = left(at.x, at.line);
      selection = { x: Math.min(a, b), y: top, w: Math.abs(b - a), h: laid.lineHeight, colour: paletteColour(state.look, 'selection') };
    }
    const caret = state.caretShown
      ? { x: left(at.x, at.line), y: top, w: state.look['caret-width'], h: laid.lineHeight, colour: rgba(shown.label.colour) }
      : null;
    return { selection, caret };
  }

  caret(node, state) {
    const parts = this.caretParts(node, state);
    for (const part of parts ? [parts.selection, parts.caret] : []) {
      if (!part) continue;
      this.context.fillStyle = part.colour;
      this.context.fillRect(part.x, part.y, part.w, part.h);
    }
  }
}
