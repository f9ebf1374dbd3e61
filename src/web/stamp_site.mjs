// Finishes the site folder: writes the service worker's version (a hash of every file) and list
// of files, then prints what the page loads, gzipped, against the budget, and fails over it.
//   node stamp_site.mjs SITE_FOLDER
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

const budget = 1.5 * 1000 * 1000;
const site = process.argv[2];
const worker = 'sw.js';
// The page's own files; folders (the licences in about/) are served but neither cached nor loaded.
const files = readdirSync(site)
  .filter((name) => name !== worker && statSync(join(site, name)).isFile())
  .sort();

const hash = createHash('sha256');
for (const name of files) hash.update(name).update(readFileSync(join(site, name)));
const template = readFileSync(join(site, worker), 'utf8');
const cached = ['./', ...files];
writeFileSync(join(site, worker), template
  .replace('@VERSION@', hash.digest('hex').slice(0, 16))
  .replace('@FILES@', JSON.stringify(cached)));

let total = 0;
let totalRaw = 0;
const rows = [...files, worker].map((name) => {
  const bytes = readFileSync(join(site, name));
  const zipped = gzipSync(bytes, { level: 9 }).length;
  total += zipped;
  totalRaw += bytes.length;
  return `  ${name.padEnd(24)} ${String(bytes.length).padStart(9)} B ${String(zipped).padStart(9)} B gzipped`;
});
const kb = (n) => `${(n / 1000).toFixed(0)} kB`;
console.log(`web: what the page loads\n${rows.join('\n')}`);
console.log(`web: total ${kb(totalRaw)}, ${kb(total)} gzipped; budget ${kb(budget)} gzipped`);
if (total > budget) {
  console.error('web: over the size budget');
  process.exit(1);
}
