// The keyboard alone, as on the desktop: the focus starts on the type dot; Space or Enter
// on a dot opens its palette on the dot's swatch; arrows move through the palette, wrapping;
// Space or Enter chooses, Esc closes unchanged, either way back on the dot; Tab goes
// through the scheme's dots, the scheme button and the lines; Ctrl+F opens the finder.
import { checker, expectedShown, launch, nativeState, openPage, serve, shownState, testArguments } from './browser.mjs';

const args = testArguments();
const check = checker();

const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  if (e.dataset.k) return `dot ${e.dataset.k}`;
  if (e.dataset.i) return `swatch ${e.dataset.i}`;
  return e.id ? `#${e.id}` : e.tagName;
});

async function keys(page, ...names) {
  for (const name of names) await page.keyboard.press(name);
}

async function expectState(page, actions, what) {
  check.equal(await shownState(page), expectedShown(nativeState(args, actions)), what);
}

const browser = await launch();
const server = await serve(args.site);
try {
  const page = await openPage(browser, server.url);
  check.equal(await focused(page), 'dot 7', 'the focus starts on the type dot');

  await keys(page, 'Space');
  check.equal(await focused(page), 'swatch 6', 'Space opens the type palette on the swatch of the dot (КТ502)');
  await keys(page, 'ArrowDown', 'ArrowRight');
  check.equal(await focused(page), 'swatch 8', 'Down and Right move on');
  await keys(page, 'ArrowUp', 'ArrowLeft');
  check.equal(await focused(page), 'swatch 6', 'Up and Left move back');
  await keys(page, ...Array(7).fill('ArrowUp'));
  check.equal(await focused(page), 'swatch 10', 'Up from the first swatch wraps to the last');
  await keys(page, 'ArrowDown', 'ArrowDown');
  check.equal(await focused(page), 'swatch 1', 'Down from the last wraps to the first');
  await keys(page, 'Enter');
  check.equal(await focused(page), 'dot 7', 'Enter chooses and goes back to the dot');
  await expectState(page, ['press:7', 'choose:1'], 'Enter chose КТ209');

  await keys(page, 'Tab');
  check.equal(await focused(page), 'dot 6', 'Tab goes to the letter dot');
  await keys(page, 'Enter');
  check.equal(await focused(page), 'swatch 11', 'Enter opens the letter palette on its swatch');
  await keys(page, 'ArrowDown', 'Escape');
  check.equal(await focused(page), 'dot 6', 'Esc goes back to the dot');
  await expectState(page, ['press:7', 'choose:1', 'press:6', 'esc:1'], 'Esc closed the palette and changed nothing');
  await keys(page, 'Enter', 'ArrowDown', 'Space');
  await expectState(page, ['press:7', 'choose:1', 'press:6', 'choose:12'], 'Space chose Б');

  await keys(page, 'Tab');
  check.equal(await focused(page), '#scheme', 'Tab goes on to the scheme button');
  await keys(page, 'Space');
  await expectState(page, ['press:7', 'choose:1', 'press:6', 'choose:12', 'scheme'], 'Space switched to four dots');
  await page.keyboard.down('Shift');
  await keys(page, 'Tab');
  await page.keyboard.up('Shift');
  check.equal(await focused(page), 'dot 11', 'Shift+Tab goes back to the year dot of the four shown');
  await keys(page, 'Tab', 'Tab');
  check.equal(await focused(page), '#line-0', 'after the scheme button come the lines');
  const lineTip = await page.$eval('#line-0', (line) => document.getElementById(line.getAttribute('aria-controls')).textContent);
  check(lineTip.length > 0, 'a focused line has its tooltip');

  await page.keyboard.down('Control');
  await keys(page, 'f');
  await page.keyboard.up('Control');
  check.equal(await focused(page), '#find', 'Ctrl+F goes to the finder');
  await page.keyboard.type('kt3107b');
  await keys(page, 'Enter');
  await expectState(page, ['press:7', 'choose:1', 'press:6', 'choose:12', 'scheme', 'find:kt3107b'],
    'the finder took КТ3107Б');
  check.equal(await focused(page), 'dot 8', 'after a find the focus is on the type dot, as on the desktop');
  const openFinder = async () => {
    await page.keyboard.down('Control');
    await keys(page, 'f');
    await page.keyboard.up('Control');
  };
  await openFinder();
  await page.keyboard.type('kt50');
  await keys(page, 'ArrowDown', 'ArrowDown', 'Enter');
  const chosen = await page.$eval('#marking', (p) => p.textContent);
  check(/^КТ50[23]/.test(chosen), `Down into the list and Enter took a КТ50x name: ${chosen}`);
  check.equal(await focused(page), 'dot 7', 'and the focus went to its type dot');
  await keys(page, 'Tab');
  check.equal(await focused(page), 'dot 6', 'Tab goes on to the letter dot');
  await openFinder();
  await page.keyboard.type('kt');
  await keys(page, 'Escape');
  check.equal(await page.$eval('#find', (f) => f.value), '', 'Esc empties the finder');
  check.equal(await focused(page), 'dot 6', 'Esc gives the focus back where it was, as on the desktop');
  check.equal(page.errors, [], 'no errors on the page');
} finally {
  await server.close();
  await browser.close();
}
check.finish();
