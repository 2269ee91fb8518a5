// What every browser test needs: Debian's Chromium through puppeteer-core (no browser is
// ever downloaded), the page served from 127.0.0.1 or opened from file://, and the native
// program that prints what the page must show for the same actions.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { pathToFileURL } from 'node:url';

export const SKIP = 77;
export const CHROMIUM = process.env.ORMIS_CHROMIUM || '/usr/bin/chromium';

// node TEST.mjs WEB_BUILD_DIR STATE_PROGRAM TRANS_MDB [OUTPUT_DIR]
export function testArguments() {
  const [webBuild, stateProgram, database, outputDir] = process.argv.slice(2);
  const skip = (why) => {
    console.log(`SKIPPED: ${why}`);
    process.exit(SKIP);
  };
  if (!existsSync(CHROMIUM)) skip(`${CHROMIUM} is missing (apt-get install chromium)`);
  if (!existsSync(join(webBuild, 'ormis.html'))) skip(`no web build in ${webBuild} (emscripten missing?)`);
  return { webBuild, site: join(webBuild, 'site'), single: join(webBuild, 'ormis.html'), stateProgram, database, outputDir };
}

// A browser that asks for Russian first, as the tests' users do, unless told otherwise;
// extra: more of Chromium's switches.
export async function launch({ lang = 'ru', extra = [] } = {}) {
  const { default: puppeteer } = await import('puppeteer-core');
  const profile = mkdtempSync(join(tmpdir(), 'ormis-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, `--lang=${lang}`, `--accept-lang=${lang}`, ...extra];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args, userDataDir: profile });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

// A static server for the site folder on an ephemeral port of 127.0.0.1.
export async function serve(folder) {
  const server = createServer((req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(folder, path.endsWith('/') ? join(path, 'index.html') : path);
    if (!file.startsWith(folder) || !existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream' });
    res.end(readFileSync(file));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((done) => server.close(done)) };
}

export const fileUrl = (file) => pathToFileURL(file).href;

// Opens the page and waits until it is interactive; page errors fail the test.
export async function openPage(browser, url, viewport = { width: 1200, height: 800 }) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  await page.setViewport(viewport);
  await page.goto(url);
  try {
    await page.waitForFunction(() => document.documentElement.dataset.ready, { timeout: 20000 });
  } catch (e) {
    throw new Error(`${url} did not become interactive: ${errors.join('; ') || e.message}`);
  }
  page.errors = errors;
  return page;
}

// The state the native core reaches after the actions (press:K, choose:I, esc:P, scheme, find:TEXT).
export function nativeState(args, actions) {
  return JSON.parse(execFileSync(args.stateProgram, [args.database, ...actions], { encoding: 'utf8' }));
}

// Everything the page shows of the state, read back from the DOM in the state's shape.
export function shownState(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    // The tip the heading or a line opens.
    const tip = (owner) => document.getElementById(owner.getAttribute('aria-controls')).textContent;
    const lines = Array.from(document.querySelectorAll('#lines .line'));
    const heading = document.getElementById('heading');
    return {
      scheme: Number(document.querySelector('.dot-button[data-k="7"]').hidden ? 4 : 2),
      schemeCaption: text('scheme'),
      marking: text('marking'),
      heading: heading.textContent,
      lines: lines.map((li) => li.querySelector('.line-text').textContent),
      tips: [tip(heading), ...lines.map(tip)],
      dots: Array.from(document.querySelectorAll('.dot-button')).map((b) => ({
        k: Number(b.dataset.k), visible: !b.hidden, name: b.getAttribute('aria-label'),
        open: !b.nextElementSibling.hidden,
        colour: document.querySelector(`#package .dot[data-k="${b.dataset.k}"]`).getAttribute('fill'),
      })),
    };
  });
}

// Every element of the caption and the window as the page has them: its tag, its attributes
// (the style as the browser reads it), its own text. What the core's arrival alone changes is
// left out: the controls' disabled, the window's aria-busy, the loading note's hidden.
export function drawnPage(page) {
  return page.evaluate(() => {
    const left = new Set(['disabled', 'aria-busy']);
    const drawn = [];
    for (const root of [document.querySelector('header.caption'), document.getElementById('window')]) {
      for (const el of [root, ...root.querySelectorAll('*')]) {
        const attributes = Array.from(el.attributes).filter((a) => !left.has(a.name) && a.name !== 'style'
          && !(el.id === 'loading' && a.name === 'hidden')).map((a) => `${a.name}=${a.value}`).sort();
        const own = Array.from(el.childNodes).filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.data).join('');
        drawn.push({ tag: el.tagName, attributes, style: el.style ? el.style.cssText : '', text: own });
      }
    }
    return drawn;
  });
}

// The native state cut to what the page shows.
export function expectedShown(state) {
  return {
    scheme: state.scheme, schemeCaption: state.schemeCaption, marking: state.marking, heading: state.heading,
    lines: state.lines, tips: state.tips,
    dots: state.dots.map((d) => ({ k: d.k, visible: d.visible, name: d.name, open: d.open, colour: d.colour })),
  };
}

// A test's checks: each failure is printed; the exit status says whether any failed.
export function checker() {
  let failures = 0;
  let checks = 0;
  const check = (ok, what) => {
    checks += 1;
    if (!ok) {
      failures += 1;
      console.log(`FAILED: ${what}`);
    }
  };
  check.equal = (got, want, what) => {
    const g = JSON.stringify(got);
    const w = JSON.stringify(want);
    check(g === w, `${what}\n  got:  ${g}\n  want: ${w}`);
  };
  check.finish = () => {
    console.log(failures ? `${failures} of ${checks} checks failed` : `all ${checks} checks passed`);
    process.exit(failures ? 1 : 0);
  };
  return check;
}
