// Serves the built site on a free local port and drives Debian's Chromium headless over it.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

// A phone's viewport: logical pixels, device pixel ratio, touch.
export const phone = { width: 412, height: 860, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.on('error', reject);
  });
}

async function waitForServer(url) {
  for (let attempt = 0; attempt < 100; ++attempt) {
    try {
      if ((await fetch(url)).ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`no server at ${url}`);
}

const siteServer = join(dirname(fileURLToPath(import.meta.url)), '../../../src/web/serve_site.mjs');

// Starts the server and the browser; stopServing() ends the server (gone for the browser's
// service worker too, which the page's offline mode does not cover); close() ends both and
// removes the browser's profile. The server is the site's own (compressed files, cache
// lifetimes), or with `plainHost` a plain file server that sends neither, as a host left
// unconfigured does.
export async function open(site, { plainHost = false } = {}) {
  const port = await freePort();
  const server = plainHost
    ? spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site], { stdio: 'ignore' })
    : spawn(process.execPath, [siteServer, site, String(port)], { stdio: 'ignore' });
  const url = `http://localhost:${port}/`;
  await waitForServer(url);
  const profile = mkdtempSync(join(tmpdir(), 'vitanor-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args, userDataDir: profile });
  return {
    url,
    browser,
    stopServing() {
      server.kill();
    },
    async close() {
      await browser.close();
      server.kill();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the app in a new page with the number format of `locale` and waits for its first drawn
// frame. Azerbaijani writes a decimal comma; where the browser lacks its number data (Debian's
// Chromium does), the program's own copy of them serves.
export async function openApp(session, viewport = phone, locale = 'az-AZ') {
  const page = await session.browser.newPage();
  await page.setViewport(viewport);
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warn') console.log(`page: ${m.text()}`); });
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.goto(`${session.url}?locale=${locale}`);
  await waitForApp(page);
  return page;
}

export async function waitForApp(page) {
  await page.waitForFunction(() => window.vitanor && window.vitanor.stats.firstFrame !== null, { timeout: 30000 });
  await settle(page);
}

// Waits until the scene has stopped moving: no frame drawn between two looks 300 ms apart, the
// first taken now (a gesture just sent may not have brought its frames yet).
export async function settle(page) {
  await page.evaluate(() => { window.vitanor.stats.lastSeen = -1; });
  await new Promise((resolve) => setTimeout(resolve, 50));
  await page.waitForFunction(() => {
    const s = window.vitanor.stats;
    const quiet = s.lastSeen === s.frames;
    s.lastSeen = s.frames;
    return quiet;
  }, { polling: 300, timeout: 30000 });
}
