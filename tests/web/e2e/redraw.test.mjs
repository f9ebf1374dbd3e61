// The canvas drawn only where it changed: through a walk over every screen (typing, switches,
// lists, sliders, scrolling, fades, the side menu, article pages, night), every frame drawn in
// part must leave the canvas as a full drawing of the same scene would, and a typed character
// must redraw only a small part of it. VITANOR_SITE names the built site.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { open, openApp, settle } from './browser.mjs';

// A phone at a fractional device pixel ratio: edges fall inside pixels.
const viewport = { width: 360, height: 640, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

let session;
before(async () => {
  session = await open(process.env.VITANOR_SITE);
});
after(async () => {
  await session?.close();
});

// After each frame the page draws in part, the same scene is drawn whole on a canvas of its own
// and the two compared; the largest difference of a channel and where the frames differed by
// more than `tolerance` are kept in `window.redrawChecks`.
function checkEveryFrame(tolerance) {
  const { painter, state } = window.vitanor;
  return import('./draw.js').then(({ Painter }) => {
    const whole = new Painter(document.createElement('canvas'), painter.pictures);
    const checks = { partial: 0, worst: 0, faults: [], shares: [] };
    window.redrawChecks = checks;
    const draw = painter.draw.bind(painter);
    painter.draw = (root, drawnState) => {
      draw(root, drawnState);
      if (painter.drawnShare >= 1) return;
      checks.partial += 1;
      checks.shares.push(painter.drawnShare);
      const { width, height } = painter.canvas;
      whole.canvas.width = width;
      whole.canvas.height = height;
      whole.ratio = painter.ratio;
      whole.shown = null;
      whole.draw(root, state);
      const drawn = painter.context.getImageData(0, 0, width, height).data;
      const expected = whole.context.getImageData(0, 0, width, height).data;
      let worst = 0;
      let at = -1;
      for (let i = 0; i < drawn.length; ++i) {
        const difference = Math.abs(drawn[i] - expected[i]);
        if (difference > worst) {
          worst = difference;
          at = i;
        }
      }
      checks.worst = Math.max(checks.worst, worst);
      if (worst > tolerance) {
        const pixel = at >> 2;
        checks.faults.push(`${window.redrawStep}: ${worst} at (${pixel % width}, ${Math.floor(pixel / width)})`);
      }
    };
  });
}

test('every frame drawn in part equals the whole scene drawn again, on every screen', async () => {
  const page = await openApp(session, viewport);
  await page.evaluate(checkEveryFrame, 0);
  const step = (name) => page.evaluate((name) => { window.redrawStep = name; }, name);
  const control = (name, index = 0) => page.$$(`.control[data-name="${name}"]`).then((all) => all[index]);
  // A control below the fold is focused first, which scrolls it into view.
  const reach = async (name, index = 0) => {
    await (await control(name, index)).focus();
    await settle(page);
  };
  const tap = async (name, index = 0) => {
    await step(`tap ${name}`);
    await reach(name, index);
    await (await control(name, index)).tap();
    await settle(page);
  };
  const type = async (name, text, index = 0) => {
    await tap(name, index);
    await step(`type ${text} into ${name}`);
    await page.keyboard.type(text, { delay: 30 });
    await settle(page);
  };
  const choose = async (name, option) => {
    await step(`choose ${option} in ${name}`);
    await reach(name);
    await page.select(`.control[data-name="${name}"]`, String(option));
    await settle(page);
  };
  const press = async (key) => {
    await step(`press ${key}`);
    await page.keyboard.press(key);
    await settle(page);
  };
  const swipe = async (dy) => {
    await step(`swipe ${dy}`);
    await page.touchscreen.touchStart(180, 400);
    for (let n = 1; n <= 8; ++n) await page.touchscreen.touchMove(180, 400 + (dy * n) / 8);
    await page.touchscreen.touchEnd();
    await settle(page);
  };
  const back = () => press('Escape');

  const walk = async () => {
    await tap('BodyTile');
    await type('HeightField', '172');
    await type('WeightField', '81');
    await press('Backspace');
    await reach('HeightSlider');
    await press('ArrowRight');
    await swipe(-300);
    await type('AgeField', '30');
    await press('Enter');
    await choose('ActivityField', 2);
    await back();

    await tap('EnergyTile');
    await tap('EnergyRowSwitch', 4);
    await type('EnergyRowMinutes', '30', 4);
    await tap('EnergyRowSwitch', 4);
    await swipe(-400);
    await back();

    await tap('FoodTile');
    await type('FoodSearchField', 'süd');
    await page.evaluate(() => document.activeElement.blur());
    await choose('FoodCategoryDropDown', 9);
    await choose('FoodFoodDropDown', 26);
    await type('FoodMassField', '150');
    await tap('FoodAddButton');
    await tap('FoodCalculateButton');
    await swipe(-500);
    await swipe(250);
    await back();

    await tap('MealTile');
    await choose('MealDropDown', 3);
    await type('MealMassField', '200');
    await tap('MealAddButton');
    await tap('MealCalculateButton');
    await back();

    await tap('ArticlesTile');
    await tap('ArticleTitleTemplate');
    await tap('ArtNextBtn');
    await swipe(-300);
    await tap('ArtBackBtn');
    await back();
    await back();

    await tap('MenuButton');
    await tap('SideMenuClose');
  };

  await walk();
  await tap('SettingsTile');
  await tap('ThemeSwatch3');
  await tap('PatternTile5');
  await tap('DayNightToggle');
  await back();
  await walk();

  const checks = await page.evaluate(() => window.redrawChecks);
  assert.deepEqual(checks.faults, [], `frames drawn in part differ from the whole (largest difference ${checks.worst})`);
  assert.ok(checks.partial > 50, `${checks.partial} frames drawn in part`);
  await page.close();
});

test('a typed character redraws the card it changes, not the whole canvas', async () => {
  const page = await openApp(session, viewport);
  await (await page.$('.control[data-name="BodyTile"]')).tap();
  await settle(page);
  await (await page.$('.control[data-name="HeightField"]')).focus();
  await page.keyboard.type('172');
  await settle(page);
  // The field's text alone, then with the slider and the normal weights it sets; none of them
  // moves what lies below. What is drawn again is the card that holds them, whose rounded
  // corners are drawn whole, not the screen.
  const shares = [];
  for (const key of [',', '5', 'Backspace', 'Backspace']) {
    await page.keyboard.press(key);
    await settle(page);
    shares.push(await page.evaluate(() => window.vitanor.painter.drawnShare));
  }
  assert.ok(shares.every((share) => share > 0 && share < 0.6), `shares of the canvas redrawn: ${shares}`);
  await page.close();
});
