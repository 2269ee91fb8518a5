// node inline-style.mjs STYLE.css IN.html OUT.html
// The style written into the page's head in place of its link: the first frame waits for the
// style, and as a file of its own it was one more request before that frame could begin.
import { readFileSync, writeFileSync } from 'node:fs';

const [style, input, output] = process.argv.slice(2);
const LINK = '<link rel="stylesheet" href="style.css">';
const page = readFileSync(input, 'utf8');
if (!page.includes(LINK)) throw new Error(`inline-style: ${LINK} not found in ${input}`);
// Text inside <style> must not close the element early.
const css = readFileSync(style, 'utf8').replaceAll('</style', '<\\/style');
writeFileSync(output, page.replace(LINK, () => `<style>\n${css}</style>`));
