// An automated audit with axe-core: no violation of WCAG 2.0 / 2.1 / 2.2 level A or AA, in
// Russian and in English, on the desktop and on a phone, in each state the page has: at start, a palette open, four
// dots with the month palette open, the finder with its list, and its message.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { checker, fileUrl, launch, openPage, testArguments } from './browser.mjs';

const args = testArguments();
const check = checker();
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

async function audit(page, what) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate(() => window.axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
  }));
  const violations = result.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  check.equal(violations, [], `${what}: axe finds no violation`);
  check(result.passes.length > 10, `${what}: axe ran its rules (${result.passes.length} passed)`);
}

const VIEWPORTS = {
  desktop: { width: 1200, height: 800 },
  phone: { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};

for (const lang of ['ru', 'en']) {
  const browser = await launch({ lang });
  try {
    for (const [screen, viewport] of Object.entries(VIEWPORTS)) {
      const name = `${lang}, ${screen}`;
      const page = await openPage(browser, fileUrl(args.single), viewport);
      await audit(page, `${name}, at start`);
      await page.click('.dot-button[data-k="7"]');
      await audit(page, `${name}, type palette open`);
      await page.click('#scheme');
      await page.click('.dot-button[data-k="10"]');
      await audit(page, `${name}, four dots, month palette open`);
      await page.click('#find');
      await page.keyboard.type('kt31');
      await page.keyboard.press('ArrowDown');
      await audit(page, `${name}, the finder's list`);
      await page.keyboard.type('zz');
      await page.keyboard.press('Enter');
      await audit(page, `${name}, the finder's message`);
      await page.focus('#line-0');
      await page.keyboard.press('Enter');
      await audit(page, `${name}, a line's tip open`);
      await page.close();
    }
  } finally {
    await browser.close();
  }
}
check.finish();
