// node page-words.mjs TS_FILE PAGE_TEXTS_H INDEX_HTML OUT_DIR
// The page's own words in both languages, from the one translation the desktop uses: the
// Russian of src/web/page_texts.h and their English from translations/ormis_en.ts. Writes
// OUT_DIR/words.js (what the page says before its core is there) and OUT_DIR/index.html, whose
// <noscript> message gets its English beside the Russian. A Russian text of index.html that
// differs from its source, or a text without its English, stops the build.
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [tsFile, textsHeader, indexHtml, outDir] = process.argv.slice(2);
const fail = (why) => {
  console.error(`page-words: ${why}`);
  process.exit(1);
};

const unescapeXml = (text) => text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
  .replace(/&apos;/g, "'").replace(/&amp;/g, '&');
const english = new Map();
for (const [, name, body] of readFileSync(tsFile, 'utf8').matchAll(/<context>\s*<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)) {
  for (const [, source, translation] of body.matchAll(/<source>([\s\S]*?)<\/source>\s*(?:<comment>[\s\S]*?<\/comment>\s*)?<translation(?:\s[^>]*)?>([\s\S]*?)<\/translation>/g)) {
    english.set(`${name}\u0000${unescapeXml(source)}`, unescapeXml(translation));
  }
}

// The constants of the header, each a QT_TRANSLATE_NOOP of one or more string literals.
const header = readFileSync(textsHeader, 'utf8');
const literal = (text) => JSON.parse(`"${text}"`);
const constants = new Map();
for (const [, name, context, pieces] of header.matchAll(/constexpr char (k\w+)\[\] =\s*QT_TRANSLATE_NOOP\("(\w+)",\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)/g)) {
  constants.set(name, { context, text: [...pieces.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => literal(m[1])).join('') });
}
const words = { ru: {}, en: {} };
for (const [, key, context, constant] of header.matchAll(/\{"(\w+)", "(\w+)", (k\w+)\}/g)) {
  const entry = constants.get(constant);
  if (!entry || entry.context !== context) fail(`${constant} is not a text of context ${context} in ${textsHeader}`);
  const translation = english.get(`${context}\u0000${entry.text}`);
  if (!translation) fail(`"${entry.text}" (${context}) has no English in ${tsFile}`);
  words.ru[key] = entry.text;
  words.en[key] = translation;
}
if (!Object.keys(words.ru).length) fail(`no page texts found in ${textsHeader}`);

let page = readFileSync(indexHtml, 'utf8');
for (const [, key, text] of page.matchAll(/data-(?:text|both)="(\w+)">([^<]*)</g)) {
  if (words.ru[key] !== text) fail(`index.html's text for ${key} is "${text}", its source says "${words.ru[key]}"`);
}
page = page.replace(/(<p class="notice" lang="ru" data-both="(\w+)">[^<]*<\/p>)/g,
  (all, russian, key) => `${russian}<p class="notice" lang="en">${words.en[key]}</p>`);
writeFileSync(join(outDir, 'index.html'), page);
writeFileSync(join(outDir, 'words.js'), `self.ormisPageWords = ${JSON.stringify(words)};\n`);
