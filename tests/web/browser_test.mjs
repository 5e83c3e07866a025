// The web build in a real browser (the machine's Chromium, headless, phone
// sized): a first-time user opens the app, picks a part, saves the character
// under a name, comes back after a reload, finds it in the list and loads it;
// the loaded picture must match what the native build draws after the same
// steps. A picture taken is handed over as a download and stays in the
// album; a background comes from the file chooser; sharing falls back to a
// download and the in-app sheet. Then the page must start again with the network cut.
//
//   node tests/web/browser_test.mjs --site build/web --native build/dev/src/tavrelo --out DIR
// Environment: CHROMIUM names the browser (default: chromium on PATH).
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { phoneChecks } from './phone_checks.mjs';

const opt = { site: 'build/web', native: 'build/dev/src/tavrelo', out: '' };
for (let i = 2; i < process.argv.length; i += 2) opt[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const out = opt.out || fs.mkdtempSync(path.join(os.tmpdir(), 'tavrelo-web-'));
fs.mkdirSync(out, { recursive: true });
const W = 540, H = 960;
const NAME = 'Webby';
const TOLERANCE = 0.04;

function log(s) { console.log(`browser-test: ${s}`); }
function fail(s) { throw new Error(s); }

function findBrowser() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  fail('no chromium on PATH (scripts/install-deps installs it)');
}

function serve(dir) {
  return new Promise((resolve, reject) => {
    const here = path.dirname(new URL(import.meta.url).pathname);
    const p = spawn(path.join(here, '..', '..', 'scripts', 'serve-web'), [dir, '--port', '0'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    p.stdout.on('data', (d) => {
      const m = /at (http:\S+)/.exec(String(d));
      if (m) resolve({ url: m[1], proc: p });
    });
    p.on('exit', (c) => reject(new Error(`serve-web ended (${c})`)));
  });
}

async function until(page, what, fn, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const v = await page.evaluate(fn).catch(() => null);
    if (v) return v;
    if (Date.now() > end) fail(`timed out waiting for ${what}`);
    await page.waitForTimeout(100);
  }
}

const sceneIs = (name) => new Function(`return window.tavrelo && window.tavrelo.ready &&
  Module.UTF8ToString(Module._tavrelo_scene()) === ${JSON.stringify(name)} && Module._tavrelo_frames_drawn() > 0`);

async function locate(page, objectPath, timeoutMs = 10000) {
  const xy = await until(page, `${objectPath} on screen`, new Function(`
    const s = ${JSON.stringify(objectPath)};
    const n = lengthBytesUTF8(s) + 1, ptr = Module._malloc(n);
    stringToUTF8(s, ptr, n);
    const r = Module.UTF8ToString(Module._tavrelo_locate(ptr, 6));
    Module._free(ptr);
    return r;`), timeoutMs);
  const [x, y] = xy.split(' ').map(Number);
  return { x, y };
}

async function tap(page, objectPath) {
  const { x, y } = await locate(page, objectPath);
  await page.touchscreen.tap(x, y);
  await page.waitForTimeout(250);
}

async function idleStorage(page) {
  await until(page, 'storage copied', () => !window.tavrelo.syncing(), 10000);
}

async function openEditorFromStart(page) {
  await until(page, 'the start screen', sceneIs('Start'), 60000);
  await tap(page, 'btnJugar');
  await until(page, 'the editor', sceneIs('Editor'), 60000);
  await page.waitForTimeout(1500);
}

// The same steps in the native build, headless at the same size: one run
// saves, a second run on the same data folder (the reload) loads.
function nativePicture(file) {
  const run = (name, lines, fresh) => {
    const scenario = path.join(out, name);
    fs.writeFileSync(scenario, lines.join('\n') + '\n');
    execFileSync(opt.native, ['--headless', '--scene', 'Editor', '--screen', `${W}x${H}`, '--scenario', scenario,
      '--data-dir', path.join(out, 'native-data'), '--gallery-dir', path.join(out, 'native-album'),
      ...(fresh ? ['--fresh'] : []), '--screenshot-dir', out], { stdio: 'inherit' });
  };
  run('save.scenario', ['press BtncabelloFrente', 'press cabelloFrente_5', 'press btnMenu', 'press btnMenuSave',
    `type inputNombre ${NAME}`, 'press btnConfirmar', 'wait 3'], true);
  run('load.scenario', ['wait 1.5', 'press btnMenu', 'press btnMenuLoad', `press ${NAME}Panel/btnCargar`, 'wait 1.5',
    `screenshot ${file}`], false);
}

// Root-mean-square difference (0..1) of the character field (the scene
// above the category strip at 540 x 960), after a one-pixel blur: WebGL and
// the software renderer place antialiased edges and glyphs a little
// differently. Measured here: 0.022 for the same character, 0.077 for the
// same character with another fringe.
const FIELD = '520x480+10+80';
function difference(a, b, region = FIELD) {
  const prep = (f, to) => execFileSync('convert', [f, '-crop', region, '+repage', '-blur', '0x1', to]);
  const pa = path.join(out, 'cmp-a.png'), pb = path.join(out, 'cmp-b.png');
  prep(a, pa);
  prep(b, pb);
  // ImageMagick prints "absolute (normalised)" and exits 1 when they differ.
  let text;
  try {
    text = execFileSync('compare', ['-metric', 'RMSE', pa, pb, 'null:'], { stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (e) {
    text = e.stderr;
  }
  const m = /\(([\d.e-]+)\)/.exec(String(text));
  if (!m) fail(`cannot compare ${a} and ${b}: ${text}`);
  return Number(m[1]);
}

// The first editor frame needs at most FIRST_BYTES from the server; the
// rest comes after it. A part whose pictures come later is shown as it was
// until they arrive, then drawn as the native build draws it (compared on
// the fringe, above the eyes, which blink at their own times). The front
// hair's pack is held back until the part has been picked.
const FIRST_BYTES = 4e6;
const FRINGE = '240x100+150+150';
async function streamingChecks() {
  log('streaming: a first visit straight into the editor');
  const sctx = await browser.newContext({ viewport: { width: W, height: H }, deviceScaleFactor: 1, hasTouch: true,
    isMobile: true, serviceWorkers: 'block' });
  const spage = await sctx.newPage();
  let release;
  const held = new Promise((r) => { release = r; });
  await spage.route('**/res/Sprites/cabelloFrente/sprites.pack', async (route) => { await held; await route.continue(); });
  await fetch(url + '__bytes', { method: 'POST' });
  await spage.goto(url + '?scene=Editor');
  await until(spage, 'the editor', sceneIs('Editor'), 60000);
  await until(spage, 'the later files being fetched', () => window.tavrelo.late.total > 0, 20000);
  const first = Number(await (await fetch(url + '__bytes?before-late')).text());
  log(`${first} bytes before the first editor frame (allowed ${FIRST_BYTES})`);
  if (!(first > 0 && first <= FIRST_BYTES)) fail(`${first} bytes were sent before the first editor frame`);

  const pack = '/res/Sprites/cabelloFrente/sprites.pack';
  await tap(spage, 'BtncabelloFrente');
  await tap(spage, 'cabelloFrente_5');
  await spage.waitForTimeout(1000);
  if (await spage.evaluate((p) => FS.analyzePath(p).exists, pack)) fail('the held-back pack is there already');
  const native = path.join(out, 'native-late.png');
  execFileSync(opt.native, ['--headless', '--scene', 'Editor', '--screen', `${W}x${H}`, '--fresh',
    '--data-dir', path.join(out, 'native-late-data'), '--gallery-dir', path.join(out, 'native-late-album'),
    '--scenario', writeScenario('late.scenario', ['press BtncabelloFrente', 'press cabelloFrente_5', 'wait 1',
      'screenshot native-late.png']), '--screenshot-dir', out], { stdio: 'inherit' });
  const waiting = path.join(out, 'web-late-waiting.png');
  await spage.locator('#canvas').screenshot({ path: waiting });
  const before = difference(waiting, native, FRINGE);
  log(`while the front hair is on its way: difference ${before.toFixed(4)} to the native picture`);
  if (!(before > TOLERANCE)) fail('the picked front hair shows before its pictures arrived: the check sees nothing');

  release();
  await until(spage, 'the front hair pictures', new Function(`return FS.analyzePath(${JSON.stringify(pack)}).exists`),
    20000);
  await spage.waitForTimeout(1000);
  const arrived = path.join(out, 'web-late-arrived.png');
  await spage.locator('#canvas').screenshot({ path: arrived });
  const after = difference(arrived, native, FRINGE);
  log(`once they arrived: difference ${after.toFixed(4)} (allowed ${TOLERANCE})`);
  if (!(after <= TOLERANCE)) fail(`the front hair did not appear once its pictures arrived (${after}); see ${out}`);
  await sctx.close();
}

function writeScenario(name, lines) {
  const file = path.join(out, name);
  fs.writeFileSync(file, lines.join('\n') + '\n');
  return file;
}

const { url, proc } = await serve(opt.site);
const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: findBrowser(), args });
let status = 0;
try {
  const ctx = await browser.newContext({ viewport: { width: W, height: H }, deviceScaleFactor: 1, hasTouch: true,
    isMobile: true, acceptDownloads: true });
  await ctx.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url.replace(/\/$/, '') });
  const page = await ctx.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });

  await streamingChecks();

  log(`loading ${url}`);
  await page.goto(url);
  await openEditorFromStart(page);
  log('editor up; picking a part');
  await tap(page, 'BtncabelloFrente');
  await tap(page, 'cabelloFrente_5');

  log(`saving as ${NAME}`);
  await tap(page, 'btnMenu');
  await tap(page, 'btnMenuSave');
  await tap(page, 'inputNombre');
  await page.keyboard.type(NAME);
  await tap(page, 'btnConfirmar');
  await page.waitForTimeout(3000);  // the thumbnail is taken two seconds after the save
  await idleStorage(page);

  log('reloading');
  await page.reload();
  await openEditorFromStart(page);
  await tap(page, 'btnMenu');
  await tap(page, 'btnMenuLoad');
  await locate(page, `${NAME}Panel/btnCargar`).catch(() => fail(`${NAME} is not listed after the reload`));
  log(`${NAME} is listed after the reload; loading it`);
  await tap(page, `${NAME}Panel/btnCargar`);
  await page.waitForTimeout(1500);
  // The eyes blink now and then, in the browser on its own clock: of a few
  // shots a moment apart (a blink is shorter), the closest one counts.
  const webShots = [];
  for (let i = 0; i < 4; i++) {
    webShots.push(path.join(out, i ? `web-loaded-${i}.png` : 'web-loaded.png'));
    await page.locator('#canvas').screenshot({ path: webShots[i] });
    await page.waitForTimeout(350);
  }

  nativePicture('native-loaded.png');
  const d = Math.min(...webShots.map((f) => difference(f, path.join(out, 'native-loaded.png'))));
  log(`difference to the native picture: ${d.toFixed(4)} (allowed ${TOLERANCE})`);
  if (!(d <= TOLERANCE)) fail(`the loaded character differs from the native picture (${d}); see ${out}`);

  log('a picture: downloaded and kept in the album');
  await tap(page, 'btnCerrarInfo').catch(() => {});
  const download = page.waitForEvent('download', { timeout: 20000 });
  await tap(page, 'btnFoto');
  const file = await download;
  log(`download ${file.suggestedFilename()}`);
  if (!/^capture\d+\.JPG$/.test(file.suggestedFilename())) fail(`unexpected download ${file.suggestedFilename()}`);
  const saved = path.join(out, 'downloaded.jpg');
  await file.saveAs(saved);
  const head = fs.readFileSync(saved).subarray(0, 3);
  if (head[0] !== 0xff || head[1] !== 0xd8 || head[2] !== 0xff) fail('the downloaded picture is not a JPEG');
  await idleStorage(page);

  log('a background from the file chooser');
  await tap(page, 'btnCerrarInfoGuardado').catch(() => {});
  // The category strip scrolls: its right arrow brings the background's button.
  for (let i = 0; i < 12 && !(await locate(page, 'Btnfondo', 300).catch(() => null)); i++) await tap(page, 'btnCategoriasDer');
  await tap(page, 'Btnfondo');
  const chooser = page.waitForEvent('filechooser', { timeout: 10000 });
  await tap(page, 'fondo_none');
  const here = path.dirname(new URL(import.meta.url).pathname);
  await (await chooser).setFiles(path.join(here, '..', 'e2e', 'fixtures', 'fondo_elegido.png'));
  await until(page, 'the picked background', () => {
    try { return FS.readdir('/data/picked').length > 0; } catch (e) { return false; }
  }, 10000);
  const sprite = await until(page, 'the background to change', () => {
    const n = lengthBytesUTF8('fondo') + 1, p = Module._malloc(n);
    stringToUTF8('fondo', p, n);
    const name = Module.UTF8ToString(Module._tavrelo_sprite(p));
    Module._free(p);
    return name === 'LoadedFondo' && name;
  }, 10000);
  await page.waitForTimeout(1000);
  await page.locator('#canvas').screenshot({ path: path.join(out, 'web-background.png') });
  log(`the background shows the picked picture (${sprite})`);

  // This Chromium has no share sheet for files: the picture is downloaded
  // and the in-app sheet opens.
  log('sharing without a system share sheet');
  const sharedDownload = page.waitForEvent('download', { timeout: 20000 });
  await tap(page, 'btnMenu');
  // A page cannot end itself: the menu offers no quit button.
  await locate(page, 'btnMenuShare');
  const quitButton = await page.evaluate(() => {
    const s = 'btnCerrarApp', n = lengthBytesUTF8(s) + 1, ptr = Module._malloc(n);
    stringToUTF8(s, ptr, n);
    const r = Module.UTF8ToString(Module._tavrelo_locate(ptr, 6));
    Module._free(ptr);
    return r;
  });
  if (quitButton) fail(`the menu shows a quit button at ${quitButton}`);
  await tap(page, 'btnMenuShare');
  const shared = await sharedDownload;
  if (shared.suggestedFilename() !== 'sendFile.JPG') fail(`shared ${shared.suggestedFilename()}`);
  await tap(page, 'btnCopiarImagen').catch(() => fail('the in-app share sheet has no copy button'));
  const copied = await until(page, 'a picture on the clipboard', async () => {
    const items = await navigator.clipboard.read().catch(() => []);
    return items.some((i) => i.types.includes('image/png')) && 'image/png';
  }, 10000);
  await tap(page, 'btnCerrarCompartir');
  log(`shared picture downloaded, in-app sheet shown, picture copied (${copied})`);

  // Fingers, the phone keyboard and a second tab, in a context of their own.
  await phoneChecks(browser, url, { until, locate, tap, sceneIs, openEditorFromStart, idleStorage, log, fail, out });

  log('offline start');
  await until(page, 'the offline copy', async () => {
    const r = await navigator.serviceWorker.getRegistration();
    if (!r || !r.active) return false;
    for (const k of await caches.keys()) {
      const names = (await (await caches.open(k)).keys()).map((q) => q.url);
      if (names.some((u) => u.endsWith('/tavrelo.data'))) return true;
    }
    return false;
  }, 60000);
  await ctx.setOffline(true);
  await page.reload();
  await openEditorFromStart(page);
  await until(page, 'the later files from the offline copy', () => window.tavrelo.late.complete, 30000);
  await tap(page, 'btnMenu');
  await tap(page, 'btnMenuLoad');
  await locate(page, `${NAME}Panel/btnCargar`).catch(() => fail(`${NAME} is not listed offline`));
  const album = await page.evaluate(() => FS.readdir('/data/album').filter((n) => /JPG$/.test(n)));
  if (!album.includes(file.suggestedFilename())) fail(`the album lost the picture (has ${album.join(', ')})`);
  await page.locator('#canvas').screenshot({ path: path.join(out, 'web-offline.png') });
  log('the page starts offline with the stored character');
  const real = errors.filter((e) => !/GL Driver Message|ScriptProcessorNode/.test(e));
  if (real.length) fail(`page errors: ${real.join(' | ')}`);
  log(`passed (pictures in ${out})`);
} catch (e) {
  console.error(`browser-test: FAILED: ${e.message}`);
  for (const p of browser.contexts().flatMap((c) => c.pages()))
    await p.screenshot({ path: path.join(out, 'failure.png') }).catch(() => {});
  status = 1;
} finally {
  await browser.close();
  proc.kill();
}
process.exit(status);
