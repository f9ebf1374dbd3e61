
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
    assert.deepEqual(walk, ['Mövzu: qırmızı', 'Mövzu: mavi', 'Mövzu: sarı', 'Mövzu: boz', 'Mövzu: qırmızı']);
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
