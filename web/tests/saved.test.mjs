// The saved state lives in the browser's storage: the game writes it back there by itself, a
// reload plays on from what is stored, and a browser that refuses storage still plays.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { openGame, servedGame, waitForHostCommand } from './support.mjs';

const served = servedGame();

// The stored files of emscripten's IndexedDB file system, read by the page itself: path -> bytes
// (as plain arrays, to cross into node).
function storedFiles(page) {
  return page.evaluate(async () => {
    const files = {};
    for (const { name } of await indexedDB.databases()) {
      const db = await new Promise((done, fail) => {
        const open = indexedDB.open(name);
        open.onsuccess = () => done(open.result);
        open.onerror = () => fail(open.error);
      });
      if (!db.objectStoreNames.contains('FILE_DATA')) continue;
      const store = db.transaction('FILE_DATA').objectStore('FILE_DATA');
      const [keys, values] = await Promise.all(['getAllKeys', 'getAll'].map((call) => new Promise((done) => {
        const r = store[call]();
        r.onsuccess = () => done(r.result);
      })));
      keys.forEach((key, i) => {
        if (values[i] && values[i].contents) files[key] = Array.from(values[i].contents);
      });
      db.close();
    }
    return files;
  });
}

// Puts bytes in place of a stored file, as a later visit would have left it.
function storeFile(page, path, bytes) {
  return page.evaluate(async ([path, bytes]) => {
    for (const { name } of await indexedDB.databases()) {
      const db = await new Promise((done) => {
        const open = indexedDB.open(name);
        open.onsuccess = () => done(open.result);
      });
      if (!db.objectStoreNames.contains('FILE_DATA')) continue;
      const store = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const entry = await new Promise((done) => {
        const r = store.get(path);
        r.onsuccess = () => done(r.result);
      });
      if (!entry) continue;
      entry.contents = new Uint8Array(bytes);
      entry.timestamp = new Date();
      await new Promise((done, fail) => {
        const r = store.put(entry, path);
        r.onsuccess = done;
        r.onerror = () => fail(r.error);
      });
      db.close();
      return true;
    }
    return false;
  }, [path, bytes]);
}

// The state file's entries, key -> value, read with Python's sqlite3 (a fresh temporary copy).
function entries(bytes, changes = null) {
  const folder = mkdtempSync(join(tmpdir(), 'pelu-web-state-'));
  try {
    const file = join(folder, 'state.db');
    writeFileSync(file, Buffer.from(bytes));
    const script = `
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for key, value in json.loads(sys.argv[2]).items():
    db.execute("INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)", (key, value))
db.commit()
print(json.dumps({k: str(v) for k, v in db.execute("SELECT key, value FROM entries")}))
db.close()
`;
    const out = execFileSync('python3', ['-c', script, file, JSON.stringify(changes || {})], { encoding: 'utf8' });
    return { entries: JSON.parse(out), bytes: Array.from(execFileSync('cat', [file])) };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function stateFile(files) {
  const path = Object.keys(files).find((p) => p.endsWith('/state.db'));
  assert.ok(path, `a stored state file among ${Object.keys(files).join(', ') || 'none'}`);
  return path;
}

test('the game stores its state by itself and a reload plays on from what is stored', { timeout: 120000 }, async () => {
  const { page, context, ready } = await openGame(served.browser, `${served.site.url}?mute`);
  await ready;
  await waitForHostCommand(page, 'hideb', 1);
  await page.waitForTimeout(500);
  // Nothing here asks for a sync: what is stored, the game wrote back on its own.
  const path = stateFile(await storedFiles(page));
  const first = entries((await storedFiles(page))[path]);
  assert.equal(first.entries['version.dat'], '1', 'the game wrote its state version');

  // A record the game keeps, as a later visit would have stored it; the reload must use it.
  const marked = entries(first.bytes, { 'levels.dat1': '{"kept": 7}' });
  await page.goto(`${served.site.url}page.css`);  // off the game, so nothing writes meanwhile
  assert.ok(await storeFile(page, path, marked.bytes));
  await page.goto(`${served.site.url}?mute`);
  await waitForHostCommand(page, 'hideb', 1);
  const reloaded = await page.evaluate((p) => Array.from(window.Module.FS.readFile(p)), path);
  assert.equal(entries(reloaded).entries['levels.dat1'], '{"kept": 7}');
  await context.close();
});

test('a browser that refuses storage plays on from memory', { timeout: 120000 }, async () => {
  const context = await served.browser.newContext({ viewport: { width: 1136, height: 640 } });
  await context.addInitScript(() => {
    Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('refused', 'SecurityError'); } });
  });
  const { page, ready } = await openGame(served.browser, `${served.site.url}?mute`, { context });
  await ready;
  await waitForHostCommand(page, 'hideb', 1);
  await page.waitForFunction(() => window.peluPage.firstDrawAt !== null);
  await context.close();
});
