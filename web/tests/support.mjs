// What the browser tests share: the built site served on localhost, Debian's Chromium driven by
// playwright-core (never a browser download), the page opened with its host events recorded, and
// a small PNG reader for looking at what the page shows.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const sourceDir = resolve(here, '../..');
export const siteDir = resolve(process.env.PELU_WEB_SITE || join(sourceDir, 'build/web/site'));

// The machine has no network: nothing of Chromium's own may try to reach one.
export const chromiumFlags = [
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
  // WebGL on Chromium's software rasteriser, as with --disable-gpu there is no other.
  '--enable-unsafe-swiftshader',
  // The tests run many minutes of game in a page the browser considers unseen.
  '--disable-background-timer-throttling',
  '--disable-renderer-backgrounding',
  '--disable-backgrounding-occluded-windows',
  '--autoplay-policy=no-user-gesture-required',
];

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

// A plain static server, as any web host is: files only, no special headers.
export async function serveSite() {
  if (!existsSync(join(siteDir, 'index.html'))) throw new Error(`no site at ${siteDir}: run scripts/web`);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    let file = normalize(join(siteDir, path));
    if (!file.startsWith(siteDir)) {
      response.writeHead(403).end();
      return;
    }
    if (existsSync(file) && statSync(file).isDirectory()) file = join(file, 'index.html');
    if (!existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((done) => server.close(done)) };
}

export function chromiumPath() {
  if (process.env.PELU_CHROMIUM) return process.env.PELU_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("Chromium is not on PATH (scripts/web installs Debian's chromium)");
}

export function launchBrowser() {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: chromiumFlags });
}

// The site served and Chromium started once for a test file's tests, both closed after them:
// `served.site` and `served.browser` are there from the first test on.
export function servedGame() {
  const served = {};
  before(async () => {
    served.site = await serveSite();
    served.browser = await launchBrowser();
  });
  after(async () => {
    await served.browser?.close();
    await served.site?.close();
  });
  return served;
}

// Opens the page with `query` in a fresh context of the given size; every `pelu-host` event the
// game dispatches is kept in window.peluHostEvents, in order.
export async function openGame(browser, query, { width = 1136, height = 640, touch = false, context } = {}) {
  const ctx = context || (await browser.newContext({ viewport: { width, height }, hasTouch: touch }));
  const page = await ctx.newPage();
  page.on('pageerror', (error) => console.error('page error:', error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' || /error|abort/i.test(message.text())) console.error('page:', message.text());
  });
  await page.addInitScript(() => {
    window.peluHostEvents = [];
    window.addEventListener('pelu-host', (event) => {
      window.peluHostEvents.push({ command: event.detail.command, argument: event.detail.argument });
    });
  });
  return { page, context: ctx, ready: page.goto(query) };
}

export async function hostEvents(page) {
  return page.evaluate(() => window.peluHostEvents.slice());
}

// Waits until the game has dispatched `count` events with command `command`.
export async function waitForHostCommand(page, command, count = 1, timeout = 60000) {
  await page.waitForFunction(
    ([c, n]) => window.peluHostEvents.filter((e) => e.command === c).length >= n,
    [command, count],
    { timeout, polling: 50 },
  );
}

// The desktop's --host-log lines for the same events: the host keys are masked there.
const masked = new Set(['initbdkey1', 'initbdkey2']);
export function logLines(events) {
  return events.map(({ command, argument }) => {
    if (masked.has(command)) return `${command} ********`;
    return argument ? `${command} ${argument}` : command;
  });
}

// Reads an 8-bit RGB or RGBA, non-interlaced PNG (what Chromium's screenshots are).
export function readPng(buffer) {
  const width = buffer.readUInt32BE(16);
  const height = buffer.readUInt32BE(20);
  const depth = buffer[24];
  const colour = buffer[25];
  if (depth !== 8 || (colour !== 2 && colour !== 6) || buffer[28] !== 0) throw new Error('unexpected PNG layout');
  const channels = colour === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < buffer.length; ) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('ascii', at + 4, at + 8);
    if (type === 'IDAT') chunks.push(buffer.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left);
        const pb = Math.abs(p - up);
        const pc = Math.abs(p - upLeft);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      line[i] = (line[i] + add) & 0xff;
    }
    for (let x = 0; x < width; x++) {
      for (let c = 0; c < 3; c++) pixels[(y * width + x) * 4 + c] = line[x * channels + c];
      pixels[(y * width + x) * 4 + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    previous = line;
  }
  return { width, height, pixels };
}

// How many distinct colours (to 4 bits a channel) a picture has: a blank or one-colour page has 1.
export function colourCount({ pixels }) {
  const seen = new Set();
  for (let i = 0; i < pixels.length; i += 4) seen.add(((pixels[i] >> 4) << 8) | ((pixels[i + 1] >> 4) << 4) | (pixels[i + 2] >> 4));
  return seen.size;
}

// The share of pixels that differ clearly between two pictures of one size.
export function changedShare(a, b) {
  let changed = 0;
  for (let i = 0; i < a.pixels.length; i += 4) {
    const d = Math.abs(a.pixels[i] - b.pixels[i]) + Math.abs(a.pixels[i + 1] - b.pixels[i + 1]) + Math.abs(a.pixels[i + 2] - b.pixels[i + 2]);
    if (d > 48) changed++;
  }
  return changed / (a.pixels.length / 4);
}

export function percentile(sorted, p) {
  if (sorted.length === 0) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}
