// The page starts to the title, and a real touch on the play sign opens the waiting room.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { changedShare, colourCount, openGame, readPng, servedGame, waitForHostCommand } from './support.mjs';

const served = servedGame();

test('the page starts to the title and a touch on the play sign reaches the waiting room', async () => {
  const { page, ready } = await openGame(served.browser, served.site.url, { width: 1136, height: 640, touch: true });
  await ready;
  // The title's arrival tells the host to hide its banner; the first draw is the title's frame.
  await waitForHostCommand(page, 'hideb', 1);
  await page.waitForFunction(() => window.peluPage.firstDrawAt !== null, null, { timeout: 30000 });
  const loaded = await page.evaluate(() => window.peluPage);
  console.log(`title's first frame ${Math.round(loaded.firstDrawAt)} ms after the page started`);
  await page.waitForTimeout(1500);  // the logo drops in
  const progressGone = await page.evaluate(() => document.getElementById('progress').classList.contains('done'));
  assert.ok(progressGone, 'the progress bar goes once the files are in');
  const title = readPng(await page.screenshot());
  assert.ok(colourCount(title) > 50, 'the title is drawn, not a blank page');

  // At 1136 x 640 points the play sign's middle is 150 points right of the centre, 240 up.
  await page.touchscreen.tap(568 + 150, 640 - 240);
  await waitForHostCommand(page, 'hideb', 2, 20000);
  await page.waitForTimeout(1500);  // the fade into the room
  const room = readPng(await page.screenshot());
  assert.ok(colourCount(room) > 50);
  assert.ok(changedShare(title, room) > 0.3, 'the waiting room replaced the title');
  await page.context().close();
});

test('the canvas fills the page at any size, and a phone held upright shows the rotate picture', async () => {
  for (const [width, height, touch, upright] of [
    [1136, 640, false, false],
    [800, 600, false, false],
    [1280, 1024, false, false],
    [740, 360, true, false],
    [360, 740, true, true],
  ]) {
    const { page, ready } = await openGame(served.browser, served.site.url + '?mute', { width, height, touch });
    await ready;
    const shown = await page.evaluate(() => {
      const canvas = document.getElementById('canvas').getBoundingClientRect();
      const rotate = getComputedStyle(document.getElementById('rotate')).display !== 'none';
      return { width: canvas.width, height: canvas.height, rotate };
    });
    assert.deepEqual(shown, { width, height, rotate: upright }, `${width}x${height}`);
    await page.context().close();
  }
});
