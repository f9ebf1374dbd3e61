// The web app on a phone's terms, at the two common phone sizes with touch: an input method's
// composition and corrections, the on-screen keyboard covering part of the page, taps inside a
// field's text, the size of touch targets, and a first visit over a compressed, slow line.
// VITANOR_SITE names the built site; VITANOR_SCREENSHOTS, when set, the folder of the pictures.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { open, openApp, settle } from './browser.mjs';

const phones = {
  '360x640': { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  '412x915': { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
};

let session;
before(async () => {
  session = await open(process.env.VITANOR_SITE);
});
after(async () => {
  await session?.close();
});

const control = (page, name, index = 0) => page.$$(`.control[data-name="${name}"]`).then((all) => all[index] ?? null);
const programText = (page, name) => page.evaluate((name) => {
  const node = [...window.vitanor.mirror.byId.values()].find((n) => n.n === name && n.control);
  return node.control.text;
}, name);

async function openScreen(page, tile) {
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
  });
}
