// The program's description of its shown tree, kept between descriptions, with the geometry the
// page needs: where each control and text lies, and what is under a point.

// The scene's tree as the page keeps it: the program describes changed objects in full and the
// others by id; a hidden subtree keeps what was known of it.
export class Mirror {
  constructor() {
    this.byId = new Map();
    this.root = null;
    this.scene = 0;
    this.focus = 0;
    this.cover = 0;
    this.generation = 0;
    // The palette's colours and numbers for the parts of controls the page paints itself.
    this.look = {};
  }

  merge(description) {
    if (description.scene !== this.scene) {
      this.byId.clear();
      this.scene = description.scene;
    }
    if (description.look) this.look = description.look;
    const generation = ++this.generation;
    const keep = (node) => {
      node.generation = generation;
      node.children.forEach(keep);
    };
    const visit = (d, parent) => {
      let node = this.byId.get(d.i);
      if (!node) {
        node = { i: d.i, x: 0, y: 0, w: 0, h: 0, ox: 0, oy: 0, scale: 1, opacity: 1, clip: false,
          image: false, label: false, control: false, children: [] };
        this.byId.set(d.i, node);
      }
      node.parent = parent;
      node.hidden = Boolean(d.hidden);
      if (node.hidden) {
        keep(node);
        return node;
      }
      node.generation = generation;
      if ('x' in d) {
        for (const k of ['n', 'x', 'y', 'w', 'h', 'ox', 'oy', 'scale', 'opacity', 'clip', 'image', 'label', 'control']) node[k] = d[k];
      }
      if ('bar' in d) node.bar = d.bar;
      node.children = d.c.map((child) => visit(child, node));
      return node;
    };
    this.root = visit(description.root, null);
    this.focus = description.focus;
    this.cover = description.cover ?? 0;
    for (const [id, node] of this.byId) if (node.generation !== generation) this.byId.delete(id);
  }

  // Where `node` lies within `ancestor`, in layout units.
  offsetWithin(node, ancestor) {
    let x = 0;
    let y = 0;
    for (let n = node; n && n !== ancestor; n = n.parent) {
      x += n.x + n.ox;
      y += n.y + n.oy;
    }
    return { x, y };
  }

  // Every shown control and text with its rectangle on the page and the part of it a scroll view
  // leaves visible (null for none), in the scene's order; texts inside a control are its name,
  // not texts of their own. Controls scrolled out of view stay, for Tab and screen readers. While
  // a focus scope is open, what lies outside the object that holds it (`cover`) is `covered`.
  placed() {
    const placed = [];
    const walk = (node, left, top, clip, inControl, covered) => {
      if (node.hidden) return;
      const x = left + node.x + node.ox;
      const y = top + node.y + node.oy;
      const rect = { x, y, w: node.w, h: node.h };
      const visible = clip && intersect(rect, clip);
      const text = node.label && !node.control && !inControl && node.label.text && node.opacity > 0;
      const outside = covered && node.i !== this.cover;
      if (node.control || text) placed.push({ node, rect, visible, clip, covered: outside });
      const inner = node.clip ? visible : clip;
      for (const child of node.children) walk(child, x, y, inner, inControl || Boolean(node.control), outside);
    };
    if (this.root) walk(this.root, 0, 0, { x: 0, y: 0, w: Infinity, h: Infinity }, false, this.cover !== 0);
    return placed;
  }

  // The topmost shown object at a page point that draws something or carries a control.
  hit(px, py) {
    const visit = (node, left, top) => {
      if (node.hidden) return null;
      const x = left + node.x + node.ox;
      const y = top + node.y + node.oy;
      const inside = px >= x && py >= y && px < x + node.w && py < y + node.h;
      if (node.clip && !inside) return null;
      for (let i = node.children.length - 1; i >= 0; --i) {
        const found = visit(node.children[i], x, y);
        if (found) return found;
      }
      return inside && (node.image || node.label || node.control || node.clip) ? node : null;
    };
    return this.root ? visit(this.root, 0, 0) : null;
  }
}

export function intersect(a, b) {
  const x = Math.max(a.x, b.x);
  const y = Math.max(a.y, b.y);
  const w = Math.min(a.x + a.w, b.x + b.w) - x;
  const h = Math.min(a.y + a.h, b.y + b.h) - y;
  return w > 0 && h > 0 ? { x, y, w, h } : null;
}
