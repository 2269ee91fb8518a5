// A paste of two million characters into the finder: the field keeps what the core takes (its
// maxlength is the core's own limit), the page stays whole and answers, and a name typed
// afterwards is found as the native core finds it.
import { checker, expectedShown, launch, nativeState, openPage, serve, shownState, testArguments } from './browser.mjs';

const args = testArguments();
const check = checker();

const browser = await launch();
const server = await serve(args.site);
try {
  const page = await openPage(browser, server.url);
  await page.keyboard.down('Control');
  await page.keyboard.press('f');
  await page.keyboard.up('Control');
  const limit = await page.$eval('#find', (f) => f.maxLength);
  check(limit > 10 && limit < 1000, `the field takes a bounded text: maxlength ${limit}`);
  const kept = await page.evaluate(() => {
    const field = document.getElementById('find');
    field.focus();
    // As a paste inserts it: through the editing machinery, which keeps the field's maxlength.
    document.execCommand('insertText', false, 'кт3102а'.repeat(2000000 / 7));
    return field.value.length;
  });
  check.equal(kept, limit, 'the paste is cut where the field ends');
  await page.keyboard.press('Enter');
  check.equal(await page.$eval('#find-note', (n) => n.textContent.length > 0), true, 'the finder answers the paste');
  await page.evaluate(() => {
    const field = document.getElementById('find');
    field.value = '';
    field.dispatchEvent(new Event('input'));
  });
  await page.keyboard.type('kt3102a');
  await page.keyboard.press('Enter');
  check.equal(await shownState(page), expectedShown(nativeState(args, ['find:kt3102a'])),
    'then kt3102a is found as the native core finds it');
  check.equal(await page.$eval('#error', (e) => e.hidden), true, 'and no error is shown');
  check.equal(page.errors, [], 'no errors on the page');
} finally {
  await server.close();
  await browser.close();
}
check.finish();
