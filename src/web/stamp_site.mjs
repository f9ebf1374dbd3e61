// Finishes the site folder from the linked program and the page's files:
// - copies the program's three files (loader, wasm, resources) in under names that carry a hash
//   of their bytes, so that a host may let browsers keep them for a year, and removes those of
//   earlier builds; `program-files.js` tells the page their names and sizes, and the pictures
//   the first screen shows;
// - copies the pictures left out of the program's data (those of the article pages) into
//   pictures/, each named with a hash of its bytes, for the page to fetch when a scene first
//   shows one; `program-files.js` maps their paths in the program's file system to them;
// - writes the service worker's version (a hash of every file) and list of files;
// - writes a gzip (.gz) and a Brotli (.br) copy of every file that compresses, for the server to
//   send with Content-Encoding: the gzip copies by Debian's zopfli, whose search for the longest
//   matches makes them 5 to 7 % smaller than zlib's best while every browser reads them alike;
// - prints what a first visit loads, raw and compressed, against the budget on the wire, and
//   fails over it (gzip: what every browser accepts).
//   node stamp_site.mjs PROGRAM_FOLDER SITE_FOLDER [LATER_PICTURE...]
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, statSync, unlinkSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const budget = 1.5 * 1000 * 1000;
const [programFolder, site, ...laterSources] = process.argv.slice(2);
const worker = 'sw.js';
const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex');

// The program's files, named by their hash.
const program = {};
const hashedNames = new Set();
for (const [role, file] of [['script', 'vitanor.js'], ['wasm', 'vitanor.wasm'], ['data', 'vitanor.data']]) {
  const bytes = readFileSync(join(programFolder, file));
  const [stem, extension] = file.split('.');
  const name = `${stem}-${hashOf(bytes).slice(0, 16)}.${extension}`;
  copyFileSync(join(programFolder, file), join(site, name));
  program[role] = { name, size: bytes.length };
  hashedNames.add(name);
}
const earlier = /^vitanor(-[0-9a-f]+)?\.(js|wasm|data)(\.gz|\.br)?$/;
for (const name of readdirSync(site)) {
  const base = name.replace(/\.(gz|br)$/, '');
  if (earlier.test(name) && !hashedNames.has(base)) unlinkSync(join(site, name));
}
// The pictures fetched when first shown, named by their hash; those of earlier builds go.
const pictureFolder = 'pictures';
mkdirSync(join(site, pictureFolder), { recursive: true });
const laterPictures = {};
const pictureNames = new Set();
for (const source of laterSources) {
  const file = basename(source);
  const dot = file.lastIndexOf('.');
  const name = `${file.slice(0, dot)}-${hashOf(readFileSync(source)).slice(0, 16)}${file.slice(dot)}`;
  copyFileSync(source, join(site, pictureFolder, name));
  laterPictures[`/resources/pictures/${file}`] = `${pictureFolder}/${name}`;
  pictureNames.add(name);
}
for (const name of readdirSync(join(site, pictureFolder))) {
  if (!pictureNames.has(name.replace(/\.(gz|br)$/, ''))) unlinkSync(join(site, pictureFolder, name));
}
// The pictures the main menu shows with the default settings (the list the desktop draws ahead):
// the page decodes them while the program opens.
const firstPictures = readFileSync(new URL('../../tools/pictures/drawn_ahead.txt', import.meta.url), 'utf8')
  .split('\n').filter((line) => line.trim() && !line.startsWith('#'))
  .map((line) => `/resources/pictures/${line.split(/\s+/)[0]}.svg`);
writeFileSync(join(site, 'program-files.js'),
  `// Written by the build: the program's files and their sizes before compression, the pictures\n// of the first screen, and the site's addresses of the pictures fetched when first shown.\nexport const programFiles = ${JSON.stringify(program)};\nexport const firstPictures = ${JSON.stringify(firstPictures)};\nexport const laterPictures = ${JSON.stringify(laterPictures)};\n`);

// The service worker: its version and what it keeps.
const compressedCopy = /\.(gz|br)$/;
// Folders (the licences in about/) are served but neither cached nor counted; the pictures
// fetched later are cached but not counted in what a first visit loads.
const files = readdirSync(site)
  .filter((name) => name !== worker && !compressedCopy.test(name) && statSync(join(site, name)).isFile())
  .sort();
const later = Object.values(laterPictures).sort();
const siteHash = createHash('sha256');
for (const name of [...files, ...later]) siteHash.update(name).update(readFileSync(join(site, name)));
const template = readFileSync(join(site, worker), 'utf8');
writeFileSync(join(site, worker), template
  .replace('@VERSION@', siteHash.digest('hex').slice(0, 16))
  .replace('@FILES@', JSON.stringify(['./', ...files]))
  .replace('@LATER_FILES@', JSON.stringify(later)));

// Compressed copies, kept where they are smaller.
const compressible = /\.(html|css|js|mjs|wasm|data|svg|json|webmanifest)$/;
const sizes = new Map();
for (const name of [...files, worker, ...later]) {
  const bytes = readFileSync(join(site, name));
  const size = { raw: bytes.length, gzip: bytes.length, brotli: bytes.length };
  for (const [encoding, suffix, compress] of [
    ['gzip', '.gz', () => execFileSync('zopfli', ['-c', join(site, name)], { maxBuffer: 64 << 20 })],
    ['brotli', '.br', () => brotliCompressSync(bytes, { params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } })],
  ]) {
    const path = join(site, name + suffix);
    const packed = compressible.test(name) ? compress() : null;
    if (packed && packed.length < bytes.length) {
      writeFileSync(path, packed);
      size[encoding] = packed.length;
    } else {
      try { unlinkSync(path); } catch { /* none written before */ }
    }
  }
  sizes.set(name, size);
}

const kb = (n) => `${(n / 1000).toFixed(0)} kB`;
const total = { raw: 0, gzip: 0, brotli: 0 };
const laterTotal = { raw: 0, gzip: 0, brotli: 0 };
const rows = [];
const laterNames = new Set(later);
for (const [name, size] of sizes) {
  const sum = laterNames.has(name) ? laterTotal : total;
  for (const key of Object.keys(sum)) sum[key] += size[key];
  if (!laterNames.has(name)) rows.push(`  ${name.padEnd(30)} ${String(size.raw).padStart(9)} B ${String(size.gzip).padStart(9)} B gzip ${String(size.brotli).padStart(9)} B brotli`);
}
const sums = (sum) => `${kb(sum.raw)}, ${kb(sum.gzip)} gzip, ${kb(sum.brotli)} brotli`;
console.log(`web: what the site holds\n${rows.join('\n')}`);
console.log(`web: ${later.length} pictures fetched when first shown: ${sums(laterTotal)}`);
console.log(`web: total ${sums(total)}; budget ${kb(budget)} gzip`);
if (total.gzip > budget) {
  console.error('web: over the size budget');
  process.exit(1);
}
