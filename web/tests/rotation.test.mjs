// A seeded autoplay rotation in the page plays as on the desktop: the host commands the page saw
// equal the desktop program's --host-log for the same seed and screen size. Also prints the figures
// of the run (frame work per animation frame, memory).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { hostEvents, logLines, openGame, percentile, servedGame, sourceDir } from './support.mjs';

const desktop = process.env.PELU_DESKTOP || join(sourceDir, 'build/default/pelu-clinic');
const seed = process.env.PELU_WEB_SEED || '5';
const [width, height] = [1136, 640];

const served = servedGame();

function desktopHostLog() {
  assert.ok(existsSync(desktop), `no desktop program at ${desktop} (cmake --build --preset default)`);
  const folder = mkdtempSync(join(tmpdir(), 'pelu-web-rotation-'));
  try {
    const log = join(folder, 'host.log');
    execFileSync(desktop, ['--headless', '--autoplay', '--cures', '7', '--seed', seed, '--mute',
      '--size', `${width}x${height}`, '--host-log', log, '--data-dir', join(folder, 'data')],
    { stdio: ['ignore', 'ignore', 'inherit'], env: { ...process.env, PELU_ROOT: sourceDir }, timeout: 600000 });
    return readFileSync(log, 'utf8').split('\n').filter((line) => line !== '');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test('a seeded rotation of seven cures dispatches the desktop host log', { timeout: 900000 }, async () => {
  const expected = desktopHostLog();
  assert.ok(expected.filter((line) => line === 'showf').length >= 6, 'the desktop run called its patients');

  const { page, ready } = await openGame(served.browser, `${served.site.url}?autoplay&cures=7&seed=${seed}&mute`, { width, height });
  // The bot's run ends as on the desktop, after its cures, and the game says so on the console.
  const ended = new Promise((done) => page.on('console', (message) => {
    const end = /the run ended with exit code (\d+)/.exec(message.text());
    if (end) done(Number(end[1]));
  }));
  const started = Date.now();
  await ready;
  const code = await Promise.race([ended, page.waitForTimeout(840000).then(() => 'still running')]);
  const seconds = (Date.now() - started) / 1000;
  assert.equal(code, 0, 'the bot cured its seven patients');
  const seen = logLines(await hostEvents(page));
  assert.deepEqual(seen, expected);

  const figures = await page.evaluate(() => ({
    work: window.peluPage.frameWork.slice(),
    wasm: window.Module && window.Module.HEAP8 ? window.Module.HEAP8.buffer.byteLength : null,
    js: performance.memory ? performance.memory.usedJSHeapSize : null,
  }));
  const work = figures.work.sort((a, b) => a - b);
  console.log(`rotation: ${seconds.toFixed(1)} s in the page, ${work.length} animation frames; frame work ` +
    `median ${percentile(work, 50).toFixed(2)} ms, p99 ${percentile(work, 99).toFixed(2)} ms, ` +
    `worst ${work[work.length - 1].toFixed(2)} ms; wasm memory ${(figures.wasm / 1048576).toFixed(0)} MB, ` +
    `JS heap ${(figures.js / 1048576).toFixed(1)} MB`);
  await page.context().close();
});
