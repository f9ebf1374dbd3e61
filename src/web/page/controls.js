// The page's own controls and texts laid over the drawn scene, one per control and per text of
// the shown tree, in the scene's order: a phone's keyboard, the Tab key and screen readers work
// with them as with any page. Buttons and switches are <button>s, lists <select>s, sliders range
// inputs and fields <input>s whose every character goes to the program's validation hooks; texts
// are transparent page text. The canvas draws them all.

import { intersect } from './mirror.js';

// The smallest area a fingertip hits reliably (Material's touch target), in CSS pixels: a control
// drawn smaller takes taps on an area this size around its middle.
const touchTarget = 48;

function touchArea(rect) {
  const w = Math.max(rect.w, touchTarget);
  const h = Math.max(rect.h, touchTarget);
  return { x: rect.x - (w - rect.w) / 2, y: rect.y - (h - rect.h) / 2, w, h };
}

const inputModes = { decimal: 'decimal', integer: 'numeric', standard: 'text' };

function characterOffset(text, utf16Index) {
  return [...text.slice(0, utf16Index)].length;
}

function utf16Offset(text, characters) {
  return [...text].slice(0, characters).join('').length;
}

// The edit that turned `before` into `after`, whose caret (a UTF-16 index) now stands after the
// inserted text: the characters from..to of `before` (code points) replaced by `text`; null for
// none. The caret tells where text went in when the two ends alone cannot (typing "a" into "aa").
export function replacement(before, after, caret) {
  if (before === after) return null;
  const old = [...before];
  const now = [...after];
  const tail = now.length - Math.min(now.length, characterOffset(after, caret));
  const shorter = Math.min(old.length, now.length);
  let suffix = 0;
  while (suffix < shorter && old[old.length - 1 - suffix] === now[now.length - 1 - suffix]) ++suffix;
  suffix = Math.min(suffix, tail);
  let prefix = 0;
  while (prefix < shorter - suffix && old[prefix] === now[prefix]) ++prefix;
  return { from: prefix, to: old.length - suffix, text: now.slice(prefix, now.length - suffix).join('') };
}

// Bold texts set large are headings: the header's title (the screen's name) the first level, a
// card's heading the second.
const titleSize = 22;
const headingSize = 20;

function headingLevel(label) {
  if (!label.bold || label.size < headingSize) return 0;
  return label.size >= titleSize ? 1 : 2;
}

export class Controls {
  // `caretAt(id, x, y)` tells the caret position in field `id`'s drawn text nearest to the point
  // (x, y) within the field.
  constructor(layer, program, changed, caretAt) {
    this.layer = layer;
    this.caretAt = caretAt;
    this.program = program;
    this.changed = changed;
    this.elements = new Map();
    this.places = new Map();
    this.updating = false;
    this.programFocus = 0;
    // The program's announcements, read out politely: a live region that is there from the
    // start, since one that appears with its text is not read out by every screen reader.
    this.announcer = document.createElement('div');
    this.announcer.className = 'announcer';
    this.announcer.setAttribute('role', 'status');
    this.announcer.setAttribute('aria-live', 'polite');
    layer.after(this.announcer);
  }

  // Reads `text` out; the same words again are read again. An empty text withdraws the last.
  announce(text) {
    this.announcer.textContent = '';
    if (text) requestAnimationFrame(() => { this.announcer.textContent = text; });
  }

  element(node) {
    const kind = node.control ? node.control.kind : 'text';
    let element = this.elements.get(node.i);
    if (element && element.dataset.kind === kind) return element;
    element?.remove();
    if (kind === 'text') {
      element = document.createElement('div');
      // A text that a calculation rewrites (a result, a verdict, a hint) is read out.
      element.setAttribute('aria-live', 'polite');
    } else if (kind === 'dropdown') {
      element = document.createElement('select');
      element.addEventListener('change', () => this.act(() => this.program.choose(node.i, element.selectedIndex)));
    } else if (kind === 'slider') {
      element = document.createElement('input');
      element.type = 'range';
      element.addEventListener('input', () => this.act(() => this.program.slide(node.i, Number(element.value))));
    } else if (kind === 'input') {
      element = document.createElement('input');
      element.type = 'text';
      element.autocomplete = 'off';
      element.spellcheck = false;
      this.editing(element, node.i);
    } else {
      element = document.createElement('button');
      element.type = 'button';
      if (kind === 'toggle') element.setAttribute('role', 'switch');
      element.addEventListener('click', () => this.act(() => this.program.activate(node.i)));
    }
    element.className = kind === 'text' ? 'text' : 'control';
    element.dataset.kind = kind;
    element.dataset.id = node.i;
    if (kind !== 'text') {
      element.addEventListener('focus', () => {
        if (!this.updating) this.act(() => this.reveal(node.i));
      });
    }
    this.elements.set(node.i, element);
    return element;
  }

  // A field's text changes only through the program: typed characters and erasures go to it,
  // and the element then shows what the program kept. What the browser may not be kept from
  // doing (an input method's composition, its corrections replacing a word) is let happen and
  // then given to the program as the replacement it made, character by character through the
  // same checks; the element shows what the program kept.
  editing(element, id) {
    // The element's selection as the program's [anchor, caret].
    const selection = () => {
      const text = element.value;
      const start = characterOffset(text, element.selectionStart ?? text.length);
      const end = characterOffset(text, element.selectionEnd ?? text.length);
      return element.selectionDirection === 'backward' ? [end, start] : [start, end];
    };
    const syncCaret = () => {
      const [anchor, caret] = selection();
      this.program.moveCaret(id, anchor, false);
      this.program.moveCaret(id, caret, true);
    };
    // After a key or a press that may have moved the element's caret: the program's follows.
    const caretMoved = () => {
      const [anchor, caret] = selection();
      if (element.value === element.dataset.text && (anchor !== element.programAnchor || caret !== element.programCaret)) {
        this.act(syncCaret);
      }
    };
    element.addEventListener('beforeinput', (event) => {
      const type = event.inputType;
      const typed = type === 'insertText' || type === 'insertFromPaste';
      const erased = type === 'deleteContentBackward' || type === 'deleteContentForward';
      if (!event.cancelable || event.isComposing || (!typed && !erased)) return; // reconciled on 'input'
      event.preventDefault();
      this.act(() => {
        syncCaret();
        if (typed) {
          const text = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
          this.program.type(id, text);
        } else {
          this.program.erase(id, type === 'deleteContentForward');
        }
      });
    });
    // While an input method composes, the element keeps what it shows (setting its text would
    // confuse the input method's idea of it) and takes what the program kept when it ends.
    element.addEventListener('compositionstart', () => { element.dataset.composing = 'yes'; });
    element.addEventListener('compositionend', () => {
      delete element.dataset.composing;
      this.act(() => {});
    });
    element.addEventListener('input', () => {
      const edit = replacement(element.dataset.text ?? '', element.value, element.selectionEnd ?? element.value.length);
      if (!edit) return;
      this.act(() => {
        this.program.moveCaret(id, edit.from, false);
        this.program.moveCaret(id, edit.to, true);
        if (edit.text) this.program.type(id, edit.text);
        else this.program.erase(id, false);
      });
    });
    element.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        this.act(() => this.program.finishEditing(id));
      } else if (element.readOnly && (event.key.length === 1 || event.key === 'Backspace' || event.key === 'Delete')
        && !event.ctrlKey && !event.metaKey && !event.altKey) {
        // A read-only field takes no input events: a key that would type or erase, Space among
        // them, presses it instead, and it tells why nothing is typed.
        event.preventDefault();
        this.act(() => this.program.activate(id));
      }
    });
    // A tap places the caret where it lands in the drawn text, a double tap selects the word
    // there: the element's own text lies elsewhere, unseen.
    const tapped = (event) => {
      const place = this.places.get(id);
      if (!place) return;
      const text = [...element.value];
      const layer = this.layer.getBoundingClientRect();
      const at = this.caretAt(id, event.clientX - layer.left - place.rect.x, event.clientY - layer.top - place.rect.y);
      let [from, to] = [at, at];
      if (event.type === 'dblclick') {
        const word = (k) => k >= 0 && k < text.length && !/\s/u.test(text[k]);
        while (word(from - 1)) --from;
        while (word(to)) ++to;
      }
      element.setSelectionRange(utf16Offset(element.value, from), utf16Offset(element.value, to));
      this.act(() => {
        syncCaret();
        if (event.type === 'click') this.program.activate(id);
      });
    };
    element.addEventListener('click', tapped);
    element.addEventListener('dblclick', tapped);
    for (const name of ['select', 'keyup', 'pointerup']) {
      element.addEventListener(name, caretMoved);
    }
  }

  // Gives the control the program's focus and scrolls the scroll view around it so that all of
  // it shows, as a keyboard user who tabbed to it needs to see it.
  reveal(id) {
    this.program.focus(id);
    this.scrollIntoView(id);
  }

  // Scrolls the scroll view around the control so that all of it shows, with the area that takes
  // its taps; the top of it first where it cannot show whole.
  scrollIntoView(id) {
    const place = this.places.get(id);
    if (!place || !place.clip || place.clip.h === Infinity) return;
    const { box: rect, clip } = place;
    const below = rect.y + rect.h - (clip.y + clip.h);
    const above = clip.y - rect.y;
    if (above > 0) this.program.wheel(id, 0, -above);
    else if (below > 0) this.program.wheel(id, 0, Math.min(below, -above));
  }

  // The field being typed into, if any.
  get editedField() {
    const element = document.activeElement;
    return element?.dataset.kind === 'input' && this.elements.get(Number(element.dataset.id)) === element
      ? Number(element.dataset.id) : null;
  }

  act(action) {
    action();
    this.changed();
  }

  // Brings the elements up to date with `placed`: the shown controls and texts in the scene's
  // order, each with its rectangle on the page and the part of it left visible, outside of which
  // it is cut off (for touch too).
  update(placed, focusId) {
    // What goes goes first, so that what stays is never moved past it (a moved field would lose
    // the keyboard's focus).
    const wanted = new Set(placed.map(({ node }) => node.i));
    for (const [id, element] of this.elements) {
      if (!wanted.has(id)) {
        element.remove();
        this.elements.delete(id);
      }
    }
    this.updating = true; // focus given back here is no new focus for the program
    let previous = null;
    this.places.clear();
    for (const { node, rect, visible: drawn, clip, covered } of placed) {
      const element = this.element(node);
      if (element.inert !== covered) element.inert = covered;
      const box = node.control ? touchArea(rect) : rect;
      this.places.set(node.i, { rect, box, clip });
      const visible = node.control ? clip && intersect(box, clip) : drawn;
      const transform = `translate(${box.x}px, ${box.y}px)`;
      if (element.style.transform !== transform) element.style.transform = transform;
      element.style.width = `${box.w}px`;
      element.style.height = `${box.h}px`;
      const cut = !visible ? 'inset(50%)' : visible.w === box.w && visible.h === box.h ? ''
        : `inset(${visible.y - box.y}px ${box.x + box.w - visible.x - visible.w}px ${box.y + box.h - visible.y - visible.h}px ${visible.x - box.x}px)`;
      if (element.style.clipPath !== cut) element.style.clipPath = cut;
      element.dataset.name = node.n;
      const expected = previous ? previous.nextSibling : this.layer.firstChild;
      if (expected !== element) {
        const focused = document.activeElement === element;
        this.layer.insertBefore(element, expected);
        if (focused) element.focus({ preventScroll: true });
      }
      previous = element;
      if (node.control) this.updateControl(node, element);
      else this.updateText(node, element);
    }
    this.updating = false;
    // The page's focus follows the program's when that moves (Tab, a side menu opening or
    // closing), and stays where the page put it otherwise.
    const focused = this.elements.get(focusId);
    const moved = focusId !== this.programFocus;
    this.programFocus = focusId;
    if (moved && focused && document.activeElement !== focused) focused.focus({ preventScroll: true });
  }

  // The element is what a screen reader reads of a text the canvas draws: the label's spoken
  // sentence where it has one, else its text.
  updateText(node, element) {
    const label = node.label;
    const shown = label.spoken ?? (label.rich ? label.text.replace(/<[^>]*>/g, '') : label.text);
    if (element.textContent !== shown) element.textContent = shown;
    const level = headingLevel(label);
    if (level) {
      element.setAttribute('role', 'heading');
      element.setAttribute('aria-level', String(level));
    } else if (element.hasAttribute('role')) {
      element.removeAttribute('role');
      element.removeAttribute('aria-level');
    }
  }

  updateControl(node, element) {
    const control = node.control;
    element.setAttribute('aria-label', control.name);
    element.disabled = !control.interactable;
    if (control.kind === 'toggle') element.setAttribute('aria-checked', String(control.on));
    if (control.current) element.setAttribute('aria-current', 'page');
    else element.removeAttribute('aria-current');
    if (control.kind === 'dropdown') this.options(element, control);
    if (control.kind === 'slider') {
      element.min = control.min;
      element.max = control.max;
      element.step = control.whole ? 1 : 'any';
      if (Number(element.value) !== control.value) element.value = control.value;
    }
    if (control.kind === 'input') {
      element.inputMode = inputModes[control.type] ?? 'text';
      element.readOnly = control.readOnly;
      element.dataset.text = control.text;
      element.programAnchor = control.anchor;
      element.programCaret = control.caret;
      if (element.dataset.composing) return;
      if (element.value !== control.text) element.value = control.text;
      if (document.activeElement === element) {
        const start = utf16Offset(control.text, Math.min(control.caret, control.anchor));
        const end = utf16Offset(control.text, Math.max(control.caret, control.anchor));
        if (element.selectionStart !== start || element.selectionEnd !== end) element.setSelectionRange(start, end);
      }
    }
  }

  options(element, control) {
    const texts = control.options;
    if (element.options.length !== texts.length || [...element.options].some((o, i) => o.text !== texts[i])) {
      element.replaceChildren(...texts.map((text, index) => new Option(text, String(index))));
    }
    if (element.selectedIndex !== control.value) element.selectedIndex = control.value;
  }
}
