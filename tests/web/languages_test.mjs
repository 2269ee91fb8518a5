// Both languages: a browser asking for English gets the page in English, one asking for
// Russian gets Russian, each exactly as the native core words the same state (the desktop's
// translation); the switch changes every text and <html lang> at once, is remembered over a
// reload, and the finder reads and offers names in datasheet Latin. The screenshot
// (OUTPUT_DIR/web-en.png) shows the page in English.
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
} finally {
  await server.close();
}
check.finish();
