// Web build figures in the machine's Chromium (headless, 540 x 960, one
// device pixel per CSS pixel), each the median of RUNS fresh visits:
//   first drawn editor frame after navigation (?scene=Editor), and the
//   gzipped bytes the server had sent by then (until the page asked for the
//   files that come after the first frame), and in all once those are in;
//   mean full editor frame (scene frame, whole scene drawn, GPU finished).
//   node tests/web/bench.mjs [--site build/web] [--runs 3] [--throttle BYTES_PER_SECOND]
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';

const opt = { site: 'build/web', runs: '3' };
for (let i = 2; i < process.argv.length; i += 2) opt[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const here = path.dirname(new URL(import.meta.url).pathname);
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];

const server = spawn(path.join(here, '..', '..', 'scripts', 'serve-web'), [opt.site, '--port', '0'],
  { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((resolve) => server.stdout.on('data', (d) => {
  const m = /at (http:\S+)/.exec(String(d));
  if (m) resolve(m[1]);
}));
const exe = process.env.CHROMIUM || (process.env.PATH || '').split(':').map((d) => path.join(d, 'chromium'))
  .find((p) => fs.existsSync(p));
const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: exe, args });
const first = [], bytes = [], frame = [], start = [], arrived = [], total = [];
try {
  for (let run = 0; run < Number(opt.runs); run++) {
    for (const scene of ['Editor', 'Start']) {
      const ctx = await browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 1,
        hasTouch: true, isMobile: true, serviceWorkers: 'block' });
      const page = await ctx.newPage();
      if (opt.throttle) {
        // A slower network: at most THROTTLE bytes a second from the server.
        const cdp = await ctx.newCDPSession(page);
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 20,
          downloadThroughput: Number(opt.throttle), uploadThroughput: Number(opt.throttle) });
      }
      await fetch(url + '__bytes', { method: 'POST' });
      await page.goto(url + '?scene=' + scene, { waitUntil: 'commit' });
      const ms = await page.waitForFunction((s) => window.tavrelo && window.tavrelo.ready &&
          Module.UTF8ToString(Module._tavrelo_scene()) === s && Module._tavrelo_frames_drawn() > 0 &&
          performance.now(), scene, { polling: 'raf', timeout: 120000 }).then((h) => h.jsonValue());
      // What the server had sent when the page asked for the files that
      // come after its first frame.
      const sent = Number(await (await fetch(url + '__bytes?before-late')).text());
      if (scene === 'Editor') {
        first.push(ms);
        bytes.push(sent);
        await page.waitForTimeout(2000);
        await page.evaluate(() => Module._tavrelo_bench_frames(10));
        const f = [];
        for (let i = 0; i < 5; i++) f.push(await page.evaluate(() => Module._tavrelo_bench_frames(30)));
        frame.push(median(f));
        // (A site that loads everything before its first frame has no later files.)
        const done = await page.waitForFunction(() => !window.tavrelo.late ||
          (window.tavrelo.late.complete && window.tavrelo.late.completeAt), null, { polling: 100, timeout: 120000 })
          .then((h) => h.jsonValue());
        arrived.push(done === true ? ms : done);
        total.push(Number(await (await fetch(url + '__bytes')).text()));
      } else {
        start.push(ms);
      }
      await ctx.close();
    }
  }
} finally {
  await browser.close();
  server.kill();
}
const size = (f) => fs.statSync(path.join(opt.site, f)).size;
console.log(JSON.stringify({
  firstEditorFrameMs: Math.round(median(first)), firstEditorFrameRuns: first.map(Math.round),
  firstStartFrameMs: Math.round(median(start)),
  bytesBeforeEditorFrame: median(bytes),
  everythingArrivedMs: Math.round(median(arrived)), bytesInAll: median(total),
  editorFrameMs540x960: Number(median(frame).toFixed(2)), editorFrameRuns: frame.map((x) => Number(x.toFixed(2))),
  wasmBytes: size('tavrelo.wasm'), wasmGzBytes: size('tavrelo.wasm.gz'),
  dataBytes: size('tavrelo.data'), dataGzBytes: size('tavrelo.data.gz'),
  jsBytes: size('tavrelo.js'), jsGzBytes: size('tavrelo.js.gz'),
}, null, 1));
