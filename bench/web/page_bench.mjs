// Loads the web app in headless Chromium at a phone's size and prints, beside a page that draws
// one line of text: the time to the first drawn frame (first visit, and a later one served by
// the service worker) and the page's memory; then the cost of one user event (a character typed
// into a field, with the redraw) and of one idle second in frames. Figures only, no verdicts.
//   node bench/web/page_bench.mjs build-web/site [runs]
// (puppeteer-core comes from tests/web/e2e: run `npm ci` there first.)
import { pathToFileURL } from 'node:url';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { open, phone, settle } = await import(join(here, '../../tests/web/e2e/browser.mjs'));

const site = process.argv[2] ?? 'build-web/site';
const runs = Number(process.argv[3] ?? 5);
const baseline = pathToFileURL(join(here, 'one_line.html')).href;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mb = (bytes) => `${(bytes / 1e6).toFixed(1)} MB`;

async function memoryOf(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const { metrics } = await cdp.send('Performance.getMetrics');
  const metric = (name) => metrics.find((m) => m.name === name)?.value ?? 0;
  const wasm = await page.evaluate(() => window.vitanor?.program.memoryBytes?.() ?? 0);
  return { js: metric('JSHeapUsedSize'), wasm, nodes: metric('Nodes') };
}

// One visit of `url` in a fresh context (a first visit), or twice in one (the second timed).
async function visit(session, url, later) {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  const ready = () => page.waitForFunction(() => (window.vitanor?.stats ?? window.stats)?.firstFrame != null, { timeout: 60000 });
  await page.goto(url);
  await ready();
  if (later) {
    await page.evaluate(() => navigator.serviceWorker?.ready);
    await page.reload();
    await ready();
  }
  const firstFrame = await page.evaluate(() => (window.vitanor?.stats ?? window.stats).firstFrame);
  const memory = await memoryOf(page);
  await context.close();
  return { firstFrame, memory };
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

const session = await open(site);
try {
  const rows = [];
  for (const [name, url, later] of [['one line of text', baseline, false], ['Vitanor, first visit', session.url, false], ['Vitanor, later visit', session.url, true]]) {
    const results = [];
    for (let i = 0; i < runs; ++i) results.push(await visit(session, url, later));
    rows.push([name, median(results.map((r) => r.firstFrame)), median(results.map((r) => r.memory.js)), median(results.map((r) => r.memory.wasm)), median(results.map((r) => r.memory.nodes))]);
  }
  console.log(`web page, ${phone.width}x${phone.height} at ${phone.deviceScaleFactor}x, median of ${runs} runs (local server):`);
  console.log('  page                     first frame   JS heap   wasm memory   DOM nodes');
  for (const [name, frame, js, wasm, nodes] of rows) {
    console.log(`  ${name.padEnd(24)} ${`${frame.toFixed(0)} ms`.padStart(11)} ${mb(js).padStart(9)} ${mb(wasm).padStart(13)} ${String(nodes).padStart(11)}`);
  }
  const cost = await eventCost(session);
  console.log(`one typed or erased character, with the redraw: median ${cost.median.toFixed(2)} ms, worst ${cost.worst.toFixed(2)} ms`);
  console.log(`frames drawn in 1.5 s with nothing moving: ${cost.idleFrames}`);
} finally {
  await session.close();
}
