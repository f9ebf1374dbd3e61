// Lines of text as the layout measures them and the page draws them: one algorithm for both, so
// that the sizes the scene lays out with and the drawn lines agree. Lines break at spaces, and
// inside a word that is wider than the line; "\n" ends a line.

const family = '"Vitanor Sans", sans-serif';
const measuring = document.createElement('canvas').getContext('2d');
const widths = new Map();

export function font(size, bold = false, italic = false) {
  const pixels = Math.max(1, Math.round(size));
  return `${italic ? 'italic ' : ''}${bold ? 'bold ' : ''}${pixels}px ${family}`;
}

function widthOf(text, fontText) {
  const key = fontText + '\u0000' + text;
  let width = widths.get(key);
  if (width === undefined) {
    measuring.font = fontText;
    width = measuring.measureText(text).width;
    if (widths.size > 20000) widths.clear();
    widths.set(key, width);
  }
  return width;
}

const lineHeights = new Map();
// The height of a line and the baseline's distance from its top, from the font's own ascent and
// descent.
export function lineMetrics(size) {
  const fontText = font(size);
  let metrics = lineHeights.get(fontText);
  if (!metrics) {
    measuring.font = fontText;
    const m = measuring.measureText('Hg');
    metrics = { ascent: m.fontBoundingBoxAscent, height: m.fontBoundingBoxAscent + m.fontBoundingBoxDescent };
    lineHeights.set(fontText, metrics);
  }
  return metrics;
}

// The markup of a rich label as runs: <b>, <i>, <u> and <color=#RRGGBB[AA]> style the text,
// <size=N> is dropped (the label has one size), anything else is shown as written.
export function richRuns(markup, base) {
  const runs = [];
  const stack = [{ ...base }];
  const tag = /<(\/?)(b|i|u|color|size)(=[^>]*)?>/y;
  let text = '';
  const flush = () => {
    if (text) runs.push({ ...stack[stack.length - 1], text });
    text = '';
  };
  for (let i = 0; i < markup.length;) {
    tag.lastIndex = i;
    const m = markup[i] === '<' ? tag.exec(markup) : null;
    if (!m) {
      text += markup[i++];
      continue;
    }
    flush();
    i = tag.lastIndex;
    const [, closing, name, value] = m;
    if (closing) {
      if (stack.length > 1) stack.pop();
      continue;
    }
    const style = { ...stack[stack.length - 1] };
    if (name === 'b') style.bold = true;
    if (name === 'i') style.italic = true;
    if (name === 'u') style.underline = true;
    if (name === 'color' && value) style.colour = value.slice(1);
    stack.push(style);
  }
  flush();
  return runs;
}

// Lays out `runs` ({text, bold, italic, ...}) at `size`; with `wrapWidth`, no line is wider.
// Returns {lines: [{pieces: [{text, run, x, width, start}], width}], lineHeight, ascent, width,
// height}; `start` counts characters (code points) from the start of the whole text.
export function layoutText(runs, size, wrapWidth) {
  const { height: lineHeight, ascent } = lineMetrics(size);
  const lines = [];
  let line = { pieces: [], width: 0 };
  let pendingSpace = null; // spaces waiting for the next word of the line
  let index = 0;
  const endLine = () => {
    lines.push(line);
    line = { pieces: [], width: 0 };
    pendingSpace = null;
  };
  const place = (text, run, width, start) => {
    line.pieces.push({ text, run, x: line.width, width, start });
    line.width += width;
  };
  for (const run of runs) {
    const fontText = font(size, run.bold, run.italic);
    for (const token of run.text.split(/(\n| +)/)) {
      if (token === '') continue;
      const length = [...token].length;
      if (token === '\n') {
        endLine();
      } else if (token[0] === ' ') {
        pendingSpace = { text: token, run, width: widthOf(token, fontText), start: index };
      } else {
        const width = widthOf(token, fontText);
        const spaceWidth = pendingSpace ? pendingSpace.width : 0;
        if (wrapWidth != null && line.pieces.length > 0 && line.width + spaceWidth + width > wrapWidth) {
          endLine();
        } else if (pendingSpace) {
          place(pendingSpace.text, pendingSpace.run, pendingSpace.width, pendingSpace.start);
        }
        pendingSpace = null;
        if (wrapWidth != null && width > wrapWidth) {
          // A word wider than the line is cut where it no longer fits.
          let chunk = '';
          let chunkStart = index;
          let offset = index;
          for (const character of token) {
            if (chunk && widthOf(chunk + character, fontText) > wrapWidth - line.width) {
              place(chunk, run, widthOf(chunk, fontText), chunkStart);
              endLine();
              chunk = '';
              chunkStart = offset;
            }
            chunk += character;
            offset += 1;
          }
          place(chunk, run, widthOf(chunk, fontText), chunkStart);
        } else {
          place(token, run, width, index);
        }
      }
      index += length;
    }
  }
  lines.push(line);
  const width = Math.max(0, ...lines.map((l) => l.width));
  return { lines, lineHeight, ascent, width, height: lines.length * lineHeight };
}

// What the scene's layout asks: the size of a plain text in whole pixels.
export function measure(text, size, bold, wrapWidth) {
  const laid = layoutText([{ text, bold }], size, wrapWidth);
  return { width: Math.ceil(laid.width), height: Math.ceil(laid.height) };
}

// The x of the caret before character `position` on the laid out text, and its line.
export function caretPlace(laid, position, size) {
  for (let l = 0; l < laid.lines.length; ++l) {
    const line = laid.lines[l];
    const last = l === laid.lines.length - 1;
    for (const piece of line.pieces) {
      const length = [...piece.text].length;
      if (position <= piece.start + length || (last && piece === line.pieces[line.pieces.length - 1])) {
        const before = [...piece.text].slice(0, Math.max(0, position - piece.start)).join('');
        return { x: piece.x + widthOf(before, font(size, piece.run.bold, piece.run.italic)), line: l };
      }
    }
    if (last) return { x: line.width, line: l };
  }
  return { x: 0, line: 0 };
}

// The caret position (in characters from the start of the whole text) nearest to `x` on line
// `line` of the laid out text: the inverse of caretPlace. On an empty line, the end of the text
// above it.
export function caretIndexAt(laid, line, x, size) {
  let best = { distance: Infinity, position: 0 };
  for (const above of laid.lines.slice(0, line)) {
    for (const piece of above.pieces) best.position = piece.start + [...piece.text].length;
  }
  for (const piece of laid.lines[line]?.pieces ?? []) {
    const fontText = font(size, piece.run.bold, piece.run.italic);
    const characters = [...piece.text];
    for (let k = 0; k <= characters.length; ++k) {
      const distance = Math.abs(piece.x + widthOf(characters.slice(0, k).join(''), fontText) - x);
      if (distance < best.distance) best = { distance, position: piece.start + k };
    }
  }
  return best.position;
}
