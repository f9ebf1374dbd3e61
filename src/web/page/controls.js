// The page's own controls and texts laid over the drawn scene, one per control and per text of
// the shown tree, in the scene's order: a phone's keyboard, the Tab key and screen readers work
// with them as with any page. Buttons and switches are <button>s, lists <select>s, sliders range
// inputs and fields <input>s whose every character goes to the program's validation hooks; texts
// are transparent page text. The canvas draws them all.

const inputModes = { decimal: 'decimal', integer: 'numeric', standard: 'text' };

function characterOffset(text, utf16Index) {
  return [...text.slice(0, utf16Index)].length;
}

function utf16Offset(text, characters) {
  return [...text].slice(0, characters).join('').length;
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
  constructor(layer, program, changed) {
    this.layer = layer;
    this.program = program;
    this.changed = changed;
    this.elements = new Map();
    this.places = new Map();
    this.updating = false;
    this.programFocus = 0;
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
  // and the element then shows what the program kept.
  editing(element, id) {
    const syncCaret = () => {
      const text = element.value;
      const start = characterOffset(text, element.selectionStart ?? text.length);
      const end = characterOffset(text, element.selectionEnd ?? text.length);
      const backwards = element.selectionDirection === 'backward';
      this.program.moveCaret(id, backwards ? end : start, false);
      this.program.moveCaret(id, backwards ? start : end, true);
    };
    element.addEventListener('beforeinput', (event) => {
      const type = event.inputType;
      const typed = type === 'insertText' || type === 'insertReplacementText' || type === 'insertFromPaste';
      const erased = type.startsWith('deleteContent');
      if (!typed && !erased) return; // composition: reconciled on 'input'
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
    element.addEventListener('input', () => {
      const before = element.dataset.text ?? '';
      const now = element.value;
      this.act(() => {
        if (now.startsWith(before)) this.program.type(id, now.slice(before.length));
        else for (let n = [...before].length - [...now].length; n > 0; --n) this.program.erase(id, false);
      });
    });
    element.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        this.act(() => this.program.finishEditing(id));
      }
    });
    for (const name of ['select', 'keyup', 'pointerup']) {
      element.addEventListener(name, () => this.act(syncCaret));
    }
  }

  // Gives the control the program's focus and scrolls the scroll view around it so that all of
  // it shows, as a keyboard user who tabbed to it needs to see it.
  reveal(id) {
    this.program.focus(id);
    const place = this.places.get(id);
    if (!place || !place.clip || place.clip.h === Infinity) return;
    const { rect, clip } = place;
    const below = rect.y + rect.h - (clip.y + clip.h);
    const above = clip.y - rect.y;
    if (above > 0) this.program.wheel(id, 0, -above);
    else if (below > 0) this.program.wheel(id, 0, Math.min(below, -above));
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
    for (const { node, rect, visible, clip, covered } of placed) {
      const element = this.element(node);
      if (element.inert !== covered) element.inert = covered;
      this.places.set(node.i, { rect, clip });
      const transform = `translate(${rect.x}px, ${rect.y}px)`;
      if (element.style.transform !== transform) element.style.transform = transform;
      element.style.width = `${rect.w}px`;
      element.style.height = `${rect.h}px`;
      const cut = !visible ? 'inset(50%)' : visible.w === rect.w && visible.h === rect.h ? ''
        : `inset(${visible.y - rect.y}px ${rect.x + rect.w - visible.x - visible.w}px ${rect.y + rect.h - visible.y - visible.h}px ${visible.x - rect.x}px)`;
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

  updateText(node, element) {
    const label = node.label;
    const shown = label.rich ? label.text.replace(/<[^>]*>/g, '') : label.text;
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
      if (element.value !== control.text) element.value = control.text;
      element.dataset.text = control.text;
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
