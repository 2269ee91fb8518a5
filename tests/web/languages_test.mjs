// Both languages: a browser asking for English gets the page in English, one asking for
// Russian gets Russian, each exactly as the native core words the same state (the desktop's
// translation); the switch changes every text and <html lang> at once, is remembered over a
// reload, and the finder reads and offers names in datasheet Latin. The screenshot
// (OUTPUT_DIR/web-en.png) shows the page in English. The page's own alerts are in its language
// too: a database the core cannot open (the engine's message as the native core words it) and
// a trap in the core (the page's words around what the browser says of it).
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { checker, expectedShown, launch, nativeState, openPage, serve, shownState, testArguments } from './browser.mjs';

const args = testArguments();
const check = checker();
const STEPS = [[], ['press:7', 'choose:8'], ['press:6', 'choose:20'], ['scheme'], ['press:10', 'choose:44']];

async function act(page, action) {
  const [verb, argument] = action.split(/:(.*)/s);
  if (verb === 'press') await page.click(`.dot-button[data-k="${argument}"]`);
  else if (verb === 'choose') await page.click(`.swatch[data-i="${argument}"]`);
  else if (verb === 'scheme') await page.click('#scheme');
}

const texts = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  label: document.querySelector('label[for="find"]').textContent,
  caption: document.getElementById('caption').textContent,
}));

const server = await serve(args.site);
try {
  for (const [lang, label] of [['en', 'Find by name (Ctrl+F)'], ['ru', 'Найти по обозначению (Ctrl+F)']]) {
    const browser = await launch({ lang });
    try {
      // The first state, drawn into the page, is already in the browser's language before the
      // core arrives (held back here), and the other language's copy is gone from the document.
      {
        const early = await browser.newPage();
        await early.setRequestInterception(true);
        early.on('request', (request) => {
          if (request.url().endsWith('ormis.wasm')) setTimeout(() => request.continue().catch(() => {}), 1500);
          else request.continue();
        });
        await early.goto(server.url);
        const first = await early.evaluate(() => ({ ready: !!document.documentElement.dataset.ready,
          lang: document.documentElement.lang, label: document.querySelector('label[for="find"]').textContent,
          heading: document.getElementById('heading').textContent,
          carried: document.querySelectorAll('template[id^="first-"]').length }));
        check.equal([first.ready, first.lang, first.label, first.carried], [false, lang, label, 0],
          `${lang}: before the core, the first state is in ${lang} and no other language's copy is left`);
        check(lang === 'en' ? /^KT502A transistor parameters/.test(first.heading) : /^Параметры транзистора КТ502А/.test(first.heading),
          `${lang}: the first state's heading is in ${lang}: ${first.heading}`);
        await early.close();
      }
      const page = await openPage(browser, server.url);
      check.equal((await texts(page)).lang, lang, `a browser asking for ${lang}: <html lang> is ${lang}`);
      check.equal((await texts(page)).label, label, `${lang}: the page's own words are in ${lang}`);
      const done = [];
      for (const step of STEPS) {
        for (const action of step) await act(page, action);
        done.push(...step);
        check.equal(await shownState(page), expectedShown(nativeState(args, [`lang:${lang}`, ...done])),
          `${lang}: after ${done.join(' ') || 'start-up'} the page shows what the core words`);
      }
      if (lang === 'en') {
        await page.click('#scheme');
        if (args.outputDir) await page.screenshot({ path: join(args.outputDir, 'web-en.png') });
        await page.click('#find');
        await page.keyboard.type('kt3107');
        const offers = await page.$$eval('#offers li', (items) => items.map((li) => li.textContent));
        check(offers.length === 10 && offers.every((o) => o.startsWith('KT3107')), `en: the finder offers Latin names: ${offers}`);
        check(offers[0].endsWith(' in the database'), `en: marked in English: ${offers[0]}`);
        await page.keyboard.type('b');
        await page.keyboard.press('Enter');
        check.equal(await page.$eval('#marking', (m) => m.textContent.split('  ')[0]), 'KT3107B', 'en: Enter took KT3107B');
        // The switch: every text in Russian at once, and so after a reload.
        await page.click('#languages button[data-lang="ru"]');
        const switched = await texts(page);
        check.equal([switched.lang, switched.label], ['ru', 'Найти по обозначению (Ctrl+F)'], 'the switch turns the page Russian');
        check(/^Параметры транзистора КТ3107Б/.test(await page.$eval('#heading', (h) => h.textContent)), 'and the core\'s words with it');
        await page.reload();
        await page.waitForFunction(() => document.documentElement.dataset.ready, { timeout: 20000 });
        check.equal((await texts(page)).lang, 'ru', 'the switch is remembered over a reload');
      }
      check.equal(page.errors, [], `${lang}: no errors on the page`);
    } finally {
      await browser.close();
    }
  }

  // The core made to fail, before the page's script meets it: 'database' opens a file that is
  // not there instead of the bundled one; 'trap' makes the first choice trap as a fault would.
  const failing = async (lang, how) => {
    const browser = await launch({ lang });
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.evaluateOnNewDocument((how) => {
      let create;
      let trapped = false;
      const failingCore = (core) => {
        const ccall = core.ccall.bind(core);
        core.ccall = (name, ...rest) => {
          if (how === 'database' && name === 'ormis_open') return ccall('ormis_open_file', 'string', ['string', 'number'], ['/none.mdb', 9]);
          if (how === 'trap' && name === 'ormis_choose' && !trapped) {
            trapped = true;
            throw new WebAssembly.RuntimeError('unreachable');
          }
          return ccall(name, ...rest);
        };
        return core;
      };
      Object.defineProperty(window, 'createOrmis', {
        configurable: true,
        get: () => create && ((...args) => create(...args).then(failingCore)),
        set: (f) => { create = f; },
      });
    }, how);
    await page.goto(server.url);
    await page.waitForFunction(() => document.documentElement.dataset.ready, { timeout: 20000 });
    return { browser, page, errors };
  };
  const alertText = (page) => page.$eval('#error', (e) => (e.hidden ? '' : e.textContent));
  const notThere = (() => {
    try {
      execFileSync(args.stateProgram, ['/none.mdb'], { stdio: 'pipe' });
      return '';
    } catch (e) {
      return e.stderr.toString().trim();
    }
  })();
  for (const lang of ['ru', 'en']) {
    const db = await failing(lang, 'database');
    try {
      const said = await alertText(db.page);
      if (lang === 'ru') check.equal(said, notThere, 'ru: a database not there is told as the native core tells it');
      else check(said === "Error 3024: Could not find file '/none.mdb'.", `en: a database not there is told in English: ${said}`);
      check.equal(db.errors, [], `${lang}: a database not there is no error on the page`);
    } finally {
      await db.browser.close();
    }
    const trap = await failing(lang, 'trap');
    try {
      await trap.page.click('.dot-button[data-k="7"]');
      await trap.page.click('.swatch[data-i="8"]');
      await trap.page.waitForFunction(() => !document.getElementById('error').hidden, { timeout: 5000 });
      // The fresh core is there once the page has drawn its start-up state again.
      await trap.page.waitForFunction(() => document.querySelector('.dot-button[data-k="7"]').getAttribute('aria-expanded') === 'false',
        { timeout: 20000 });
      const said = await alertText(trap.page);
      check.equal(said, lang === 'ru' ? 'Ошибка ядра: unreachable. Ядро перезапущено.' : 'Core error: unreachable. The core was restarted.',
        `${lang}: a trap in the core is told in ${lang}`);
      check.equal(trap.errors, ['unreachable'], `${lang}: the trap is the only error on the page`);
      await trap.page.click('.dot-button[data-k="7"]');
      await trap.page.click('.swatch[data-i="8"]');
      check(/^КТ3102|^KT3102/.test(await trap.page.$eval('#marking', (m) => m.textContent)), `${lang}: the restarted core answers`);
    } finally {
      await trap.browser.close();
    }
  }
} finally {
  await server.close();
}
check.finish();
