// What a screen reader finds on the page, from Chromium's own accessibility tree, and what
// axe-core reports on every screen: roles and names of the controls, a heading per screen, the
// results announced, the loading screen gone and the covered main menu out of reach while the
// side menu is open. axe-core cannot see the canvas's colours (the texts over it are
// transparent), so its colour contrast rule stays with the pixel contrast audit. Then the keys
// that move: arrows among the swatches, the page keys through a screen.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';
import { open, openApp, settle } from './browser.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
let session;

before(async () => {
  session = await open(process.env.VITANOR_SITE);
});
after(async () => {
  await session?.close();
});

const control = (page, name) => page.$(`.control[data-name="${name}"]`);

async function tap(page, name) {
  const element = await control(page, name);
  assert.ok(element, `no control ${name} on the page`);
  await element.tap();
  await settle(page);
}

// Every node of the accessibility tree that a screen reader meets (inert and hidden ones are
// left out), flattened, with its role and name.
async function tree(page) {
  const nodes = [];
  const walk = (node) => {
    nodes.push(node);
    (node.children ?? []).forEach(walk);
  };
  walk(await page.accessibility.snapshot());
  return nodes;
}

const has = (nodes, role, name) => nodes.some((n) => n.role === role && (name === undefined || n.name === name));

async function axeViolations(page) {
  if (!(await page.evaluate(() => Boolean(window.axe)))) await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, { rules: { 'color-contrast': { enabled: false } } }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', ')}`);
}

// What each tile opens, with controls its screen must offer by role and name.
const screens = {
  BodyTile: [['textbox', 'Boy, santimetrlə'], ['slider', 'Boy, santimetrlə'], ['button', 'İndeksi hesabla'],
    ['combobox', 'Fəallıq səviyyəsi']],
  EnergyTile: [['switch', undefined]],
  FoodTile: [['textbox', 'Məhsulun adı'], ['combobox', 'Məhsul kateqoriyası']],
  MealTile: [['textbox', 'Xörəyi adına görə axtarın'], ['combobox', 'Xörək']],
  ArticlesTile: [['button', undefined]],
  SettingsTile: [['button', 'Mövzu: yaşıl'], ['switch', 'Gecə rejimi']],
};

describe('screen readers', () => {
  test('the main menu: no loading screen left, a heading, named tiles, nothing axe-core objects to', async () => {
    const page = await openApp(session);
    const nodes = await tree(page);
    assert.ok(!nodes.some((n) => n.name?.includes('Yüklənir')), 'the loading message is gone from the tree');
    assert.ok(!has(nodes, 'progressbar'), 'so is its progress bar');
    assert.ok(has(nodes, 'heading', 'Vitanor'), 'the title is the page\'s heading');
    assert.ok(has(nodes, 'button', 'Kalori və bədən'));
    assert.deepEqual(await axeViolations(page), []);
    await page.close();
  });

  for (const [tile, expected] of Object.entries(screens)) {
    test(`${tile}: its controls by role and name, a heading, nothing axe-core objects to`, async () => {
      const page = await openApp(session);
      await tap(page, tile);
      await settle(page);
      const nodes = await tree(page);
      for (const [role, name] of expected) assert.ok(has(nodes, role, name), `a ${role} ${name ?? ''}`);
      assert.ok(nodes.some((n) => n.role === 'heading' && n.level === 1 && n.name !== 'Vitanor'),
        'the screen\'s title is its heading');
      assert.ok(!has(nodes, 'button', 'Gündəlik kalori'), 'the hidden main menu is out of the tree');
      assert.deepEqual(await axeViolations(page), []);
      await page.close();
    });
  }

  test('a result is in a live region, so its change is announced', async () => {
    const page = await openApp(session);
    await tap(page, 'BodyTile');
    for (const [name, text] of [['HeightField', '180'], ['WeightField', '75']]) {
      await (await control(page, name)).focus();
      await page.keyboard.type(text);
    }
    await settle(page);
    const live = await page.$eval('.text[data-name="BodyMassIndexLabel"]', (e) => [e.textContent, e.getAttribute('aria-live')]);
    assert.deepEqual(live, ['23,15', 'polite']);
    await page.close();
  });

  test('with the side menu open the covered main menu is out of reach', async () => {
    const page = await openApp(session);
    // The side menu's entries carry the tiles' names: the tile is asked for by its element.
    const tileInTree = async () =>
      (await page.accessibility.snapshot({ root: await control(page, 'EnergyTile') })) !== null;
    assert.ok(await tileInTree());
    await tap(page, 'MenuButton');
    assert.ok(has(await tree(page), 'button', 'Menyunu bağla'));
    assert.equal(await tileInTree(), false, 'the main menu\'s tiles are inert');
    assert.deepEqual(await axeViolations(page), []);
    await page.keyboard.press('Escape');
    await settle(page);
    assert.ok(await tileInTree(), 'and back within reach once it closes');
    await page.close();
  });
});

describe('keyboard', () => {
  const focusedName = (page) => page.evaluate(() => document.activeElement?.getAttribute('aria-label'));

  test('arrows move between the swatches of the settings, in rows', async () => {
    const page = await openApp(session);
    await tap(page, 'SettingsTile');
    await page.$eval('.control[aria-label="Mövzu: yaşıl"]', (e) => e.focus());
    const walk = [];
    for (const key of ['ArrowRight', 'ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp']) {
      await page.keyboard.press(key);
      await settle(page);
      walk.push(await focusedName(page));
    }
    assert.deepEqual(walk, ['Mövzu: qırmızı', 'Mövzu: mavi', 'Mövzu: yasəməni', 'Mövzu: sarı', 'Mövzu: qırmızı']);
    await page.close();
  });

  test('page keys scroll a screen, Home and End to its ends', async () => {
    const page = await openApp(session);
    await tap(page, 'BodyTile');
    const top = () => page.evaluate(() => [...window.vitanor.mirror.byId.values()].find((n) => n.n === 'BodyContent')?.y);
    const start = await top();
    assert.notEqual(start, undefined);
    for (const [key, moved] of [['PageDown', (y) => y < start], ['End', (y) => y < start], ['Home', (y) => y === start]]) {
      await page.keyboard.press(key);
      await settle(page);
      assert.ok(moved(await top()), `${key} moved the content to ${await top()}`);
    }
    await page.close();
  });
});
