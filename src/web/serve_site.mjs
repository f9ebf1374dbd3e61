// Serves the built site as a host should (docs/web.md): the Brotli or gzip copy the build wrote,
// when the browser accepts it, with Content-Encoding; a year's cache lifetime for the files whose
// names carry their hash and revalidation for the others; the types a browser checks.
//   node serve_site.mjs SITE_FOLDER PORT [ADDRESS]
import { createHash } from 'node:crypto';
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';

const [site, port, address = '127.0.0.1'] = process.argv.slice(2);

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.md': 'text/markdown; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
};
const hashed = /^(vitanor-[0-9a-f]{16}\.(js|wasm|data)|pictures\/[A-Za-z0-9_]+-[0-9a-f]{16}\.svg)$/;
const encodings = [['br', '.br'], ['gzip', '.gz']];

// The site's files by name, read once: the page's own, the pictures fetched when first shown, and
// the attributions in about/.
const cache = new Map();
function file(name) {
  const path = join(site, name);
  let stat;
  try {
    stat = statSync(path);
  } catch {
    return null;
  }
  if (!stat.isFile()) return null;
  const known = cache.get(name);
  if (known && known.mtime === stat.mtimeMs) return known;
  const bytes = readFileSync(path);
  const entry = { bytes, mtime: stat.mtimeMs, tag: `"${createHash('sha256').update(bytes).digest('base64url').slice(0, 22)}"` };
  cache.set(name, entry);
  return entry;
}

function accepted(header) {
  const accepts = new Set();
  for (const part of (header ?? '').split(',')) {
    const [coding, ...parameters] = part.trim().split(';');
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (!q || Number(q.slice(2)) > 0) accepts.add(coding.trim().toLowerCase());
  }
  return accepts;
}

createServer((request, response) => {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://host').pathname).slice(1) || 'index.html';
  } catch {
    name = '';
  }
  const type = types[extname(name)];
  const original = /^(about\/(licenses\/)?|pictures\/)?[A-Za-z0-9_-][A-Za-z0-9._-]*$/.test(name) && type ? file(name) : null;
  if (!original) {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
    return;
  }
  const accepts = accepted(request.headers['accept-encoding']);
  let body = original.bytes;
  let tag = original.tag;
  const headers = {
    'Content-Type': type,
    'Cache-Control': hashed.test(name) ? 'public, max-age=31536000, immutable' : 'no-cache',
    'X-Content-Type-Options': 'nosniff',
  };
  const variants = encodings.map(([coding, suffix]) => [coding, file(name + suffix)]).filter(([, f]) => f);
  if (variants.length > 0) headers.Vary = 'Accept-Encoding';
  const chosen = variants.find(([coding]) => accepts.has(coding));
  if (chosen) {
    body = chosen[1].bytes;
    tag = `${tag.slice(0, -1)}-${chosen[0]}"`;
    headers['Content-Encoding'] = chosen[0];
  }
  headers.ETag = tag;
  if ((request.headers['if-none-match'] ?? '').split(',').map((t) => t.trim()).includes(tag)) {
    response.writeHead(304, headers).end();
    return;
  }
  headers['Content-Length'] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
}).listen(Number(port), address);
