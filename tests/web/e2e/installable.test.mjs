// Lighthouse's checks that the served site installs as an app: the manifest, icons and service
// worker Chromium needs to offer installing it, the icon Android masks, the splash screen, the
// coloured address bar and a page that fits a phone. Lighthouse 11 is the last to carry them (its
// own check of the iOS home-screen icon was dropped before; app.test.mjs checks that one). It
// drives the same Debian Chromium as the other tests, through its debugging port.
// VITANOR_SITE names the built site.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import lighthouse from 'lighthouse';
import { open } from './browser.mjs';

test('Lighthouse finds the served site installable on a phone', async () => {
  const session = await open(process.env.VITANOR_SITE);
  try {
    const port = Number(new URL(session.browser.wsEndpoint()).port);
    const { lhr } = await lighthouse(session.url, {
      port, logLevel: 'error', output: 'json', onlyCategories: ['pwa'], formFactor: 'mobile',
      screenEmulation: { mobile: true, width: 360, height: 640, deviceScaleFactor: 3, disabled: false },
      throttlingMethod: 'provided',
    });
    assert.deepEqual(lhr.runWarnings, []);
    const checked = lhr.categories.pwa.auditRefs.map((ref) => lhr.audits[ref.id])
      .filter((audit) => audit.scoreDisplayMode !== 'manual');
    assert.deepEqual(checked.map((audit) => audit.id).sort(), ['content-width', 'installable-manifest',
      'maskable-icon', 'splash-screen', 'themed-omnibox', 'viewport']);
    const failed = checked.filter((audit) => audit.score !== 1)
      .map((audit) => `${audit.id}: ${audit.title}; ${audit.explanation ?? ''} ${JSON.stringify(audit.details?.items ?? [])}`);
    assert.deepEqual(failed, []);
  } finally {
    await session.close();
  }
});
