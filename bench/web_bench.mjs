// node bench/web_bench.mjs [WEB_BUILD]    (default build/web; ./test or tools/build-web.sh first)
// The page's size and speed in headless Chromium (Debian's, through the tests' puppeteer-core):
// the gzip transfer size of ormis.html and of the served folder; from navigation to two ends,
// served and from file://, unthrottled and with the CPU slowed 4× as a phone's: the correct
// lines painted (the end of the first frame after the six lines are in the document, drawn
// into the page at build time, and the browser's first contentful paint), and the core ready
// (the page's own mark once the core has taken the page over and it is interactive, and the
// end of the frame after it); beside a minimal emscripten page (minimal/, one call answering a
// text) loaded the same way, in turn with them, its text timed to the same ends; the layout
// shift of a load; and from a click on a swatch to the updated lines, synchronously and to
// the next frame.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileUrl, launch, openPage, serve } from '../tests/web/browser.mjs';

const web = resolve(process.argv[2] || 'build/web');
const LOADS = 15;
const CLICKS = 300;

const gzipped = (file) => gzipSync(readFileSync(file), { level: 9 }).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const p95 = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length * 0.95)];
const ms = (x) => `${x.toFixed(2)} ms`;

const single = join(web, 'ormis.html');
const site = join(web, 'site');
const siteFiles = readdirSync(site).map((f) => join(site, f));
console.log(`ormis.html: ${kb(statSync(single).size)}, gzip ${kb(gzipped(single))}`);
console.log(`site/ (${siteFiles.length} files): ${kb(siteFiles.reduce((n, f) => n + statSync(f).size, 0))}, ` +
  `gzip ${kb(siteFiles.reduce((n, f) => n + gzipped(f), 0))}`);

// Each load in a context of its own, so no service worker or cache of the one before answers.
async function load(browser, url, throttle) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 412, height: 823, isMobile: true, hasTouch: true });
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  await page.evaluateOnNewDocument(() => {
    // The frame after the mark: its callback runs before that frame's style, layout and paint,
    // the task after it once they are done.
    new MutationObserver(() => {
      if (document.documentElement.dataset.ready && !window.painted) {
        window.painted = -1;
        requestAnimationFrame(() => setTimeout(() => { window.painted = performance.now(); }, 0));
      }
    }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
    // The six lines (the minimal page's text) in the document, and the end of the frame after.
    const shown = () => {
      const lines = Array.from(document.querySelectorAll('#lines .line-text, #text'));
      return (lines.length === 6 || document.getElementById('text')) && lines.every((l) => l.textContent);
    };
    new MutationObserver(() => {
      if (!window.linesAt && shown()) {
        window.linesAt = performance.now();
        requestAnimationFrame(() => setTimeout(() => { window.linesPainted = performance.now(); }, 0));
      }
    }).observe(document, { childList: true, characterData: true, subtree: true });
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) if (e.name === 'first-contentful-paint') window.firstPaint = e.startTime;
    }).observe({ type: 'paint', buffered: true });
    window.shifts = 0;
    new PerformanceObserver((list) => { for (const e of list.getEntries()) if (!e.hadRecentInput) window.shifts += e.value; })
      .observe({ type: 'layout-shift', buffered: true });
  });
  await page.goto(url);
  await page.waitForFunction(() => window.painted > 0 && window.linesPainted > 0, { timeout: 60000 });
  const result = {
    linesPainted: await page.evaluate(() => window.linesPainted),
    firstPaint: await page.evaluate(() => window.firstPaint || NaN),
    time: await page.evaluate(() => Number(document.documentElement.dataset.ready)),
    painted: await page.evaluate(() => window.painted),
    shift: await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done(window.shifts)))),
  };
  await context.close();
  return result;
}

// The pages' loads taken in turn, so that a change in the machine's load falls on all of them
// alike and their ratios hold.
async function loads(browser, urls, throttle = 1) {
  const results = urls.map(() => ({ times: [], painted: [], linesPainted: [], firstPaint: [], shifts: [] }));
  for (let n = 0; n < LOADS; ++n) {
    for (const [u, url] of urls.entries()) {
      const one = await load(browser, url, throttle);
      results[u].times.push(one.time);
      results[u].painted.push(one.painted);
      results[u].linesPainted.push(one.linesPainted);
      results[u].firstPaint.push(one.firstPaint);
      results[u].shifts.push(one.shift);
    }
  }
  return results;
}

// Each round opens the type palette and clicks a swatch, alternating two types.
async function clicks(browser, url) {
  const page = await openPage(browser, url);
  const result = await page.evaluate(async (count) => {
    const sync = [];
    const frame = [];
    const nextFrame = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
    for (let n = 0; n < count; ++n) {
      document.querySelector('.dot-button[data-k="7"]').click();
      const swatch = document.querySelector(`.swatch[data-i="${n % 2 ? 8 : 6}"]`);
      const t0 = performance.now();
      swatch.click();
      const before = document.querySelector('#lines li').textContent;
      sync.push(performance.now() - t0);
      await nextFrame();
      frame.push(performance.now() - t0);
      if (!before) throw new Error('no lines');
    }
    return { sync, frame };
  }, CLICKS);
  await page.close();
  return result;
}

const browser = await launch();
const server = await serve(site);
const minimal = await serve(join(web, 'minimal'));
try {
  for (const throttle of [1, 4]) {
    const slowed = throttle === 1 ? 'unthrottled' : `CPU ${throttle}× slower`;
    const pages = [['served', server.url], ['ormis.html from file://', fileUrl(single)]];
    const [minimalLoads, ...results] = await loads(browser, [minimal.url, ...pages.map(([, url]) => url)], throttle);
    const base = median(minimalLoads.times);
    const basePainted = median(minimalLoads.painted);
    const baseLines = median(minimalLoads.linesPainted);
    console.log(`minimal emscripten page, ${slowed}: navigation -> its text: median ${ms(base)}, painted ${ms(basePainted)}` +
      ` (text painted, as the lines are timed: ${ms(baseLines)}; first contentful paint ${ms(median(minimalLoads.firstPaint))})`);
    for (const [n, [what]] of pages.entries()) {
      const { times, painted, linesPainted, firstPaint, shifts } = results[n];
      console.log(`${what}, ${slowed}: navigation -> correct lines painted: median ${ms(median(linesPainted))}, ` +
        `p95 ${ms(p95(linesPainted))}, ${(median(linesPainted) / baseLines).toFixed(2)}× the minimal page's text painted ` +
        `(first contentful paint ${ms(median(firstPaint))})`);
      console.log(`${what}, ${slowed}: navigation -> core ready (interactive): median ${ms(median(times))}, p95 ${ms(p95(times))}, ` +
        `${(median(times) / base).toFixed(2)}× the minimal page; painted: median ${ms(median(painted))}, ` +
        `${(median(painted) / basePainted).toFixed(2)}×; layout shift median ${median(shifts).toFixed(3)} (${LOADS} loads)`);
    }
  }
  const c = await clicks(browser, server.url);
  console.log(`click on a swatch -> lines updated: median ${ms(median(c.sync))}, p95 ${ms(p95(c.sync))}; ` +
    `-> next frame: median ${ms(median(c.frame))} (${CLICKS} clicks)`);
} finally {
  await minimal.close();
  await server.close();
  await browser.close();
}
