// The web app end to end in headless Chromium, at a phone's size: navigation by touch and keys,
// typing into the body mass index fields, the settings kept in the browser, and opening with no
// network after the first visit. VITANOR_SITE names the built site; VITANOR_SCREENSHOTS, when
// set, the folder the main menu and body mass index pictures go to.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { join } from 'node:path';
import { open, openApp, phone, settle, waitForApp } from './browser.mjs';

const site = process.env.VITANOR_SITE;
const screenshots = process.env.VITANOR_SCREENSHOTS;
let session;

before(async () => {
  session = await open(site);
});
after(async () => {
  await session?.close();
});

const control = (page, name) => page.$(`.control[data-name="${name}"]`);
const shownText = (page, name) =>
  page.$eval(`.text[data-name="${name}"]`, (e) => e.textContent).catch(() => null);

async function tap(page, name) {
  const element = await control(page, name);
  assert.ok(element, `no control ${name} on the page`);
  await element.tap();
  await settle(page);
}

async function openBodyScreen(page) {
  await tap(page, 'BodyTile');
  assert.ok(await control(page, 'HeightField'), 'the body mass index screen shows its fields');
}

// Opens the first article on its second page, whose first picture (art_img_08) is one of those the
// page fetches when first shown, and waits until the screen is still.
async function openArticlePage(page) {
  await tap(page, 'ArticlesTile');
  const title = await page.$('.control[aria-label="Məktəblilərin qidalanması"]');
  assert.ok(title, 'the first article is listed');
  await title.tap();
  await settle(page);
  await tap(page, 'ArtNextBtn');
}

// The canvas under the shown picture `file`: how many colours it holds and a digest of its pixels.
const pictureArea = (page, file) => page.evaluate((file) => {
  const { mirror } = window.vitanor;
  const node = [...mirror.byId.values()].find((n) => n.image && n.image.picture.endsWith(file));
  if (!node) return null;
  const { x, y } = mirror.offsetWithin(node, null);
  const canvas = document.getElementById('scene');
  const ratio = canvas.width / canvas.clientWidth;
  const { data } = canvas.getContext('2d').getImageData(Math.round(x * ratio), Math.round(y * ratio),
    Math.round(node.w * ratio), Math.round(node.h * ratio));
  const colours = new Set();
  let digest = 0;
  for (let i = 0; i < data.length; i += 4) {
    const colour = (data[i] << 24 | data[i + 1] << 16 | data[i + 2] << 8 | data[i + 3]) >>> 0;
    colours.add(colour);
    digest = (Math.imul(digest, 31) + colour) >>> 0;
  }
  return { colours: colours.size, digest, inView: y >= 0 && y + node.h <= canvas.clientHeight };
}, file);
const articlePicture = 'art_img_08.svg';

describe('navigation', () => {
  test('a tile opens its screen; Escape and Alt+Left go back to the menu', async () => {
    const page = await openApp(session);
    assert.equal(await shownText(page, 'Title'), 'Vitanor');
    for (const back of [['Escape'], ['Alt', 'ArrowLeft']]) {
      await openBodyScreen(page);
      assert.notEqual(await shownText(page, 'Title'), 'Vitanor');
      for (const key of back) await page.keyboard.down(key);
      for (const key of back.reverse()) await page.keyboard.up(key);
      await settle(page);
      assert.equal(await control(page, 'HeightField'), null);
      assert.ok(await control(page, 'BodyTile'));
    }
    await page.close();
  });

  test('a side menu entry over a screen closes it; back then shows the menu alone', async () => {
    const page = await openApp(session);
    await tap(page, 'FoodTile');
    assert.ok(await control(page, 'FoodMassField'));
    await tap(page, 'MenuButton');
    await tap(page, 'SideBody');
    assert.equal(await shownText(page, 'Title'), 'Kalori və bədən');
    assert.ok(await control(page, 'HeightField'), 'the body screen is shown');
    assert.equal(await control(page, 'FoodMassField'), null, 'the food screen is not left under it');
    await tap(page, 'BackButton');
    assert.equal(await shownText(page, 'Title'), 'Vitanor');
    assert.ok(await control(page, 'BodyTile'));
    assert.equal(await control(page, 'FoodMassField'), null);
    assert.equal(await control(page, 'HeightField'), null);
    await page.close();
  });

  test('Tab walks the controls in the scene order, each with an accessible name', async () => {
    const page = await openApp(session);
    const order = [];
    for (let i = 0; i < 3; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => [document.activeElement.dataset.name, document.activeElement.getAttribute('aria-label')]));
    }
    assert.deepEqual(order.map(([name]) => name), ['MenuButton', 'BodyTile', 'EnergyTile']);
    assert.deepEqual(order.slice(1).map(([, label]) => label), ['Kalori və bədən', 'Gündəlik kalori']);
    assert.ok(order[0][1] && order[0][1] !== 'MenuButton', 'the icon button says what it does');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'BodyTile');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.ok(await control(page, 'HeightField'), 'Enter presses the focused tile');
    await page.close();
  });

  test('the open side menu holds the keyboard, and Escape gives the focus back', async () => {
    const page = await openApp(session);
    await openBodyScreen(page);
    const focused = () => page.evaluate(() => document.activeElement?.dataset.name);
    await (await control(page, 'MenuButton')).focus();
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal(await focused(), 'SideMenuClose', 'the focus moves into the menu');
    const current = (name) => control(page, name).then((e) => e.evaluate((c) => c.getAttribute('aria-current')));
    assert.equal(await current('SideBody'), 'page', 'the entry of the screen shown is the current one');
    assert.equal(await current('SideMainMenu'), null);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focused(), 'SideSettings', 'Shift+Tab goes round the menu\'s own controls');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'SideMainMenu');
    await page.keyboard.press('Escape');
    await settle(page);
    assert.equal(await shownText(page, 'Title'), 'Kalori və bədən', 'Escape closes the menu and nothing else');
    assert.equal(await focused(), 'MenuButton', 'the focus is back where it was');
    await page.close();
  });

  test('a control reached by the keyboard below the screen is scrolled into view', async () => {
    const page = await openApp(session);
    await openBodyScreen(page);
    const shown = () => page.$eval('.control[data-name="AgeField"]', (e) => e.style.clipPath === '');
    assert.equal(await shown(), false);
    await (await control(page, 'CalorieCalculateButton')).focus();
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    await settle(page);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'AgeField');
    assert.equal(await shown(), true);
    await page.close();
  });

  test('a drag moves the menu, opens nothing, and the menu springs back when let go', async () => {
    const page = await openApp(session);
    const top = () => page.evaluate(() => [...window.vitanor.mirror.byId.values()].find((n) => n.n === 'MainMenuContent').y);
    const resting = await top();
    // Pulled down past its top, which springs back however long the menu is.
    await page.touchscreen.touchStart(200, 300);
    for (let step = 1; step <= 10; ++step) await page.touchscreen.touchMove(200, 300 + step * 15);
    assert.ok(await top() > resting + 20, 'the content follows the finger');
    await page.touchscreen.touchEnd();
    await settle(page);
    assert.equal(await top(), resting);
    assert.ok(await control(page, 'BodyTile'), 'the tile under the finger was not pressed');
    await page.close();
  });

  test('the first frame is drawn once, with the main menu\'s pictures, on a visit and a reload', async () => {
    const page = await openApp(session);
    const drawsToFirstFrame = () => page.evaluate(() => window.vitanor.stats.drawsToFirstFrame);
    assert.equal(await drawsToFirstFrame(), 1);
    await page.reload();
    await waitForApp(page);
    assert.equal(await drawsToFirstFrame(), 1);
    await page.close();
  });

  test('no frame is drawn while nothing moves', async () => {
    const page = await openApp(session);
    const frames = () => page.evaluate(() => window.vitanor.stats.frames);
    const idle = await frames();
    await new Promise((resolve) => setTimeout(resolve, 1000));
    assert.equal(await frames(), idle);
    await tap(page, 'BodyTile');
    assert.ok(await frames() > idle, 'a tap brings frames until its animation ends');
    await page.close();
  });
});

describe('body mass index', () => {
  test('typed characters go to the program, and the result shows in the locale', async () => {
    const page = await openApp(session);
    await openBodyScreen(page);
    const field = async (name) => page.$eval(`.control[data-name="${name}"]`, (e) => e.value);
    const height = await control(page, 'HeightField');
    assert.equal(await height.evaluate((e) => e.inputMode), 'decimal');
    await height.tap();
    await page.keyboard.type('170');
    await settle(page);
    assert.equal(await field('HeightField'), '170');
    assert.equal(await height.evaluate((e) => e.getAttribute('aria-label')), 'Boy, santimetrlə',
      'a field is named by its caption, not by its value');
    const slider = await control(page, 'HeightSlider');
    assert.equal(await slider.evaluate((e) => Number(e.value)), 170, 'the slider follows the typed number');
    await (await control(page, 'WeightField')).tap();
    await page.keyboard.type('70.5');
    await settle(page);
    assert.equal(await field('WeightField'), '70.5');
    assert.equal(await shownText(page, 'BodyMassIndexLabel'), '24,39');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    await settle(page);
    assert.equal(await field('WeightField'), '70');
    assert.equal(await shownText(page, 'BodyMassIndexLabel'), '24,22');
    await page.close();
  });

  test('daily calorie needs: scrolled into reach, a field refuses what its check refuses, Enter and lists calculate', async () => {
    const page = await openApp(session);
    await openBodyScreen(page);
    for (const [name, text] of [['HeightField', '170'], ['WeightField', '70']]) {
      await (await control(page, name)).tap();
      await page.keyboard.type(text);
    }
    const reachable = (name) => page.$eval(`.control[data-name="${name}"]`, (e) => e.style.clipPath === '');
    assert.equal(await reachable('AgeField'), false, 'the age field lies below the screen at first');
    while (!(await reachable('AgeField'))) {
      await page.touchscreen.touchStart(200, 700);
      for (let step = 1; step <= 10; ++step) await page.touchscreen.touchMove(200, 700 - step * 40);
      await page.touchscreen.touchEnd();
      await settle(page);
    }
    // Focused as the keyboard would: a tap on a loaded machine may last long enough to be a
    // long press, which focuses nothing.
    await (await control(page, 'AgeField')).focus();
    await page.keyboard.type('3a0');
    assert.equal(await control(page, 'AgeField').then((e) => e.evaluate((f) => f.value)), '30', 'the age field refuses letters');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal(await shownText(page, 'OverallCalorieLabel'), '2014,20');
    const list = await control(page, 'ActivityField');
    assert.equal(await list.evaluate((e) => e.tagName), 'SELECT');
    await list.select('2');
    await settle(page);
    assert.equal(await shownText(page, 'OverallCalorieLabel'), '2601,68');
    if (screenshots) await page.screenshot({ path: join(screenshots, 'web-calorie-needs.png') });
    await page.close();
  });

  test('energy spent: a switch counts its row\'s minutes, and switched off, no longer', async () => {
    const page = await openApp(session);
    await tap(page, 'EnergyTile');
    const row = async (name) => (await page.$$(`.control[data-name="${name}"]`))[4];
    const toggle = await row('EnergyRowSwitch');
    assert.equal(await toggle.evaluate((e) => [e.getAttribute('role'), e.getAttribute('aria-checked')].join()), 'switch,false');
    await toggle.tap();
    await settle(page);
    assert.equal(await toggle.evaluate((e) => e.getAttribute('aria-checked')), 'true');
    await (await row('EnergyRowMinutes')).tap();
    await page.keyboard.type('30');
    await settle(page);
    assert.equal(await shownText(page, 'EnergyResultValue'), '147,00');
    await toggle.tap();
    await settle(page);
    assert.equal(await shownText(page, 'EnergyResultValue'), '0,00');
    await page.close();
  });

  test('the page\'s own controls add nothing to what the canvas shows', async () => {
    const page = await openApp(session);
    await openBodyScreen(page);
    await page.evaluate(() => document.activeElement?.blur());
    await settle(page);
    const withControls = await page.screenshot();
    await page.evaluate(() => { document.getElementById('controls').style.visibility = 'hidden'; });
    const canvasAlone = await page.screenshot();
    assert.ok(withControls.equals(canvasAlone), 'fields, sliders and buttons are transparent over the drawing');
    await page.close();
  });

  test('screenshots of the main menu and of the body screen at 172 cm and 81 kg', { skip: !screenshots }, async () => {
    const page = await openApp(session);
    await page.screenshot({ path: join(screenshots, 'web-main-menu.png') });
    await openBodyScreen(page);
    await (await control(page, 'HeightField')).tap();
    await page.keyboard.type('172');
    await (await control(page, 'WeightField')).tap();
    await page.keyboard.type('81');
    await page.evaluate(() => document.activeElement.blur());
    await settle(page);
    await page.screenshot({ path: join(screenshots, 'web-body-mass-index.png') });
    await page.close();
  });
});

describe('daily shares', () => {
  // A control below the fold is focused first, which scrolls it into view.
  const reach = async (page, name) => {
    await (await control(page, name)).focus();
    await settle(page);
  };
  const type = async (page, name, text) => {
    await reach(page, name);
    await (await control(page, name)).tap();
    await page.keyboard.type(text);
  };
  const addFood = async (page, category, food, grams) => {
    await page.select('.control[data-name="FoodCategoryDropDown"]', String(category));
    await settle(page);
    await page.select('.control[data-name="FoodFoodDropDown"]', String(food));
    await type(page, 'FoodMassField', grams);
    await reach(page, 'FoodAddButton');
    await tap(page, 'FoodAddButton');
  };

  test('the food totals read as shares of a day, the energy of the need from the body screen', async () => {
    const page = await openApp(session, { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await openBodyScreen(page);
    await type(page, 'HeightField', '172');
    await type(page, 'WeightField', '81');
    await type(page, 'AgeField', '30');
    await page.keyboard.press('Enter');
    await settle(page);
    assert.equal(await shownText(page, 'OverallCalorieLabel'), '2208,36');
    await page.keyboard.press('Escape');
    await settle(page);
    await tap(page, 'FoodTile');
    // 150 g of beef mince and 250 g of feta: sodium above its limit.
    await addFood(page, 9, 26, '150');
    await addFood(page, 7, 15, '250');
    await reach(page, 'FoodCalculateButton');
    await tap(page, 'FoodCalculateButton');
    // What a screen reader reads of each share is its sentence, not the short text drawn.
    assert.equal(await shownText(page, 'FoodFerrumDayShare'), 'Dəmir: 4,99 mq, gündəlik normanın 36\u00A0%-i');
    assert.equal(await shownText(page, 'FoodNatriumDayShare'),
      'Natrium: 2391,5 mq, gündəlik həddin 120\u00A0%-i, həddən çox');
    assert.equal(await shownText(page, 'FoodEnergyBasis'), 'sizin 2.208 kkal ehtiyacınızın 42\u00A0%-i');
    if (screenshots) {
      await page.mouse.move(180, 400);
      await page.mouse.wheel({ deltaY: 760 });
      await settle(page);
      await page.screenshot({ path: join(screenshots, 'web-food-daily-shares.png') });
    }
    await page.close();
  });
});

describe('article pictures', () => {
  // A first visit of a browser of its own, past the service worker (which would answer from its
  // cache), with the page's fetches of pictures noted and, when `withheld`, refused.
  const firstVisit = async (fresh, withheld) => {
    const page = await fresh.browser.newPage();
    await page.setViewport(phone);
    await page.setBypassServiceWorker(true);
    await page.evaluateOnNewDocument(() => {
      const fetchOfPage = window.fetch;
      window.pictureFetches = [];
      window.fetch = (address, ...rest) => {
        if (String(address).startsWith('pictures/')) window.pictureFetches.push({ address: String(address), at: performance.now() });
        return fetchOfPage(address, ...rest);
      };
    });
    if (withheld) {
      await page.setRequestInterception(true);
      page.on('request', (request) => (new URL(request.url()).pathname.startsWith('/pictures/') ? request.abort() : request.continue()));
    }
    await page.goto(`${fresh.url}?locale=az-AZ`);
    await waitForApp(page);
    return page;
  };
  const fetches = (page) => page.evaluate(() => window.pictureFetches.map((f) => f.address.replace(/-[0-9a-f]{16}/, '')));

  test('an article page fetches its pictures after the first frame and draws them; one refused draws nothing, once', async () => {
    const fresh = await open(site);
    try {
      const page = await firstVisit(fresh, false);
      assert.deepEqual(await fetches(page), [], 'no article picture is asked for by the main menu');
      await openArticlePage(page);
      await page.waitForFunction(() => window.vitanor.stats.firstFrame !== null && window.pictureFetches.length > 0);
      await settle(page);
      const shown = await fetches(page);
      assert.ok(shown.includes(`pictures/${articlePicture}`), `fetched: ${shown}`);
      assert.equal(new Set(shown).size, shown.length, 'each picture is fetched once');
      const drawn = await pictureArea(page, articlePicture);
      assert.ok(drawn.inView && drawn.colours > 10, `the picture is drawn: ${JSON.stringify(drawn)}`);

      const refused = await firstVisit(fresh, true);
      await openArticlePage(refused);
      await new Promise((resolve) => setTimeout(resolve, 1000));
      await settle(refused);
      const missing = await pictureArea(refused, articlePicture);
      assert.notEqual(missing.digest, drawn.digest, 'a refused picture draws nothing');
      const asked = await fetches(refused);
      assert.equal(asked.filter((f) => f === `pictures/${articlePicture}`).length, 1, `not fetched again and again: ${asked}`);
      await refused.close();
      await page.close();
    } finally {
      await fresh.close();
    }
  });

  test('after the first visit an article page shows its picture with the server gone', async () => {
    const reference = await openApp(session);
    await openArticlePage(reference);
    const drawn = await pictureArea(reference, articlePicture);
    await reference.close();
    const fresh = await open(site);
    try {
      const page = await openApp(fresh);
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
        }
      });
      // The service worker's own requests are not held by the page's offline mode.
      fresh.stopServing();
      await page.setOfflineMode(true);
      await page.reload();
      await waitForApp(page);
      await openArticlePage(page);
      assert.deepEqual(await pictureArea(page, articlePicture), drawn);
      await page.close();
    } finally {
      await fresh.close();
    }
  });
});

describe('settings and offline', () => {
  const storage = (page) => page.evaluate(() => ({
    settings: localStorage.getItem('vitanor.settings'),
    aside: localStorage.getItem('vitanor.settings.corrupt'),
  }));
  const looks = (page) => page.evaluate(() => {
    const picture = (name) => [...window.vitanor.mirror.byId.values()].find((n) => n.n === name)?.image.picture;
    return [picture('BGGradientObj'), picture('BgPattern')];
  });
  const reload = async (page) => {
    await page.reload();
    await waitForApp(page);
  };

  test('a theme, a pattern and night chosen on the settings screen are there after a reload', async () => {
    const page = await openApp(session);
    await page.evaluate(() => localStorage.clear());
    await reload(page);
    const defaults = await looks(page);
    const themeColour = () => page.$eval('meta[name=theme-color]', (e) => e.content);
    assert.equal(await themeColour(), '#29c564', 'the status bar colour the app asks for is the page\'s theme colour');
    await tap(page, 'SettingsTile');
    await tap(page, 'ThemeSwatch3');
    await tap(page, 'PatternTile5');
    await tap(page, 'DayNightToggle');
    const chosen = await looks(page);
    assert.notDeepEqual(chosen, defaults);
    assert.match((await storage(page)).settings, /SelectedTheme=3/);
    await reload(page);
    assert.deepEqual(await looks(page), chosen);
    await tap(page, 'SettingsTile');
    assert.equal(await control(page, 'DayNightToggle').then((e) => e.evaluate((t) => t.getAttribute('aria-checked'))), 'true');
    await page.evaluate(() => localStorage.clear());
    await page.close();
  });

  test('a damaged settings value is set aside once and the defaults apply', async () => {
    const page = await openApp(session);
    await page.evaluate(() => localStorage.clear());
    await reload(page);
    const defaults = await looks(page);
    await page.evaluate(() => localStorage.setItem('vitanor.settings', 'vitanor-settings 1 length=20 crc32=00000000\nSelectedTheme=3\n'));
    await reload(page);
    assert.deepEqual(await looks(page), defaults);
    const damaged = await storage(page);
    assert.equal(damaged.settings, null);
    assert.match(damaged.aside, /SelectedTheme=3/);
    await reload(page);
    assert.deepEqual(await storage(page), damaged, 'set aside only once');
    await page.evaluate(() => localStorage.clear());
    await page.close();
  });

  const notSaved = (page) => shownText(page, 'SettingsNotSavedText');
  // Fills the page's storage to within a few characters of its quota with keys `filler.N`.
  const fill = (page) => page.evaluate(() => {
    let n = 0;
    for (let size = 1 << 22; size >= 1; size >>= 1) {
      const chunk = 'x'.repeat(size);
      for (;;) {
        try {
          localStorage.setItem(`filler.${n++}`, chunk);
        } catch {
          break;
        }
      }
    }
  });

  test('two tabs each changing a different setting keep both', async () => {
    const first = await openApp(session);
    await first.evaluate(() => localStorage.clear());
    await reload(first);
    const second = await openApp(session);
    // A tab in the background draws no frames: each is brought to the front for its taps.
    const tapIn = async (page, name) => {
      await page.bringToFront();
      await tap(page, name);
    };
    await tapIn(first, 'SettingsTile');
    await tapIn(second, 'SettingsTile');
    await tapIn(first, 'ThemeSwatch3');
    await tapIn(second, 'PatternTile5');
    await tapIn(first, 'DayNightToggle');
    const { settings } = await storage(first);
    for (const kept of [/SelectedTheme=3/, /SelectedPattern=5/, /isNightTheme=1/]) assert.match(settings, kept);
    await second.close();
    await first.evaluate(() => localStorage.clear());
    await first.close();
  });

  test('a storage that is full says the choice was not kept, and a later one is kept', async () => {
    const page = await openApp(session);
    await page.evaluate(() => localStorage.clear());
    await reload(page);
    await tap(page, 'SettingsTile');
    assert.equal(await notSaved(page), null);
    await fill(page);
    await tap(page, 'ThemeSwatch3');
    assert.match(await notSaved(page), /^Seçim yadda saxlanmadı/);
    assert.equal((await storage(page)).settings, null);
    await page.evaluate(() => localStorage.clear());
    await tap(page, 'ThemeSwatch4');
    assert.equal(await notSaved(page), null);
    assert.match((await storage(page)).settings, /SelectedTheme=4/);
    await page.evaluate(() => localStorage.clear());
    await page.close();
  });

  test('with site data blocked the app starts from the defaults', async () => {
    const page = await session.browser.newPage();
    await page.setViewport(phone);
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('The user denied access.', 'SecurityError'); },
      });
    });
    await page.goto(`${session.url}?locale=az-AZ`);
    await waitForApp(page);
    await tap(page, 'SettingsTile');
    await tap(page, 'ThemeSwatch3');
    assert.match(await notSaved(page), /^Seçim yadda saxlanmadı/);
    await page.close();
  });

  test('a damaged value too large to copy beside itself is still kept aside', async () => {
    const page = await openApp(session);
    const damaged = await page.evaluate(() => {
      localStorage.clear();
      const header = 'vitanor-settings 1 length=1 crc32=00000000\n';
      let fits = 0;
      for (let size = 1 << 24; size >= 1; size >>= 1) {
        try {
          localStorage.setItem('vitanor.settings', header + 'x'.repeat(fits + size));
          fits += size;
        } catch {
          // too large: try half as much more
        }
      }
      const value = header + 'x'.repeat(fits - 100);
      localStorage.setItem('vitanor.settings', value);
      return value;
    });
    await reload(page);
    const kept = await storage(page);
    assert.equal(kept.settings, null);
    assert.equal(kept.aside?.length, damaged.length);
    assert.ok(kept.aside === damaged);
    await page.evaluate(() => localStorage.clear());
    await page.close();
  });

  test('after the first visit the app opens with no network', async () => {
    const page = await openApp(session);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
      }
    });
    await page.setOfflineMode(true);
    await page.reload();
    await waitForApp(page);
    assert.ok(await control(page, 'BodyTile'));
    await page.setOfflineMode(false);
    await page.close();
  });

  test('the page offers its manifest with the icon, and Chromium finds it installable', async () => {
    const page = await openApp(session);
    const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    assert.equal(manifest.name, 'Vitanor');
    assert.ok(manifest.icons.some((icon) => icon.src === 'vitanor.png'));
    const icon = (purpose, size) => manifest.icons.find((i) => i.purpose === purpose && i.sizes === size && i.type === 'image/png');
    for (const [purpose, size] of [['any', '512x512'], ['maskable', '512x512']]) {
      const { src } = icon(purpose, size) ?? {};
      assert.ok(src, `a ${purpose} icon of ${size}`);
      const measured = await page.evaluate(async (src) => {
        const picture = await createImageBitmap(await (await fetch(src)).blob());
        return `${picture.width}x${picture.height}`;
      }, src);
      assert.equal(measured, size, src);
    }
    const apple = await page.evaluate(() => ({
      icon: document.querySelector('link[rel=apple-touch-icon]')?.href,
      standalone: document.querySelector('meta[name=apple-mobile-web-app-capable]')?.content,
      title: document.querySelector('meta[name=apple-mobile-web-app-title]')?.content,
    }));
    assert.equal(apple.standalone, 'yes');
    assert.equal(apple.title, 'Vitanor');
    assert.equal(await page.evaluate(async (href) => {
      const picture = await createImageBitmap(await (await fetch(href)).blob());
      return `${picture.width}x${picture.height}`;
    }, apple.icon), '180x180', 'the Apple touch icon is the size iOS asks for');
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await page.createCDPSession();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await page.close();
  });
});

describe('loading', () => {
  test('a slow first visit shows the name and the share downloaded', async () => {
    // A first visit: a context of its own, without the cache and the service worker of the others.
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 40, downloadThroughput: 256 * 1024, uploadThroughput: 256 * 1024 });
    await page.goto(`${session.url}?locale=tr-TR`, { waitUntil: 'domcontentloaded' });
    // Each look tells whether the app runs, with what the loading screen shows at that moment.
    const seen = [];
    for (;;) {
      const [running, ...look] = await page.evaluate(() => [Boolean(window.vitanor), document.querySelector('#loading h1').textContent,
        document.getElementById('progress').value, document.getElementById('loading').hidden]);
      if (running) break;
      seen.push(look);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.ok(seen.length > 3, 'the loading screen stays while the files arrive');
    assert.ok(seen.every(([name, , hidden]) => name === 'Vitanor' && !hidden));
    assert.ok(seen.some(([, value]) => value > 0 && value < 1), 'the bar moves');
    await context.close();
  });

  test('a browser without WebAssembly is told so in Azerbaijani', async () => {
    const page = await session.browser.newPage();
    await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    await page.goto(session.url);
    await page.waitForFunction(() => document.getElementById('message').textContent.includes('WebAssembly'));
    assert.match(await page.$eval('#message', (e) => e.textContent), /dəstəkləmir/);
    await page.close();
  });
});
