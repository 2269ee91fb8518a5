// Clicks on the page — dots, swatches, the scheme button — and the finder, with the page
// served from 127.0.0.1 and as the single file from file://: after every step the page
// shows exactly what the native core reaches for the same actions. The served page can be
// added to a home screen and reloads offline.
import { readFileSync } from 'node:fs';
import { checker, drawnPage, expectedShown, fileUrl, launch, nativeState, openPage, serve, shownState, testArguments } from './browser.mjs';

const args = testArguments();
const check = checker();

// Steps over both schemes: each is the native actions for one choice, done on the page by
// the clicks (or the finder's typing) they name.
const STEPS = [
  [],
  ['press:7'],
  ['choose:8'],
  ['press:6', 'choose:13'],
  ['press:6', 'choose:20'],
  ['press:7', 'choose:0'],
  ['press:6'],
  ['press:7'],
  ['scheme'],
  ['press:8', 'choose:31'],
  ['press:9', 'choose:33'],
  ['press:10', 'choose:44'],
  ['press:11', 'choose:63'],
  ['press:8', 'choose:22'],
  ['press:9', 'choose:41'],
  ['scheme'],
  ['find:kt3107b'],
  ['find:KT502V'],
  ['find:kt3102l(i)'],
  ['find:zz'],
];

async function act(page, action) {
  const [verb, argument] = action.split(/:(.*)/s);
  if (verb === 'press') await page.click(`.dot-button[data-k="${argument}"]`);
  else if (verb === 'choose') await page.click(`.swatch[data-i="${argument}"]`);
  else if (verb === 'scheme') await page.click('#scheme');
  else if (verb === 'find') {
    await page.click('#find');
    await page.keyboard.type(argument);
    await page.keyboard.press('Enter');
  }
}

async function runSteps(page, where) {
  const done = [];
  for (const step of STEPS) {
    for (const action of step) await act(page, action);
    done.push(...step);
    const want = expectedShown(nativeState(args, done));
    check.equal(await shownState(page), want, `${where}: after ${done.join(' ') || 'start-up'}`);
  }
  const note = await page.$eval('#find-note', (p) => p.textContent);
  check.equal(note, 'Такого обозначения нет в цветовой маркировке КТ-26', `${where}: the finder's message for zz`);
  // The list offers names with a record first, marked as the desktop marks them.
  await page.click('#find', { clickCount: 3 });
  await page.keyboard.type('kt3107');
  const offers = await page.$$eval('#offers li', (items) => items.map((li) => li.textContent));
  check(offers.length === 10 && offers.every((o) => o.startsWith('КТ3107')), `${where}: КТ3107 offers ten names: ${offers}`);
  check(offers[0].endsWith(' есть в базе'), `${where}: the first offer has a record: ${offers[0]}`);
  check.equal(page.errors, [], `${where}: no errors on the page`);
}

// The first paint: the page as built, before any of its scripts but the first has run (app.js
// held back), shows what the native core shows at start-up in the browser's language, nothing
// pressable; once the core is there, every element is as it was, attribute for attribute.
async function firstState(lang, url) {
  const browser = await launch({ lang });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1200, height: 800 });
    await page.setRequestInterception(true);
    let release = null;
    const released = new Promise((done) => { release = done; });
    page.on('request', (request) => {
      if (request.url().endsWith('/app.js')) released.then(() => request.continue());
      else request.continue();
    });
    await page.goto(url, { waitUntil: 'domcontentloaded' }).catch(() => {});
    await page.waitForSelector('#lines .line');
    check.equal(await shownState(page), expectedShown(nativeState(args, [`lang:${lang}`])),
      `${lang}: before the core, the page shows what the core shows at start-up`);
    check.equal(await page.evaluate(() => document.documentElement.lang), lang, `${lang}: and in ${lang}`);
    const pressable = await page.$$eval('#window button, #window input', (all) => all.filter((b) => !b.disabled && !b.hidden)
      .map((b) => b.id || b.className));
    check.equal(pressable, ['heading'], `${lang}: before the core, no control that needs it can be pressed`);
    check.equal(await page.$eval('#window', (w) => w.getAttribute('aria-busy')), 'true', `${lang}: the window is busy`);
    const before = await drawnPage(page);
    release();
    await page.waitForFunction(() => document.documentElement.dataset.ready, { timeout: 20000 });
    const after = await drawnPage(page);
    const differ = before.map((el, n) => [el, after[n]]).filter(([b, a]) => JSON.stringify(b) !== JSON.stringify(a));
    check(before.length === after.length && differ.length === 0,
      `${lang}: the core drew the same elements over the first state (${before.length} → ${after.length}): ${JSON.stringify(differ.slice(0, 3))}`);
  } finally {
    await browser.close();
  }
}
{
  const server = await serve(args.site);
  try {
    for (const lang of ['ru', 'en']) await firstState(lang, server.url);
  } finally {
    await server.close();
  }
  // ormis.html carries the same first state, and the same script choosing its language.
  const drawn = (file) => {
    const html = readFileSync(file, 'utf8');
    return html.slice(html.indexOf('<header class="caption">'), html.indexOf('</script>', html.indexOf('<script id="first-language">')));
  };
  check(drawn(args.single).length > 1000 && drawn(args.single) === drawn(`${args.site}/index.html`),
    'ormis.html is drawn as the served page is');
}

const browser = await launch();
try {
  const server = await serve(args.site);
  try {
    const page = await openPage(browser, server.url);
    // The manifest and icon make the served page one a phone can add to its home screen.
    const { installabilityErrors } = await (await page.createCDPSession()).send('Page.getInstallabilityErrors');
    check.equal(installabilityErrors, [], 'Chromium finds the served page installable');
    await runSteps(page, `served ${server.url}`);
    // Once loaded, the served page comes back without the network.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    await page.reload();
    check(await page.waitForFunction(() => document.documentElement.dataset.ready, { timeout: 20000 }).then(() => true, () => false),
      'the served page reloads offline');
    check.equal(await page.$eval('#heading', (h) => h.textContent), 'Параметры транзистора КТ502А', 'offline, it starts as usual');
  } finally {
    await server.close();
  }
  await runSteps(await openPage(browser, fileUrl(args.single)), 'ormis.html from file://');
} finally {
  await browser.close();
}
check.finish();
