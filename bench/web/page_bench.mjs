// Loads the web app in headless Chromium at a phone's size and prints, beside a page that draws
// one line of text served the same way (a local server, a service worker that keeps the page):
// the time to the first drawn frame on a first visit, on a reload and after the browser was
// closed and started again (the service worker answering, the compiled program from the
// browser's cache), at full speed and with the CPU throttled; where the app's time goes on the
// way to that frame; the page's memory; the time from a typed character to the frame that shows
// it, beside a page with one plain field, at full speed and throttled; then the cost of one user
// event (a character typed into a field, with the redraw) and of one idle second in frames.
// Figures only, no verdicts.
//   node bench/web/page_bench.mjs build-web/site [rounds] [EARLIER_SITE]
// (EARLIER_SITE, another build's site, is timed in the same rounds, e.g. the one before a change.)
// (puppeteer-core comes from tests/web/e2e: run `npm ci` there first.)
import { spawn } from 'node:child_process';
import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const e2e = join(here, '../../tests/web/e2e');
const { open, phone, settle } = await import(join(e2e, 'browser.mjs'));
const { default: puppeteer } = await import(pathToFileURL(createRequire(join(e2e, 'package.json')).resolve('puppeteer-core')).href);

const site = process.argv[2] ?? 'build-web/site';
const rounds = Number(process.argv[3] ?? 5);
const earlierSite = process.argv[4];
const throttles = [1, 4];
// How long a first visit stays open before the browser closes: the service worker installs and
// the browser stores the compiled program once its optimised code is ready.
const lingerMs = 4000;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mb = (bytes) => `${(bytes / 1e6).toFixed(1)} MB`;

function serve(folder) {
  return new Promise((resolve, reject) => {
    const port = 20000 + Math.floor(Math.random() * 20000);
    const server = spawn(process.execPath, [join(here, '../../src/web/serve_site.mjs'), folder, String(port)], { stdio: 'ignore' });
    const url = `http://localhost:${port}/`;
    const poll = async (attempt) => {
      try {
        if ((await fetch(url)).ok) return resolve({ url, close: () => server.kill() });
      } catch { /* not listening yet */ }
      if (attempt > 100) reject(new Error(`no server at ${url}`));
      else setTimeout(() => poll(attempt + 1), 100);
    };
    poll(0);
  });
}

function launch(profile) {
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args, userDataDir: profile });
}

async function memoryOf(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const { metrics } = await cdp.send('Performance.getMetrics');
  const metric = (name) => metrics.find((m) => m.name === name)?.value ?? 0;
  const wasm = await page.evaluate(() => window.vitanor?.program.memoryBytes?.() ?? 0);
  return { js: metric('JSHeapUsedSize'), wasm, nodes: metric('Nodes') };
}

// The first drawn frame and the app's marks on the way to it, in ms since the navigation began.
async function timed(page, navigate) {
  await navigate();
  await page.waitForFunction(() => (window.vitanor?.stats ?? window.stats)?.firstFrame != null, { timeout: 60000 });
  return page.evaluate(() => ({
    firstFrame: (window.vitanor?.stats ?? window.stats).firstFrame,
    marks: Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime])),
  }));
}

async function phonePage(browser, throttle) {
  const page = await browser.newPage();
  await page.setViewport(phone);
  await page.emulateCPUThrottling(throttle);
  return page;
}

// A first visit in a new profile, a reload in the same browser, and a visit after a restart.
async function visits(url, throttle) {
  const profile = mkdtempSync(join(tmpdir(), 'vitanor-bench-'));
  try {
    let browser = await launch(profile);
    let page = await phonePage(browser, throttle);
    const first = await timed(page, () => page.goto(url));
    first.memory = await memoryOf(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await new Promise((resolve) => setTimeout(resolve, lingerMs));
    const reload = await timed(page, () => page.reload());
    await browser.close();
    browser = await launch(profile);
    page = await phonePage(browser, throttle);
    const restart = await timed(page, () => page.goto(url));
    restart.memory = await memoryOf(page);
    await browser.close();
    return { first, reload, restart };
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
}

// Notes, for each key pressed in the page, the time from the key's event to the end of the frame
// after it: the first task after that frame's animation callbacks runs once the frame's work on
// the page's thread (the canvas's drawing commands played back included) is done.
function noteTypingFrames() {
  window.typingFrames = [];
  document.addEventListener('keydown', (event) => {
    const start = event.timeStamp;
    requestAnimationFrame(() => {
      const after = new MessageChannel();
      after.port1.onmessage = () => window.typingFrames.push(performance.now() - start);
      after.port2.postMessage(null);
    });
  }, true);
}

// Types decimals after a height of 172 and erases them again, character by character (as
// typing goes, each changes a few things: the field, the slider, the normal weights), with a
// pause after each for what it set moving to end; returns the times to each character's frame,
// sorted.
async function typingToFrame(page, characters) {
  await page.keyboard.type('172');
  await new Promise((resolve) => setTimeout(resolve, 300));
  await page.evaluate(noteTypingFrames);
  const keys = [];
  while (keys.length < characters) keys.push(',', '5', 'Backspace', 'Backspace');
  for (const [index, key] of keys.slice(0, characters).entries()) {
    await page.keyboard.press(key);
    await page.waitForFunction((count) => window.typingFrames.length > count, {}, index);
    await new Promise((resolve) => setTimeout(resolve, 120));
  }
  return page.evaluate(() => window.typingFrames.sort((a, b) => a - b));
}

async function appTyping(browser, url, throttle, characters) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  await page.goto(`${url}?locale=az-AZ`);
  await page.waitForFunction(() => window.vitanor?.stats.firstFrame != null);
  await settle(page);
  await (await page.$('.control[data-name="BodyTile"]')).tap();
  await settle(page);
  await page.$eval('.control[data-name="HeightField"]', (field) => field.focus());
  await settle(page);
  await page.emulateCPUThrottling(throttle);
  const times = await typingToFrame(page, characters);
  await context.close();
  return times;
}

async function plainTyping(browser, url, throttle, characters) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  await page.goto(url);
  await page.$eval('#field', (field) => field.focus());
  await page.emulateCPUThrottling(throttle);
  const times = await typingToFrame(page, characters);
  await context.close();
  return times;
}

async function eventCost(session) {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  await page.goto(`${session.url}?locale=tr-TR`);
  await page.waitForFunction(() => window.vitanor?.stats.firstFrame != null);
  await settle(page);
  await (await page.$('.control[data-name="BodyTile"]')).tap();
  await settle(page);
  const figures = await page.evaluate(async () => {
    const field = document.querySelector('.control[data-name="HeightField"]');
    field.focus();
    const times = [];
    for (let i = 0; i < 200; ++i) {
      const start = performance.now();
      for (const type of ['insertText', 'deleteContentBackward']) {
        field.dispatchEvent(new InputEvent('beforeinput', { inputType: type, data: type === 'insertText' ? '7' : null, cancelable: true, bubbles: true }));
      }
      times.push((performance.now() - start) / 2);
    }
    times.sort((a, b) => a - b);
    await new Promise((resolve) => setTimeout(resolve, 500)); // the last redraw's frames end
    const frames = window.vitanor.stats.frames;
    await new Promise((resolve) => setTimeout(resolve, 1500));
    return { median: times[100], worst: times[199], idleFrames: window.vitanor.stats.frames - frames };
  });
  await context.close();
  return figures;
}

const baselineFolder = mkdtempSync(join(tmpdir(), 'vitanor-one-line-'));
copyFileSync(join(here, 'one_line.html'), join(baselineFolder, 'index.html'));
copyFileSync(join(here, 'one_line_sw.js'), join(baselineFolder, 'sw.js'));
copyFileSync(join(here, 'plain_field.html'), join(baselineFolder, 'plain_field.html'));
const baseline = await serve(baselineFolder);
const app = await serve(site);
const earlier = earlierSite ? await serve(earlierSite) : null;
const pages = [['one line of text', baseline.url], ['Vitanor', app.url], ...(earlier ? [['Vitanor, earlier', earlier.url]] : [])];
try {
  // Rounds interleave the pages and throttles, so that a busy machine slows each alike.
  const results = new Map();
  for (let round = 0; round < rounds; ++round) {
    for (const throttle of throttles) {
      for (const [name, url] of pages) {
        const key = `${name}|${throttle}`;
        if (!results.has(key)) results.set(key, []);
        results.get(key).push(await visits(url, throttle));
      }
    }
  }
  const kinds = ['first', 'reload', 'restart'];
  const frameOf = (name, throttle, kind) => median(results.get(`${name}|${throttle}`).map((r) => r[kind].firstFrame));
  console.log(`web page, ${phone.width}x${phone.height} at ${phone.deviceScaleFactor}x, local server, median of ${rounds} interleaved rounds`);
  console.log('first drawn frame, ms since the navigation began (first visit; reload; browser restarted):');
  console.log(`  ${''.padEnd(30)}${throttles.map((t) => `CPU ×${t}`.padEnd(27)).join('')}`);
  const cell = (values) => values.map((v) => v.padStart(7)).join('  ');
  for (const [name] of pages) {
    console.log(`  ${name.padEnd(30)}${throttles.map((t) => cell(kinds.map((k) => frameOf(name, t, k).toFixed(0))).padEnd(27)).join('')}`);
  }
  for (const [name] of pages.slice(1)) {
    console.log(`  ${`${name} / one line`.padEnd(30)}${throttles.map((t) => cell(kinds.map((k) => `${(frameOf(name, t, k) / frameOf(pages[0][0], t, k)).toFixed(1)}×`)).padEnd(27)).join('')}`);
  }

  console.log("Vitanor's way to its first frame, ms since the navigation began:");
  for (const throttle of throttles) {
    for (const kind of kinds) {
      const visitsOf = results.get(`Vitanor|${throttle}`).map((r) => r[kind]);
      const names = Object.keys(visitsOf[0].marks);
      const steps = names.map((n) => `${n} ${median(visitsOf.map((v) => v.marks[n] ?? NaN)).toFixed(0)}`);
      console.log(`  CPU ×${throttle} ${kind.padEnd(8)} ${steps.join(', ')}, frame ${median(visitsOf.map((v) => v.firstFrame)).toFixed(0)}`);
    }
  }

  console.log('memory at the first frame, CPU ×1 (first visit; browser restarted):');
  console.log('  page                        JS heap   wasm memory   DOM nodes');
  for (const [name] of pages) {
    for (const kind of ['first', 'restart']) {
      const memory = results.get(`${name}|1`).map((r) => r[kind].memory);
      console.log(`  ${`${name}, ${kind}`.padEnd(26)} ${mb(median(memory.map((m) => m.js))).padStart(8)} ${mb(median(memory.map((m) => m.wasm))).padStart(13)} ${String(median(memory.map((m) => m.nodes))).padStart(11)}`);
    }
  }

  // The pages take turns at each throttle, as the visits do.
  const characters = 48;
  const typists = [['a plain field', `${baseline.url}plain_field.html`, plainTyping], ...pages.slice(1).map(([name, url]) => [name, url, appTyping])];
  const profile = mkdtempSync(join(tmpdir(), 'vitanor-bench-'));
  const browser = await launch(profile);
  try {
    console.log(`a typed character to its frame, ms (${characters} characters typed and erased after 172 in the height field; median, 90th percentile, worst):`);
    for (const throttle of throttles) {
      for (const [name, url, typing] of typists) {
        const times = await typing(browser, url, throttle, characters);
        const at = (share) => times[Math.min(times.length - 1, Math.floor(times.length * share))].toFixed(1);
        console.log(`  CPU ×${throttle} ${name.padEnd(26)} ${at(0.5).padStart(6)} ${at(0.9).padStart(6)} ${at(1).padStart(6)}`);
      }
    }
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
} finally {
  baseline.close();
  app.close();
  earlier?.close();
  rmSync(baselineFolder, { recursive: true, force: true });
}

const session = await open(site);
try {
  const cost = await eventCost(session);
  console.log(`one typed or erased character, with the redraw: median ${cost.median.toFixed(2)} ms, worst ${cost.worst.toFixed(2)} ms`);
  console.log(`frames drawn in 1.5 s with nothing moving: ${cost.idleFrames}`);
} finally {
  await session.close();
}
