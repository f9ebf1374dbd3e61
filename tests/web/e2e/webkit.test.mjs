// The page on WebKit, the engine of iOS Safari: WebKitGTK's MiniBrowser driven by its WebDriver
// (Debian's webkit2gtk-driver) on an X server of the test's own. The main menu draws, and the
// body mass index calculator works by taps and typed keys. VITANOR_SITE names the built site.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const siteServer = join(dirname(fileURLToPath(import.meta.url)), '../../../src/web/serve_site.mjs');
// WebKitGTK's own small browser, which Debian keeps in the library's folder of the machine's
// architecture.
const miniBrowser = readdirSync('/usr/lib', { withFileTypes: true })
  .map((entry) => join('/usr/lib', entry.name, 'webkit2gtk-4.1', 'MiniBrowser'))
  .find((path) => existsSync(path));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function freePort() {
  return new Promise((resolve) => {
    const probe = createServer();
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function until(condition, what, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await condition().catch(() => null);
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(200);
  }
}

const children = [];
let folder;
let driverUrl;
let session;

// One WebDriver command of the session (or of the driver, for a path without it).
async function command(method, path, body) {
  const response = await fetch(`${driverUrl}${path}`, {
    method, headers: { 'content-type': 'application/json' }, body: body ? JSON.stringify(body) : undefined,
  });
  const { value } = await response.json();
  if (!response.ok) throw new Error(`${method} ${path}: ${value?.error} ${value?.message}`);
  return value;
}
const run = (script) => command('POST', `/session/${session}/execute/sync`, { script, args: [] });
const control = async (name) => Object.values(await command('POST', `/session/${session}/element`,
  { using: 'css selector', value: `.control[data-name="${name}"]` }))[0];
const tap = async (name) => command('POST', `/session/${session}/element/${await control(name)}/click`, {});
const type = async (name, text) => {
  await tap(name);
  await command('POST', `/session/${session}/element/${await control(name)}/value`, { text });
};
// Quiet: no frame drawn between two looks 300 ms apart.
async function settle() {
  let seen = -1;
  await until(async () => {
    const frames = await run('return window.vitanor.stats.frames');
    const quiet = frames === seen;
    seen = frames;
    if (!quiet) await sleep(300);
    return quiet;
  }, 'the page to settle');
}

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'vitanor-webkit-'));
  const displayFile = join(folder, 'display');
  const xvfb = spawn('sh', ['-c', `exec Xvfb -displayfd 3 -screen 0 1024x1024x24 -nolisten tcp 3>"${displayFile}"`],
    { stdio: 'ignore' });
  children.push(xvfb);
  const display = `:${(await until(async () => readFileSync(displayFile, 'utf8').trim(), 'the X server'))}`;
  const [sitePort, driverPort] = [await freePort(), await freePort()];
  children.push(spawn(process.execPath, [siteServer, process.env.VITANOR_SITE, String(sitePort)], { stdio: 'ignore' }));
  children.push(spawn('WebKitWebDriver', [`--port=${driverPort}`], { stdio: 'ignore', env: { ...process.env, DISPLAY: display } }));
  driverUrl = `http://127.0.0.1:${driverPort}`;
  await until(() => command('GET', '/status').then((s) => s.ready), 'the WebDriver');
  const created = await command('POST', '/session', {
    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } } },
  });
  session = created.sessionId;
  await command('POST', `/session/${session}/window/rect`, { width: 412, height: 860 });
  await command('POST', `/session/${session}/url`, { url: `http://localhost:${sitePort}/?locale=az-AZ` });
  await until(() => run('return Boolean(window.vitanor && window.vitanor.stats.firstFrame !== null)'), 'the first frame');
  await settle();
});

after(async () => {
  if (session) await command('DELETE', `/session/${session}`).catch(() => {});
  for (const child of children.reverse()) child.kill();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

test('WebKit draws the main menu, its tiles among the page\'s controls', async () => {
  const drawn = await run(`
    const canvas = document.getElementById('scene');
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) colours.add(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
    return { colours: colours.size, tiles: [...document.querySelectorAll('.control')].map((e) => e.dataset.name) };`);
  assert.ok(drawn.colours > 20, `the canvas holds a drawn menu, not a blank page: ${drawn.colours} colours`);
  for (const tile of ['BodyTile', 'EnergyTile', 'FoodTile', 'MealTile', 'ArticlesTile', 'SettingsTile']) {
    assert.ok(drawn.tiles.includes(tile), `${tile} among ${drawn.tiles}`);
  }
});

test('WebKit: the body mass index of 172 cm and 81 kg, by taps and keys', async () => {
  await tap('BodyTile');
  await settle();
  await type('HeightField', '172');
  await type('WeightField', '81');
  await run('document.activeElement.blur()');
  await settle();
  const index = await until(() => run(
    'return document.querySelector(\'.text[data-name="BodyMassIndexLabel"]\')?.textContent'), 'the index');
  assert.match(index, /27,38/);
});
