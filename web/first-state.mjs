// node first-state.mjs WEB_STATE TRANS_MDB WORDS_JS IN.html OUT.html
// The page as the core draws it at start-up, written into the HTML at build time, so that the
// first paint shows the package, the dots, the name, the heading and the six lines before the
// core has even arrived. What it shows is the native core's own answer (WEB_STATE is
// ormis-web-state on the same trans.mdb the page bundles), in every language the page offers:
// the first language's inside the page, the others in <template>s a small script puts in place
// before the first paint, by the rule the language switch keeps. The package, the dots and the
// lines are made here only: app.js takes these elements over once the core is there and keeps
// them as the core says, and web_choices fails where the first state differs from the core's.
// The controls stay disabled until then, and the window aria-busy.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';

const [webState, database, wordsJs, input, output] = process.argv.slice(2);
const core = (...actions) => JSON.parse(execFileSync(webState, [database, ...actions], { encoding: 'utf8' }));
const pageWords = JSON.parse(readFileSync(wordsJs, 'utf8').replace(/^self\.ormisPageWords = /, '').replace(/;\s*$/, ''));
const LANGUAGES = Object.keys(pageWords);

const escapeText = (text) => String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (text) => String(text).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');
// An element as HTML: attributes in order (a value of true is a bare attribute), its style's
// custom properties, its children (elements' HTML or text).
const element = (tag, attributes = {}, children = [], style = {}) => {
  const styleText = Object.entries(style).map(([k, v]) => `${k}: ${v};`).join(' ');
  const all = Object.entries(attributes).filter(([, v]) => v !== false && v !== undefined)
    .map(([k, v]) => (v === true ? ` ${k}` : ` ${k}="${escapeAttribute(v)}"`)).join('');
  const body = children.map((c) => (typeof c === 'string' ? escapeText(c) : c.html)).join('');
  return { html: `<${tag}${all}${styleText ? ` style="${escapeAttribute(styleText)}"` : ''}>${body}</${tag}>` };
};
const text = (t) => String(t);

// Each language's page, drawn from its layout and first state.
function firstPage(page, language) {
  const layout = core(`lang:${language}`, 'layout');
  const state = core(`lang:${language}`);
  const STAGE = layout.stage;
  const e = Object.fromEntries(layout.elements.map((el) => [el.k, el]));
  // As app.js places them: shares of the stage's width or height.
  const share = (twips, of) => (twips / of) * 100 + '%';
  const placed = (x, y, w, h) => ({ '--x': share(x - STAGE.x, STAGE.w), '--y': share(y - STAGE.y, STAGE.h),
    '--w': share(w, STAGE.w), '--h': share(h, STAGE.h) });
  const pageWord = (key) => layout.texts[key] || pageWords[language][key] || pageWords.ru[key] || '';
  const dotOf = Object.fromEntries(state.dots.map((d) => [d.k, d]));

  // The body, its top face, the leads and their letters, and the dots, from the element table.
  const shapes = [];
  layout.leadLetters.forEach((letter, n) => {
    // Leads start 20 twips above the body's bottom edge, behind it; their yel lies 20 below the drawn centre.
    const lead = e[layout.leads[n]];
    shapes.push(element('rect', { x: lead.left, y: lead.y - 20 - lead.h / 2, width: lead.w, height: lead.h, class: 'lead' }));
    shapes.push(element('text', { x: lead.x, y: lead.y - 20 + lead.h / 2 + 230, class: 'lead-letter' }, [text(letter)]));
  });
  const body = e[layout.body];
  const face = e[layout.face];
  shapes.push(element('ellipse', { cx: face.x, cy: face.y - face.h * 0.6 + face.h / 2, rx: face.w / 2, ry: face.h / 2, class: 'face' }));
  shapes.push(element('rect', { x: body.x - body.w / 2, y: body.y - body.h / 2, width: body.w, height: body.h, class: 'body' }));
  for (const palette of layout.palettes) {
    const dot = e[palette.dot];
    const shown = dotOf[dot.k];
    shapes.push(element('ellipse', { cx: dot.x, cy: dot.y, rx: dot.rx, ry: dot.ry, class: 'dot', 'data-k': dot.k, fill: shown.colour },
      [], shown.visible ? {} : { display: 'none' }));
  }
  const svg = element('svg', { id: 'package', 'aria-hidden': 'true', focusable: 'false', viewBox: `${STAGE.x} ${STAGE.y} ${STAGE.w} ${STAGE.h}` },
    shapes, { '--lead': layout.leadColour });

  // A dot's button over its drawing (disabled until the core is there), its palette's holder.
  const dots = [];
  for (const palette of layout.palettes) {
    const dot = e[palette.dot];
    const shown = dotOf[dot.k];
    dots.push(element('button', { type: 'button', class: 'dot-button', 'data-k': palette.dot, 'aria-haspopup': 'listbox',
      'aria-controls': 'swatches-' + palette.p, 'aria-describedby': 'result', hidden: !shown.visible, 'aria-label': shown.name,
      'aria-expanded': String(shown.open), disabled: true }, [], placed(dot.x, dot.y, 2 * dot.rx, 2 * dot.ry)));
    dots.push(element('div', { class: 'palette', hidden: !shown.open }));
  }
  dots.push(element('span', { id: 'result', hidden: true }, [text(state.result)]));

  // The lines: each its quantity and value in words, and why it is empty as its description.
  const lines = [];
  for (let n = 0; n < layout.lineCount; ++n) {
    const spoken = state.spoken[n];
    lines.push(element('li', { class: 'has-tip line', id: 'line-' + n, tabindex: '0', 'aria-controls': 'tip-' + (n + 1),
      'aria-describedby': 'note-' + n, 'aria-label': `${spoken.name}, ${spoken.value}` }, [
      element('span', { class: 'line-text' }, [text(state.lines[n])]),
      element('span', { id: 'note-' + n, hidden: true }, [text(spoken.note)]),
      element('div', { class: 'tip', id: 'tip-' + (n + 1), 'aria-hidden': 'true' }, [text(state.tips[n + 1])]),
    ]));
  }

  const replace = (pattern, by) => {
    if (!page.includes(pattern)) throw new Error(`first-state: ${pattern} not found in ${input}`);
    page = page.replace(pattern, () => by);
  };
  replace('<div id="stage">', `<div id="stage" style="--stage-ratio: ${STAGE.w} / ${STAGE.h};">`);
  replace('<svg id="package" aria-hidden="true" focusable="false"></svg>', svg.html);
  replace('<div id="dots"></div>', `<div id="dots">${dots.map((d) => d.html).join('')}</div>`);
  replace('<ul id="lines"></ul>', `<ul id="lines">${lines.map((l) => l.html).join('')}</ul>`);
  replace('<p id="marking"></p>', `<p id="marking">${escapeText(state.marking)}</p>`);
  replace('<button id="scheme" type="button" disabled>2-точки</button>',
    `<button id="scheme" type="button" disabled>${escapeText(state.schemeCaption)}</button>`);
  // (A heading without a tip keeps the aria-expanded it is born with: setTip() leaves an unchanged tip alone.)
  replace('<button id="heading" type="button" class="disclosure" aria-expanded="false" aria-controls="tip-0"></button>',
    '<button id="heading" type="button" class="disclosure" aria-expanded="false" aria-controls="tip-0"' +
    ` tabindex="-1" aria-describedby="tip-0">${escapeText(state.heading)}</button>`);
  replace('<span id="structure"></span>', `<span id="structure">${escapeText(state.structure)}</span>`);
  replace('<div class="tip" id="tip-0"></div>', `<div class="tip" id="tip-0">${escapeText(state.tips[0])}</div>`);
  replace('<p id="find-hint"></p>', `<p id="find-hint">${escapeText(layout.texts.keysHint)}</p>`);
  replace('<input id="find" ', `<input id="find" maxlength="${layout.typedLimit}" `);
  if (state.error) replace('<p id="error" role="alert" hidden></p>', `<p id="error" role="alert">${escapeText(state.error)}</p>`);

  // The page's own words in the language, as app.js's showPageWords() sets them.
  page = page.replace(/<html lang="\w+"/, `<html lang="${language}"`);
  page = page.replace(/(data-text="(\w+)"[^>]*>)[^<]*</g, (all, open, key) => `${open}${escapeText(pageWord(key))}<`);
  page = page.replace(/aria-label="[^"]*"( data-label="(\w+)")/g, (all, rest, key) => `aria-label="${escapeAttribute(pageWord(key))}"${rest}`);
  page = page.replace(/placeholder="[^"]*"( data-placeholder="(\w+)")/g, (all, rest, key) => `placeholder="${escapeAttribute(pageWord(key))}"${rest}`);
  page = page.replace(/(<meta name="description" content=")[^"]*"/, (all, open) => `${open}${escapeAttribute(pageWord('description'))}"`);
  page = page.replace(/(<button type="button" data-lang="(\w+)" lang="\w+" aria-pressed=")\w+"/g,
    (all, open, code) => `${open}${code === language ? 'true' : 'false'}"`);
  return { page, description: pageWord('description') };
}

const source = readFileSync(input, 'utf8');
const [first, ...others] = LANGUAGES;
let { page } = firstPage(source, first);
// What a language changes: the caption, the switch and the window.
const PARTS = [/<h1 id="caption"[\s\S]*?<\/h1>/, /<div id="languages"[\s\S]*?<\/div>/, /<main id="window"[\s\S]*?<\/main>/];
const parts = (html) => PARTS.map((pattern) => {
  const found = html.match(pattern);
  if (!found) throw new Error(`first-state: ${pattern} not found in ${input}`);
  return found[0];
});
const templates = others.map((code) => {
  const other = firstPage(source, code);
  return `<template id="first-${code}" data-description="${escapeAttribute(other.description)}">${parts(other.page).join('')}</template>`;
});
// The language as app.js keeps it: the one chosen on the switch, else Russian for a browser
// asking for Russian first and English otherwise, the first offered where that is not offered.
const chooser = `<script id="first-language">
(function () {
  var offered = ${JSON.stringify(LANGUAGES)};
  var code = null;
  try { code = localStorage.getItem('ormis-language'); } catch (e) { /* private mode: none kept */ }
  if (!code) {
    var asked = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    code = asked.toLowerCase().indexOf('ru') === 0 ? 'ru' : 'en';
  }
  if (offered.indexOf(code) < 0) code = offered[0];
  self.ormisStartLanguage = code;
  var drawn = document.getElementById('first-' + code);
  if (drawn) {
    document.documentElement.lang = code;
    document.querySelector('meta[name="description"]').content = drawn.dataset.description;
    Array.prototype.slice.call(drawn.content.children).forEach(function (part) {
      document.getElementById(part.id).replaceWith(part);
    });
  }
  Array.prototype.slice.call(document.querySelectorAll('template[id^="first-"]')).forEach(function (t) { t.remove(); });
})();
</script>`;
if (!page.includes('</main>\n')) throw new Error(`first-state: </main> not found in ${input}`);
page = page.replace('</main>\n', () => `</main>\n${templates.join('\n')}\n${chooser}\n`);
writeFileSync(output, page);
