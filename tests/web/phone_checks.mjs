// What a phone user does with fingers and the on-screen keyboard, in a
// browser context of its own (its own storage), with real touch events:
// the menu laid out without a hole where the page has no quit button, a
// label typed through the phone keyboard's path (a composed word, a
// backspace sent as an edit of the field), one-finger drags of a sticker and
// a label, a long press that locks a category, the messages after a picture
// is saved, and a second tab of the app, which waits until the first closes
// and then goes on with what the first one stored.
//
// Called by browser_test.mjs with its helpers: phoneChecks(browser, url, h).

// An exported app function of one string argument, returning a string.
function call(page, fn, arg) {
  return page.evaluate(([f, a]) => {
    const n = lengthBytesUTF8(a) + 1, p = Module._malloc(n);
    stringToUTF8(a, p, n);
    const r = Module.UTF8ToString(Module['_' + f](p));
    Module._free(p);
    return r;
  }, [fn, arg]);
}
const nums = (s) => s.split(' ').map(Number);

// One finger: down at `from`, moved in steps to `to`, held `holdMs`, lifted.
async function drag(cdp, page, from, to, { steps = 12, holdMs = 0 } = {}) {
  const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let i = 1; i <= steps; i++) {
    const p = { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
    await page.waitForTimeout(30);
  }
  if (holdMs) await page.waitForTimeout(holdMs);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForTimeout(300);
}

async function menuLeavesNoGap(page, h) {
  await h.tap(page, 'btnMenu');
  await h.until(page, 'the menu', () => true);
  await page.waitForTimeout(300);
  if (await call(page, 'tavrelo_bounds', 'btnCerrarApp')) h.fail('the page\'s menu shows a quit button');
  const [, py, , ph] = nums(await call(page, 'tavrelo_bounds', 'panelMenu'));
  const rows = [];
  for (const b of ['btnMenuSave', 'btnMenuLoad', 'btnMenuBio', 'btnMenuShare', 'btnSonido', 'btnMenuExit',
    'btnMenuExportFile', 'btnMenuImportFile', 'btnMenuCopyCode', 'btnMenuPasteCode', 'btnMenuExportPng']) {
    const r = await call(page, 'tavrelo_bounds', b);
    if (!r) h.fail(`the menu has no ${b}`);
    rows.push(nums(r));
  }
  const top = Math.min(...rows.map((r) => r[1])), bottom = Math.max(...rows.map((r) => r[1] + r[3]));
  const margin = { top: top - py, bottom: py + ph - bottom };
  h.log(`menu: ${rows.length} buttons, margins ${margin.top} above and ${margin.bottom} below`);
  // Above and below the buttons the same frame; an empty row would be a
  // button's height more below.
  if (Math.abs(margin.top - margin.bottom) > 3) h.fail(`the menu has a gap under its buttons (${JSON.stringify(margin)})`);
  await page.locator('#canvas').screenshot({ path: `${h.out}/web-menu.png` });
  await h.tap(page, 'btnMenu');
  await page.waitForTimeout(800);
}

async function phoneKeyboard(page, cdp, h) {
  await h.tap(page, 'pasoTexto');
  await h.tap(page, 'InputDragText');
  await h.until(page, 'the keyboard field to take the focus', () => document.activeElement &&
    document.activeElement.id === 'keys', 5000);
  // A word composed with suggestions, committed, then two more letters and
  // a backspace as a phone keyboard sends it (an edit of the field, with no
  // key code of its own).
  for (const part of ['M', 'Mi', 'Mik', 'Mika']) {
    await cdp.send('Input.imeSetComposition', { text: part, selectionStart: part.length, selectionEnd: part.length });
    await page.waitForTimeout(40);
  }
  await cdp.send('Input.insertText', { text: 'Mika' });
  await cdp.send('Input.insertText', { text: '!?' });
  await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Unidentified', windowsVirtualKeyCode: 229,
    nativeVirtualKeyCode: 229, commands: ['deleteBackward'] });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Unidentified', windowsVirtualKeyCode: 229 });
  const typed = await h.until(page, 'the typed text', new Function(`
    const s = 'InputDragTextTexto', n = lengthBytesUTF8(s) + 1, p = Module._malloc(n);
    stringToUTF8(s, p, n);
    const t = Module.UTF8ToString(Module._tavrelo_text(p));
    Module._free(p);
    return t === 'Mika!' ? t : (window.__lastTyped = t, false);`), 3000)
    .catch(async () => h.fail(`the field reads "${await page.evaluate(() => window.__lastTyped)}", not "Mika!"`));
  const before = (await call(page, 'tavrelo_children', 'ObjetosDrag')).split('|').filter(Boolean);
  await h.tap(page, 'btnAgregarTexto');
  const after = (await call(page, 'tavrelo_children', 'ObjetosDrag')).split('|').filter(Boolean);
  if (after.length !== before.length + 1) h.fail(`no label was added (${after.join(', ')})`);
  const label = after[after.length - 1];
  const shown = await call(page, 'tavrelo_text', `${label}/Texto`);
  if (shown !== typed) h.fail(`the label reads "${shown}", not "${typed}"`);
  h.log(`phone keyboard: the label reads "${shown}"`);
  return label;
}

// A one-finger drag moves the object under the finger by as much as the
// finger went (within a few pixels), and nothing else.
async function dragMoves(page, cdp, h, object, by) {
  const [x, y, w, hgt] = nums(await call(page, 'tavrelo_bounds', object));
  const from = { x: x + w / 2, y: y + hgt / 2 };
  await drag(cdp, page, from, { x: from.x + by.x, y: from.y + by.y });
  const [x2, y2] = nums(await call(page, 'tavrelo_bounds', object));
  const moved = { x: x2 - x, y: y2 - y };
  h.log(`drag of ${object}: finger ${by.x},${by.y}, moved ${moved.x},${moved.y}`);
  if (Math.abs(moved.x - by.x) > 6 || Math.abs(moved.y - by.y) > 6) h.fail(`${object} did not follow the finger`);
}

async function dragsAndLongPress(page, cdp, h, label) {
  await dragMoves(page, cdp, h, `ObjetosDrag/${label}`, { x: -60, y: 90 });
  // A sticker from the stickers' panel.
  for (let i = 0; i < 12 && !(await h.locate(page, 'Btnbroche', 300).catch(() => null)); i++)
    await h.tap(page, 'btnCategoriasDer');
  await h.tap(page, 'Btnbroche');
  const before = (await call(page, 'tavrelo_children', 'ObjetosDrag')).split('|');
  await h.tap(page, 'broche_2');
  const sticker = (await call(page, 'tavrelo_children', 'ObjetosDrag')).split('|').find((n) => !before.includes(n));
  if (!sticker) h.fail('no sticker was added');
  await h.tap(page, 'btnCerrarPanel').catch(() => {});
  await dragMoves(page, cdp, h, `ObjetosDrag/${sticker}`, { x: 80, y: -50 });
  await page.locator('#canvas').screenshot({ path: `${h.out}/web-dragged.png` });

  // A long press on a category button locks it for the random buttons: it
  // gets its padlock, and the page neither scrolled nor zoomed meanwhile.
  for (let i = 0; i < 12 && !(await h.locate(page, 'Btnojos', 300).catch(() => null)); i++)
    await h.tap(page, 'btnCategoriasIzq');
  const at = await h.locate(page, 'Btnojos');
  await drag(cdp, page, at, at, { steps: 1, holdMs: 900 });
  const lock = await call(page, 'tavrelo_bounds', 'Btnojos/candado');
  if (!lock) h.fail('a long press on the eyes\' button did not lock it');
  const view = await page.evaluate(() => [window.scrollY, window.visualViewport ? window.visualViewport.scale : 1]);
  if (view[0] !== 0 || view[1] !== 1) h.fail(`the page moved under the finger (scroll ${view[0]}, zoom ${view[1]})`);
  h.log('long press: the eyes are locked');
}

async function savedMessages(page, h) {
  const download = page.waitForEvent('download', { timeout: 20000 });
  await h.tap(page, 'btnFoto');
  await download;
  const body = await h.until(page, 'the saved message', () => {
    const s = 'infoGuardado/texto2', n = lengthBytesUTF8(s) + 1, p = Module._malloc(n);
    stringToUTF8(s, p, n);
    const t = Module.UTF8ToString(Module._tavrelo_text(p));
    Module._free(p);
    return t;
  }, 10000);
  if (!/Save direction:Tavrelo/.test(body) || !/Downloads/.test(body))
    h.fail(`after a picture the message reads "${body}"`);
  await page.locator('#canvas').screenshot({ path: `${h.out}/web-picture-saved.png` });
  await h.tap(page, 'btnCerrarInfoGuardado');
  h.log(`picture saved: "${body.replace('\n', ' / ')}"`);
}

// Two tabs of one browser: the second waits, says why, stores nothing, and
// goes on with the first one's data once that tab is closed.
async function twoTabs(ctx, first, url, h) {
  const NAME = 'Tabby';
  await h.tap(first, 'btnMenu');
  await h.tap(first, 'btnMenuSave');
  await h.tap(first, 'inputNombre');
  await first.keyboard.type(NAME);
  await h.tap(first, 'btnConfirmar');
  await first.waitForTimeout(3000);
  await h.idleStorage(first);

  const second = await ctx.newPage();
  await second.goto(url);
  await h.until(second, 'the waiting screen in the second tab', h.sceneIs('EsperaDatos'), 60000);
  const waiting = await call(second, 'tavrelo_text', 'textoEspera');
  if (!/in use by another Tavrelo/.test(waiting) || !/another tab/.test(waiting))
    h.fail(`the second tab says "${waiting}"`);
  await second.screenshot({ path: `${h.out}/web-second-tab.png` });
  h.log(`second tab waits: "${waiting.replace(/\n+/g, ' / ')}"`);
  await second.waitForTimeout(2500);
  if (await second.evaluate(() => window.tavrelo.holdsData())) h.fail('both tabs hold the data');

  // The first tab changes the data once more while the second waits.
  await h.tap(first, 'btnMenu');
  await h.tap(first, 'btnMenuSave');
  await h.tap(first, 'inputNombre');
  await first.keyboard.type('Later');
  await h.tap(first, 'btnConfirmar');
  await first.waitForTimeout(3000);
  await h.idleStorage(first);
  await first.close();

  await h.openEditorFromStart(second);
  await h.tap(second, 'btnMenu');
  await h.tap(second, 'btnMenuLoad');
  for (const n of [NAME, 'Later'])
    await h.locate(second, `${n}Panel/btnCargar`).catch(() => h.fail(`${n} is not listed in the second tab`));
  h.log('the first tab closed: the second went on with both characters it stored');
  return second;
}

export async function phoneChecks(browser, url, h) {
  const ctx = await browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 1, hasTouch: true,
    isMobile: true, acceptDownloads: true });
  try {
    const page = await ctx.newPage();
    const cdp = await ctx.newCDPSession(page);
    await page.goto(url);
    await h.openEditorFromStart(page);
    await menuLeavesNoGap(page, h);
    const label = await phoneKeyboard(page, cdp, h);
    await dragsAndLongPress(page, cdp, h, label);
    await savedMessages(page, h);
    await twoTabs(ctx, page, url, h);
  } catch (e) {
    for (const [i, p] of ctx.pages().entries())
      await p.screenshot({ path: `${h.out}/phone-failure-${i}.png` }).catch(() => {});
    throw e;
  } finally {
    await ctx.close();
  }
}
