// The settings file of the program's store kept in the browser's localStorage between visits.
// The program's own store reads and writes it, with its header and checksum; the page copies it
// in before the program starts, and the store hands every file it writes to `keep`, whose failure
// (storage full or turned off) fails the save, so that the settings screen says the choice was
// not kept. What another tab stores is copied in as it happens, and the store, which reads the
// file again before each save and writes only the settings changed here, keeps it. A damaged
// file, which the store sets aside as settings.corrupt and replaces by the defaults, is kept once
// under its own key.

const key = 'vitanor.settings';
const asideKey = 'vitanor.settings.corrupt';
const folder = '/settings';
const file = `${folder}/settings`;
const aside = `${file}.corrupt`;

// The page's localStorage, or null where the browser refuses it (site data blocked): the
// program then starts from the defaults, as in a private window.
export function pageStorage(window) {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

export class SettingsMirror {
  constructor(storage) {
    this.storage = storage;
    this.saved = null;
    this.fs = null;
  }

  get(name) {
    try {
      return this.storage?.getItem(name) ?? null;
    } catch {
      return null; // storage refused: the defaults apply
    }
  }

  // Whether the storage took the change.
  set(name, value) {
    try {
      if (value === null) this.storage.removeItem(name);
      else this.storage.setItem(name, value);
      return true;
    } catch {
      return false;
    }
  }

  // Before the program starts: the kept file where its store looks for it.
  restore(fs) {
    this.fs = fs;
    fs.mkdir(folder);
    const text = this.get(key);
    if (text !== null) fs.writeFile(file, text);
    this.saved = text;
  }

  // Called by the program's store with every file it writes.
  keep(text) {
    if (text === this.saved) return true;
    if (!this.set(key, text)) return false;
    this.saved = text;
    return true;
  }

  // Another tab changed the kept file (a `storage` event): the next save starts from its values.
  pull() {
    const text = this.get(key);
    if (this.fs === null || text === this.saved) return;
    if (text === null) {
      if (this.fs.analyzePath(file).exists) this.fs.unlink(file);
    } else {
      this.fs.writeFile(file, text);
    }
    this.saved = text;
  }

  // After each change: a file the store set aside, and a file it removed.
  save(fs) {
    if (fs.analyzePath(aside).exists) {
      if (this.get(asideKey) === null) this.keepAside(fs.readFile(aside, { encoding: 'utf8' }));
      fs.unlink(aside);
    }
    const text = fs.analyzePath(file).exists ? fs.readFile(file, { encoding: 'utf8' }) : null;
    if (text !== this.saved && this.set(key, text)) this.saved = text;
  }

  // A large damaged file may not fit twice: its own place is given up for the copy. One that
  // still does not fit is dropped, and the console says so.
  keepAside(damaged) {
    if (this.set(asideKey, damaged)) return;
    if (this.get(key) === damaged && this.set(key, null)) {
      this.saved = null;
      if (this.set(asideKey, damaged)) return;
    }
    console.warn(`vitanor: the damaged settings (${damaged.length} characters) do not fit in the browser's storage and were dropped`);
  }
}
