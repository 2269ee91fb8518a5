// A phone: 360 x 740 CSS pixels, touch, device-pixel ratio 2, and the narrowest 320. Taps
// choose as clicks do; nothing scrolls sideways; every target a finger meets is at least
// 44 x 44 px. The screenshot (OUTPUT_DIR/web-phone.png) shows КТ3102А with the letter
// palette open.
import { join } from 'node:path';
import { checker, expectedShown, launch, nativeState, openPage, serve, shownState, testArguments } from './browser.mjs';

const args = testArguments();
const check = checker();
const PHONE = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Every visible control a finger can meet, with its size.
const smallTargets = (page) => page.$$eval('button, input, #lines li, #offers li', (all) => all
  .filter((e) => e.offsetParent !== null)
  .map((e) => ({ what: e.getAttribute('aria-label') || e.id || e.textContent.trim(), box: e.getBoundingClientRect() }))
  .filter(({ box }) => box.width < 44 || box.height < 44)
  .map(({ what, box }) => `${what} ${Math.round(box.width)}x${Math.round(box.height)}`));

// Swatches whose words run out of their button.
const overflowing = (page) => page.$$eval('.palette:not([hidden]) .swatch', (all) => all
  .filter((b) => b.scrollWidth > b.clientWidth || b.scrollHeight > b.clientHeight).map((b) => b.textContent));

const sideways = (page) => page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);

async function tap(page, selector) {
  const handle = await page.$(selector);
  await handle.tap();
}

const browser = await launch();
const server = await serve(args.site);
try {
  for (const width of [320, 360]) {
    const page = await openPage(browser, server.url, { ...PHONE, width });
    await tap(page, '.dot-button[data-k="7"]');
    check.equal(await sideways(page), 0, `${width} px: no sideways scroll with the type palette open`);
    check.equal(await smallTargets(page), [], `${width} px: no target under 44 px with the palette open`);
    await tap(page, '.swatch[data-i="8"]');
    await tap(page, '.dot-button[data-k="6"]');
    check.equal(await overflowing(page), [], `${width} px: the letter palette's words fit their buttons`);
    if (width === 360 && args.outputDir) await page.screenshot({ path: join(args.outputDir, 'web-phone.png'), fullPage: true });
    await tap(page, '.swatch[data-i="13"]');
    check.equal(await shownState(page), expectedShown(nativeState(args, ['press:7', 'choose:8', 'press:6', 'choose:13'])),
      `${width} px: taps chose КТ3102В`);
    await tap(page, '#scheme');
    await tap(page, '.dot-button[data-k="10"]');
    check.equal(await sideways(page), 0, `${width} px: no sideways scroll with the month palette open`);
    check.equal(await smallTargets(page), [], `${width} px: no target under 44 px in four dots`);
    check.equal(await overflowing(page), [], `${width} px: the month palette's words fit their buttons`);
    await tap(page, '#find');
    await page.keyboard.type('кт3107');
    check.equal(await smallTargets(page), [], `${width} px: no target under 44 px in the finder's list`);
    check.equal(await sideways(page), 0, `${width} px: no sideways scroll with the finder's list`);
    check.equal(page.errors, [], `${width} px: no errors on the page`);
    await page.close();
  }
} finally {
  await server.close();
  await browser.close();
}
check.finish();
