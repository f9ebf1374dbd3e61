// The settings file of the program's store kept in the browser's localStorage between visits.
// The program's own store reads and writes it, with its header and checksum; the page copies it
// in before the program starts and out after every change. A damaged file, which the store sets
// aside as settings.corrupt and replaces by the defaults, is kept once under its own key.

const key = 'vitanor.settings';
const asideKey = 'vitanor.settings.corrupt';
const folder = '/settings';
const file = `${folder}/settings`;
const aside = `${file}.corrupt`;

export class SettingsMirror {
  constructor(storage) {
    this.storage = storage;
    this.saved = null;
  }

  get(name) {
    try {
      return this.storage.getItem(name);
    } catch {
      return null; // storage refused (a private window): the defaults apply
    }
  }

  set(name, value) {
    try {
      if (value === null) this.storage.removeItem(name);
      else this.storage.setItem(name, value);
    } catch {
      // Nothing is kept then, as when a settings file cannot be written.
    }
  }

  // Before the program starts: the kept file where its store looks for it.
  restore(fs) {
    fs.mkdir(folder);
    const text = this.get(key);
    if (text !== null) fs.writeFile(file, text);
    this.saved = text;
  }

  // After each change: what the store wrote or set aside.
  save(fs) {
    if (fs.analyzePath(aside).exists) {
      if (this.get(asideKey) === null) this.set(asideKey, fs.readFile(aside, { encoding: 'utf8' }));
      fs.unlink(aside);
    }
    const text = fs.analyzePath(file).exists ? fs.readFile(file, { encoding: 'utf8' }) : null;
    if (text !== this.saved) {
      this.set(key, text);
      this.saved = text;
    }
  }
}
