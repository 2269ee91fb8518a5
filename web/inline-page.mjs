// node inline-page.mjs SOURCE_DIR SINGLE_FILE_JS ICON OUT.html
// The page with its style, scripts (the core with its wasm and database already inside),
// manifest and icon written into one HTML file that opens from file:// with nothing beside it.
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [source, coreScript, iconFile, out] = process.argv.slice(2);
const read = (file) => readFileSync(file, 'utf8');
// Text inside <script> or <style> must not close the element early.
const guarded = (text, tag) => text.replaceAll(`</${tag}`, `<\\/${tag}`);
const dataUrl = (type, text) => `data:${type};base64,${Buffer.from(text).toString('base64')}`;

const icon = dataUrl('image/svg+xml', read(iconFile));
const manifest = JSON.parse(read(join(source, 'manifest.webmanifest')));
manifest.icons = manifest.icons.map((i) => ({ ...i, src: icon }));
delete manifest.start_url;

let page = read(join(source, 'index.html'));
const replace = (pattern, text) => {
  if (!page.includes(pattern)) throw new Error(`${pattern} not found in index.html`);
  page = page.replace(pattern, () => text);
};
replace('<link rel="stylesheet" href="style.css">', `<style>\n${guarded(read(join(source, 'style.css')), 'style')}</style>`);
replace('<link rel="manifest" href="manifest.webmanifest">',
  `<link rel="manifest" href="${dataUrl('application/manifest+json', JSON.stringify(manifest))}">`);
replace('<link rel="icon" href="ormis.svg" type="image/svg+xml">', `<link rel="icon" href="${icon}" type="image/svg+xml">`);
replace('<script src="ormis.js"></script>', `<script>\n${guarded(read(coreScript), 'script')}</script>`);
replace('<script src="app.js"></script>', `<script>\n${guarded(read(join(source, 'app.js')), 'script')}</script>`);
writeFileSync(out, page);
