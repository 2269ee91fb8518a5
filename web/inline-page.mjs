// node inline-page.mjs SITE_DIR OUT.html
// The page (its style is in it already) with its scripts, words, the core (its wasm, with the
// database inside, as base64 the page decodes), manifest and icons written into one HTML file
// that opens from file:// with nothing beside it. It registers no service worker: there is
// nothing beside it to keep.
import { readFileSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';

const [site, out] = process.argv.slice(2);
const read = (file) => readFileSync(file, 'utf8');
// Text inside <script> must not close the element early.
const guarded = (text, tag) => text.replaceAll(`</${tag}`, `<\\/${tag}`);
const TYPES = { '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
const dataUrl = (file, bytes = readFileSync(file)) =>
  `data:${TYPES[extname(file)]};base64,${Buffer.from(bytes).toString('base64')}`;

// The core reads its one file from its own memory (src/web/bundled_file.cpp); a file call
// the link left to emscripten's JavaScript would, without its file system, answer nonsense.
const core = read(join(site, 'ormis.js'));
const leftToJavaScript = [...core.matchAll(/function (___syscall_\w+|_fd_\w+)\(/g)].map((m) => m[1]);
if (leftToJavaScript.length) {
  throw new Error(`ormis.js implements ${leftToJavaScript.join(', ')} without a file system: bundled_file.cpp must define them`);
}

const manifest = JSON.parse(read(join(site, 'manifest.webmanifest')));
manifest.icons = manifest.icons.map((i) => ({ ...i, src: dataUrl(join(site, i.src)) }));
delete manifest.start_url;

let page = read(join(site, 'index.html'));
const replace = (pattern, text) => {
  if (!page.includes(pattern)) throw new Error(`${pattern} not found in index.html`);
  page = page.replace(pattern, () => text);
};
const script = (text) => `<script>\n${guarded(text, 'script')}</script>`;
replace('<link rel="manifest" href="manifest.webmanifest">',
  `<link rel="manifest" href="${dataUrl('m.webmanifest', JSON.stringify(manifest))}">`);
for (const icon of ['ormis.svg', 'ormis-192.png', 'apple-touch-icon.png']) {
  replace(`href="${icon}"`, `href="${dataUrl(join(site, icon))}"`);
}
// The core's code, as base64, decoded by the browser (not by a loop in JavaScript) in place
// of the served page's fetch, and compiled as the served page's is.
const coreStart = page.match(/<script id="core-start">[\s\S]*?<\/script>\n/);
if (!coreStart) throw new Error('<script id="core-start"> not found in index.html');
replace(coreStart[0], '');
// As a data block, not a string in a script: only the HTML parser passes over its 400 KB. At
// the end of the body, not in the head: the first state before it is parsed, laid out and
// painted first.
const wasm = readFileSync(join(site, 'ormis.wasm')).toString('base64');
const coreBlock = `<script type="application/octet-stream" id="core-wasm">${wasm}</script>
${script(`if (typeof WebAssembly === 'object') {
  const wasm = document.getElementById('core-wasm').textContent;
  self.ormisCoreCompiled = (typeof Uint8Array.fromBase64 === 'function' ? Promise.resolve(Uint8Array.fromBase64(wasm))
    : fetch('data:application/wasm;base64,' + wasm).then((r) => r.arrayBuffer())).then((bytes) => WebAssembly.compile(bytes));
  self.ormisCoreCompiled.catch(() => {});
}
`)}`;
// The scripts as data blocks the page's loader (<script id="page-start">) runs after the first
// frame and the end of parsing, as the served page's loader runs its files; they and the core
// after the loader, which the first frame waits for, not after them.
replace('<!-- Fetched early, at a low priority: nothing drawn waits for them. -->\n', '');
for (const name of ['words.js', 'ormis.js', 'app.js']) replace(`<link rel="preload" href="${name}" as="script" fetchpriority="low">\n`, '');
const carried = (name, text) => `<script type="text/plain" id="script-${name}">\n${guarded(text, 'script')}</script>`;
replace('</body>', [coreBlock, carried('words.js', 'self.ormisSingleFile = true;\n' + read(join(site, 'words.js'))),
  carried('ormis.js', core), carried('app.js', read(join(site, 'app.js'))), '</body>'].join('\n'));
writeFileSync(out, page);
