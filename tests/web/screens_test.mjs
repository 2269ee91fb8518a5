// The page on every screen and in hard conditions. A table of viewports from 320×480 to
// 2560×1440, upright and sideways, at 100 to 400 % zoom (a zoomed window is a smaller one in
// CSS pixels at a higher pixel ratio), with touch and with a mouse: the open palette is on
// screen, its swatches are 44 px targets with their colours' names where a finger meets them,
// and after a choice the name, the date and the six lines are in view. Then: a browser
// without WebAssembly gets a message in both languages; with the core held back, nothing
// can be pressed, Enter in the finder reloads nothing, and nothing moves when the core
// arrives; ormis.html registers no service worker; a tip pushes nothing, stays under the
// pointer and goes with Esc. Screenshots for docs/ go to OUTPUT_DIR.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { checker, fileUrl, launch, openPage, serve, testArguments } from './browser.mjs';

const args = testArguments();
const check = checker();

// name, CSS width and height, zoom, touch.
const SCREENS = [
  ['phone 320×480', 320, 480, 1, true],
  ['phone 360×740', 360, 740, 1, true],
  ['phone sideways 740×360', 740, 360, 1, true],
  ['phone sideways 568×320', 568, 320, 1, true],
  ['tablet 768×1024', 768, 1024, 1, true],
  ['tablet sideways 1024×768', 1024, 768, 1, true],
  ['desktop 1280×800', 1280, 800, 1, false],
  ['desktop 1280×800 at 200 %', 640, 400, 2, false],
  ['desktop 1280×800 at 400 %', 320, 200, 4, false],
  ['desktop 2560×1440', 2560, 1440, 1, false],
  ['desktop 2560×1440 at 400 %', 640, 360, 4, false],
];

const viewportOf = ([, width, height, zoom, touch]) =>
  ({ width, height, deviceScaleFactor: zoom, isMobile: touch, hasTouch: touch });

// The open palette: how much of it lies in the viewport, its swatches under 44 px, and those
// that show no colour name where a finger meets them.
const paletteSeen = (page) => page.evaluate(() => {
  const swatches = Array.from(document.querySelectorAll('.palette:not([hidden]) .swatch'));
  const inView = (r) => r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth;
  return {
    count: swatches.length,
    visible: swatches.filter((s) => inView(s.getBoundingClientRect())).length,
    small: swatches.filter((s) => { const r = s.getBoundingClientRect(); return r.width < 44 || r.height < 44; }).length,
    unnamed: swatches.filter((s) => !s.querySelector('.colour-name').getBoundingClientRect().width).length,
  };
});

const resultInView = (page) => page.evaluate(() => ['marking', 'heading-box', 'lines'].every((id) => {
  const r = document.getElementById(id).getBoundingClientRect();
  return r.top >= -1 && r.bottom <= innerHeight + 1;
}));

async function press(page, selector, touch) {
  const handle = await page.$(selector);
  if (touch) await handle.tap();
  else await handle.click();
}

const browser = await launch();
const server = await serve(args.site);
try {
  for (const screen of SCREENS) {
    const [name, , height, , touch] = screen;
    const page = await openPage(browser, server.url, viewportOf(screen));
    // The type palette opens from the type dot, wherever the dot is on the page.
    await page.$eval('.dot-button[data-k="7"]', (b) => b.scrollIntoView({ block: 'center' }));
    await press(page, '.dot-button[data-k="7"]', touch);
    const seen = await paletteSeen(page);
    check(seen.count === 11 && seen.visible > 0, `${name}: the open palette is on screen (${seen.visible} of ${seen.count} swatches)`);
    if (touch) {
      check.equal(seen.small, 0, `${name}: every swatch is a 44 px target`);
      check.equal(seen.unnamed, 0, `${name}: every swatch shows its colour's name`);
    }
    if (name === 'phone sideways 740×360' && args.outputDir) await page.screenshot({ path: join(args.outputDir, 'web-phone-sideways.png') });
    if (name === 'tablet 768×1024' && args.outputDir) await page.screenshot({ path: join(args.outputDir, 'web-tablet.png') });
    const swatch = await page.$('.swatch[data-i="8"]');
    await swatch.scrollIntoView();
    await press(page, '.swatch[data-i="8"]', touch);
    check.equal(await page.$eval('#marking', (m) => m.textContent), 'КТ3102А', `${name}: the choice was made`);
    // The name, the heading and six lines of 44 px need some 350 px of height; below that they scroll.
    if (height >= 360) check(await resultInView(page), `${name}: the name, the date and the lines are in view after a choice`);
    check.equal(await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth), 0,
      `${name}: nothing scrolls sideways`);
    check.equal(page.errors, [], `${name}: no errors on the page`);
    await page.close();
  }

  // A tip lies over the page: opening one moves no line, Esc puts it away, the pointer can rest on it.
  {
    const page = await openPage(browser, server.url);
    const tops = () => page.$$eval('#lines .line', (all) => all.map((l) => Math.round(l.getBoundingClientRect().top)));
    const before = await tops();
    await page.hover('#line-0');
    const tipShown = () => page.$eval('#tip-1', (t) => getComputedStyle(t).display !== 'none');
    check(await tipShown(), 'the pointer on a line shows its tip');
    check.equal(await tops(), before, 'the tip moves no line');
    const tip = await page.$eval('#tip-1', (t) => { const r = t.getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; });
    await page.mouse.move(tip.x, tip.y);
    check(await tipShown(), 'the tip stays while the pointer is on it');
    await page.keyboard.press('Escape');
    check(!(await tipShown()), 'Esc puts the tip away');
    await page.mouse.move(1, 1);
    await page.focus('#line-1');
    await page.keyboard.press('Enter');
    check(await page.$eval('#tip-2', (t) => getComputedStyle(t).display !== 'none'), 'Enter on a line opens its tip');
    check.equal(await tops(), before, 'the opened tip moves no line either');
    await page.close();
  }

  // The core held back: nothing to press, Enter in the finder loads nothing, nothing moves.
  // (A context of its own: no service worker of the pages before answers for the network.)
  {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (request.url().endsWith('ormis.wasm')) setTimeout(() => request.continue(), 2500);
      else request.continue();
    });
    await page.evaluateOnNewDocument(() => {
      window.shifts = 0;
      new PerformanceObserver((list) => { for (const e of list.getEntries()) if (!e.hadRecentInput) window.shifts += e.value; })
        .observe({ type: 'layout-shift', buffered: true });
    });
    await page.goto(server.url);
    await page.waitForSelector('#loading:not([hidden])');
    check(await page.$eval('#scheme', (b) => b.disabled), 'while the core loads the scheme button is disabled');
    check(await page.$eval('#find', (f) => f.disabled), 'and so is the finder');
    await page.$eval('#find', (f) => f.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true })));
    await page.waitForFunction(() => document.documentElement.dataset.ready, { timeout: 20000 });
    check.equal(new URL(page.url()).search, '', 'Enter in the finder reloaded nothing');
    check(await page.evaluate(() => window.shifts) < 0.05, `nothing moved when the core arrived (CLS ${await page.evaluate(() => window.shifts)})`);
    check(await page.$eval('#loading', (l) => l.hidden), 'the loading note is gone');
    await context.close();
  }

  // ormis.html, served from a web server too, registers no service worker.
  {
    const folder = await serve(args.webBuild);
    const page = await openPage(browser, folder.url + 'ormis.html');
    check.equal(await page.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length), 0,
      'ormis.html registers no service worker');
    check.equal(page.errors, [], 'ormis.html served: no errors');
    await page.close();
    await folder.close();
  }
} finally {
  await server.close();
  await browser.close();
}

// Without WebAssembly (as hardened browser modes run): a message in both languages, no error.
{
  const jitless = await launch({ extra: ['--js-flags=--jitless'] });
  try {
    const page = await jitless.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(fileUrl(args.single));
    await page.waitForFunction(() => document.documentElement.dataset.failed, { timeout: 20000 });
    const message = await page.$eval('#failure', (f) => ({ shown: !f.hidden, langs: Array.from(f.children).map((c) => c.lang), text: f.textContent }));
    check(message.shown && message.langs.join() === 'ru,en' && /WebAssembly/.test(message.text),
      `without WebAssembly the page says so in both languages: ${JSON.stringify(message)}`);
    check.equal(errors, [], 'without WebAssembly: no uncaught error');
  } finally {
    await jitless.close();
  }
}
check.finish();
