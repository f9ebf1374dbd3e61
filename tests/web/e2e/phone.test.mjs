// The web app on a phone's terms, at the two common phone sizes with touch: an input method's
// composition and corrections, the on-screen keyboard covering part of the page, taps inside a
// field's text, the size of touch targets, sliders in a scrolled screen, the work per typed
// character, and a first visit over a compressed, slow line; then an update of the installed app.
// VITANOR_SITE names the built site.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { appendFileSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { open, openApp, settle, waitForApp } from './browser.mjs';

const site = process.env.VITANOR_SITE;

const phones = {
  '360x640': { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  '412x915': { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
};

let session;
before(async () => {
  session = await open(site);
});
after(async () => {
  await session?.close();
});

const control = (page, name, index = 0) => page.$$(`.control[data-name="${name}"]`).then((all) => all[index] ?? null);
const programText = (page, name) => page.evaluate((name) => {
  const node = [...window.vitanor.mirror.byId.values()].find((n) => n.n === name && n.control);
  return node.control.text;
}, name);

const untilControlled = (page) => page.evaluate(async () => {
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller) {
    await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  }
});

// A tile below the fold is scrolled into view first, as the focus does, and then tapped.
async function openScreen(page, tile) {
  await (await control(page, tile)).focus();
  await settle(page);
  await (await control(page, tile)).tap();
  await settle(page);
}

for (const [size, viewport] of Object.entries(phones)) {
  describe(`phone ${size}`, () => {
    test('an input method\'s composition and its corrections leave the text it shows, through the field\'s check', async () => {
      const page = await openApp(session, viewport);
      await openScreen(page, 'FoodTile');
      const cdp = await page.createCDPSession();
      const compose = async (steps) => {
        for (const text of steps) await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
      };
      const search = await control(page, 'FoodSearchField');
      await search.focus();
      // A suggestion picked while composing replaces the composed word.
      await compose(['s', 'su', 'sut']);
      await cdp.send('Input.insertText', { text: 'süd' });
      await cdp.send('Input.insertText', { text: ' ' });
      await settle(page);
      assert.equal(await programText(page, 'FoodSearchField'), 'süd ');
      // A correction of a word already written: the keyboard takes it up again and replaces it.
      await cdp.send('Input.imeSetComposition', { text: 'süt', selectionStart: 3, selectionEnd: 3, replacementStart: 0, replacementEnd: 3 });
      await cdp.send('Input.insertText', { text: 'süt' });
      await settle(page);
      assert.equal(await programText(page, 'FoodSearchField'), 'süt ');
      assert.equal(await search.evaluate((e) => e.value), 'süt ');
      // A number field's check still refuses a letter that comes composed.
      const mass = await control(page, 'FoodMassField');
      await mass.focus();
      await compose(['1', '12', '12a']);
      await cdp.send('Input.insertText', { text: '12a' });
      await settle(page);
      assert.equal(await programText(page, 'FoodMassField'), '12');
      assert.equal(await mass.evaluate((e) => e.value), '12');
      await page.close();
    });

    test('the field being typed into stays in view when the on-screen keyboard covers the page', async () => {
      // Each screen's fields, and for the energy screen the minutes of the first and last rows
      // (editable once their row is switched on).
      const screens = [
        ['BodyTile', [['HeightField', 0], ['WeightField', 0], ['AgeField', 0]]],
        ['EnergyTile', [['EnergyRowMinutes', 0], ['EnergyRowMinutes', 25]]],
        ['FoodTile', [['FoodSearchField', 0], ['FoodMassField', 0]]],
        ['MealTile', [['MealSearchField', 0], ['MealMassField', 0]]],
      ];
      // Both ways a keyboard takes room: the page shrinks (Chromium on Android, as the page's
      // viewport asks), or only the visual viewport does (as on iOS), emulated here as
      // headless Chromium has no keyboard.
      const coverage = {
        page: (page, covered) => page.setViewport(covered ? { ...viewport, height: Math.round(viewport.height * 0.55) } : viewport),
        visual: (page, covered) => page.evaluate((covered) => window.emulateKeyboard(covered), covered),
      };
      const page = await session.browser.newPage();
      await page.evaluateOnNewDocument(() => {
        const view = new EventTarget();
        let height = null;
        for (const [name, value] of Object.entries({ offsetTop: () => 0, offsetLeft: () => 0, scale: () => 1,
          width: () => window.innerWidth, height: () => height ?? window.innerHeight })) {
          Object.defineProperty(view, name, { get: value });
        }
        Object.defineProperty(window, 'visualViewport', { value: view });
        window.emulateKeyboard = (covered) => {
          height = covered ? Math.round(window.innerHeight * 0.55) : null;
          view.dispatchEvent(new Event('resize'));
        };
      });
      await page.setViewport(viewport);
      await page.goto(`${session.url}?locale=az-AZ`);
      await waitForApp(page);
      for (const [way, cover] of Object.entries(coverage)) {
        for (const [tile, fields] of screens) {
          await openScreen(page, tile);
          for (const [name, index] of fields) {
            const field = await control(page, name, index);
            if (name === 'EnergyRowMinutes') {
              await (await control(page, 'EnergyRowSwitch', index)).evaluate((e) => e.click());
              await settle(page);
            }
            await field.focus();
            await cover(page, true);
            await settle(page);
            const shown = await field.evaluate((e) => {
              const r = e.getBoundingClientRect();
              return e.style.clipPath === '' && r.top >= 0 && r.bottom <= window.visualViewport.height;
            });
            assert.ok(shown, `${way}: ${tile} ${name} ${index} shows above the keyboard`);
            await page.keyboard.type('4');
            assert.match(await field.evaluate((e) => e.value), /4/, `${name} ${index} takes what is typed`);
            await cover(page, false);
            await settle(page);
          }
          await page.keyboard.press('Escape');
          await settle(page);
        }
      }
      await page.close();
    });

    test('a tap in a field\'s text puts the caret there, and a double tap selects the word', async () => {
      const page = await openApp(session, viewport);
      await openScreen(page, 'FoodTile');
      const field = await control(page, 'FoodSearchField');
      await field.tap();
      await page.keyboard.type('abc def');
      await settle(page);
      // Where the drawn text has `before` on its left, in the middle of its line.
      const after = (before) => page.evaluate((name, before) => {
        const { mirror } = window.vitanor;
        const input = [...mirror.byId.values()].find((n) => n.n === name && n.control);
        const label = mirror.byId.get(input.control.shows);
        const { x, y } = mirror.offsetWithin(label, null);
        const context = document.createElement('canvas').getContext('2d');
        context.font = `${Math.round(label.label.size)}px "Vitanor Sans"`;
        const lineLeft = label.label.align === 'center' ? (label.w - context.measureText(label.label.text).width) / 2 : 0;
        return { x: x + lineLeft + context.measureText(before).width, y: y + label.h / 2 };
      }, 'FoodSearchField', before);
      const point = await after('ab');
      await page.touchscreen.tap(point.x, point.y);
      await settle(page);
      await page.keyboard.type('X');
      await settle(page);
      assert.equal(await programText(page, 'FoodSearchField'), 'abXc def');
      const word = await after('abXc de');
      await page.touchscreen.tap(word.x, word.y);
      await page.touchscreen.tap(word.x, word.y);
      await settle(page);
      await page.keyboard.type('Y');
      await settle(page);
      assert.equal(await programText(page, 'FoodSearchField'), 'abXc Y');
      await page.close();
    });

    test('a tap on a switched-off activity\'s minutes says why beside its row, and a screen reader hears it', async () => {
      const page = await openApp(session, viewport);
      await openScreen(page, 'EnergyTile');
      const hint = 'Dəqiqə yazmaq üçün əvvəlcə fəaliyyəti seçin';
      const minutes = await control(page, 'EnergyRowMinutes', 1);
      const places = () => Promise.all([minutes, control(page, 'EnergyRowSwitch', 1), control(page, 'EnergyRowSwitch', 2)]
        .map(async (c) => (await c).boundingBox()));
      const before = await places();
      // The canvas's colour at page point (x, y), and the drawn bubble's: dark on the light card.
      const drawn = (x, y) => page.evaluate((x, y) => {
        const canvas = document.getElementById('scene');
        const box = canvas.getBoundingClientRect();
        const ratio = canvas.width / box.width;
        return [...canvas.getContext('2d').getImageData(Math.round((x - box.left) * ratio), Math.round((y - box.top) * ratio), 1, 1).data];
      }, x, y);
      const bubble = () => page.$('.text[data-name="EnergyRowLockedHintText"]');
      const announced = () => page.$eval('.announcer', (e) => e.textContent);

      await minutes.tap();
      await page.waitForFunction(() => document.querySelector('.text[data-name="EnergyRowLockedHintText"]'));
      await page.waitForFunction((hint) => document.querySelector('.announcer').textContent === hint, {}, hint);
      const texts = await page.$$('.text[data-name="EnergyRowLockedHintText"]');
      assert.equal(texts.length, 1, 'one hint, at the tapped row');
      assert.equal(await texts[0].evaluate((e) => e.textContent), hint);
      const box = await texts[0].boundingBox();
      const [red, green, blue] = await drawn(box.x - 3, box.y + box.height / 2);
      assert.ok(red < 90 && green < 90 && blue < 90, `the bubble is drawn dark: ${[red, green, blue]}`);
      assert.ok(box.x >= before[1].x + 32 && box.x + box.width <= before[0].x,
        'the hint lies between the switch and the minutes, covering neither');
      assert.deepEqual(await places(), before, 'no row moved');
      assert.equal(await minutes.evaluate((e) => e.readOnly), true);

      // A key in the locked field types nothing and says it again; the hint goes after a while.
      await page.keyboard.press('5');
      assert.equal(await programText(page, 'EnergyRowMinutes'), '');
      await settle(page);
      assert.equal(await bubble(), null, 'the hint has gone after a few seconds');
      assert.equal(await announced(), '', 'the words go with the hint');

      // Switched on, the row's minutes take typing and say nothing.
      await (await control(page, 'EnergyRowSwitch', 1)).tap();
      await settle(page);
      await minutes.tap();
      await page.keyboard.type('30');
      await settle(page);
      assert.equal(await bubble(), null);
      assert.equal((await page.$$eval('.control[data-name="EnergyRowMinutes"]', (all) => all[1].value)), '30');
      await page.close();
    });

    test('every control shown takes taps on at least 48x48 px of its own, on every screen', async () => {
      // Controls fully shown and operable, too small or overlapping another (with the side menu
      // open, only among its own, over the shade that lies under it).
      const faults = (page, overlay) => page.evaluate((overlay) => {
        const shown = [...document.querySelectorAll('.control')].filter((e) => e.style.clipPath === '' && !e.disabled)
          .map((e) => ({ name: e.dataset.name, r: e.getBoundingClientRect(), menu: e.dataset.name.startsWith('Side') }));
        const found = shown.filter(({ r }) => r.width < 47.9 || r.height < 47.9).map(({ name, r }) => `${name} ${r.width}x${r.height}`);
        for (const [i, a] of shown.entries()) {
          for (const b of shown.slice(i + 1)) {
            if (overlay && (a.menu !== b.menu || [a.name, b.name].includes('SideMenuShade'))) continue;
            const w = Math.min(a.r.right, b.r.right) - Math.max(a.r.left, b.r.left);
            const h = Math.min(a.r.bottom, b.r.bottom) - Math.max(a.r.top, b.r.top);
            if (w > 0.5 && h > 0.5) found.push(`${a.name} over ${b.name}`);
          }
        }
        return found;
      }, overlay);
      const page = await openApp(session, viewport);
      const look = async (where) => assert.deepEqual(await faults(page, false), [], where);
      await look('main menu');
      const screens = {
        BodyTile: [], EnergyTile: [], SettingsTile: [],
        FoodTile: ['FoodSearchField'], MealTile: ['MealSearchField'],
        ArticlesTile: [],
      };
      for (const [tile, searches] of Object.entries(screens)) {
        await openScreen(page, tile);
        await look(tile);
        for (const name of searches) {
          await (await control(page, name)).focus();
          await page.keyboard.type('a');
          await page.evaluate(() => document.activeElement.blur());
          await settle(page);
          await look(`${tile}, results of a search`);
        }
        if (tile === 'ArticlesTile') {
          await openScreen(page, 'ArticleTitleTemplate');
          await look('an article');
        }
        await openScreen(page, 'MenuButton');
        assert.deepEqual(await faults(page, true), [], `${tile}, side menu`);
        for (let n = 0; n < (tile === 'ArticlesTile' ? 3 : 2); ++n) {
          await page.keyboard.press('Escape');
          await settle(page);
        }
      }
      await page.close();
    });

    test('a swipe on a slider moves it sideways and scrolls the screen up and down', async () => {
      const page = await openApp(session, viewport);
      await openScreen(page, 'BodyTile');
      const slider = await control(page, 'HeightSlider');
      const state = () => slider.evaluate((e) => [Number(e.value), e.getBoundingClientRect().y]);
      const swipe = async (dx, dy) => {
        const r = await slider.evaluate((e) => { const b = e.getBoundingClientRect(); return { x: b.x + b.width / 2, y: b.y + b.height / 2 }; });
        await page.touchscreen.touchStart(r.x, r.y);
        for (let step = 1; step <= 10; ++step) await page.touchscreen.touchMove(r.x + (dx * step) / 10, r.y + (dy * step) / 10);
        await page.touchscreen.touchEnd();
        await settle(page);
      };
      const [value, top] = await state();
      await swipe(60, 0);
      const [slidValue, slidTop] = await state();
      assert.ok(slidValue > value, 'a sideways swipe moves the slider');
      assert.equal(slidTop, top, 'and scrolls nothing');
      await swipe(0, -120);
      const [scrolledValue, scrolledTop] = await state();
      assert.equal(scrolledValue, slidValue, 'an upward swipe leaves the slider');
      assert.ok(scrolledTop < top - 60, `the screen scrolled (${top} to ${scrolledTop})`);
      await page.close();
    });

    test('a typed character is described and drawn once', async () => {
      const page = await openApp(session, viewport);
      await openScreen(page, 'FoodTile');
      const refreshes = () => page.evaluate(() => window.vitanor.stats.refreshes);
      for (const name of ['FoodSearchField', 'FoodMassField']) {
        await (await control(page, name)).focus();
        await settle(page);
        const before = await refreshes();
        await page.keyboard.type('5');
        await settle(page);
        assert.equal(await refreshes() - before, 1, name);
      }
      await page.close();
    });

    test('a first visit over a slow line comes compressed, and its bar is full only when all has come', async () => {
      // A context of its own: no cache and no service worker of the other tests.
      const context = await session.browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(viewport);
      const cdp = await page.createCDPSession();
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions',
        { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
      await page.evaluateOnNewDocument(() => {
        window.barSeen = [];
        const look = () => {
          const bar = document.getElementById('progress');
          if (bar) window.barSeen.push([performance.now(), bar.value]);
          if (!window.vitanor) setTimeout(look, 20);
        };
        look();
      });
      await page.goto(`${session.url}?locale=az-AZ`);
      await page.waitForFunction(() => window.vitanor?.stats.firstFrame != null, { timeout: 60000 });
      const { seen, resources } = await page.evaluate(() => ({
        seen: window.barSeen,
        resources: performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))
          .map((r) => ({ name: r.name, transfer: r.transferSize, body: r.encodedBodySize, decoded: r.decodedBodySize, end: r.responseEnd })),
      }));
      const onTheWire = resources.reduce((sum, r) => sum + r.transfer, 0);
      assert.ok(onTheWire < 700e3, `${onTheWire} bytes on the wire`);
      const program = resources.filter((r) => /vitanor-[0-9a-f]+\.(js|wasm|data)$/.test(r.name));
      assert.equal(program.length, 3);
      assert.ok(program.every((r) => r.body < r.decoded * 0.5), 'the program\'s files come compressed');
      const downloaded = Math.max(...program.map((r) => r.end));
      const full = seen.find(([, value]) => value >= 1);
      assert.ok(!full || full[0] >= downloaded - 50, `the bar was full ${downloaded - full?.[0]} ms before the download ended`);
      assert.ok(seen.some(([, value]) => value > 0.2 && value < 0.8), 'the bar moves through the middle');
      await context.close();
    });
  });
}

describe('updates', () => {
  const fileHash = (bytes) => createHash('sha256').update(bytes).digest('hex');

  test('a new build replaces one whose files are a day old whole, through a host that sends no cache lifetimes', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'vitanor-site-'));
    cpSync(site, folder, { recursive: true });
    const dayAgo = Date.now() / 1000 - 24 * 3600;
    for (const name of readdirSync(folder)) utimesSync(join(folder, name), dayAgo, dayAgo);
    const host = await open(folder, { plainHost: true });
    try {
      const page = await openApp(host, phones['360x640']);
      await untilControlled(page);
      // The next build: a page file changed under its name, and a new worker.
      appendFileSync(join(folder, 'style.css'), '\n/* the next build */\n');
      const worker = readFileSync(join(folder, 'sw.js'), 'utf8');
      writeFileSync(join(folder, 'sw.js'), worker.replace(/vitanor-[0-9a-f]+'/, "vitanor-next'"));
      await page.reload();
      await page.waitForFunction(async () => {
        const names = await caches.keys();
        return names.length === 1 && names[0] === 'vitanor-next';
      }, { timeout: 30000, polling: 200 });
      const cached = await page.evaluate(async () => {
        const cache = await caches.open('vitanor-next');
        const hashes = {};
        for (const request of await cache.keys()) {
          const name = new URL(request.url).pathname.slice(1) || 'index.html';
          const bytes = await (await cache.match(request)).arrayBuffer();
          hashes[name] = [...new Uint8Array(await crypto.subtle.digest('SHA-256', bytes))].map((b) => b.toString(16).padStart(2, '0')).join('');
        }
        return hashes;
      });
      assert.ok(Object.keys(cached).length > 5);
      for (const [name, hash] of Object.entries(cached)) {
        assert.equal(hash, fileHash(readFileSync(join(folder, name))), `${name} is the new build's`);
      }
      await page.close();
    } finally {
      await host.close();
      rmSync(folder, { recursive: true, force: true });
    }
  });
});
