// The page over the C++ window logic: it draws what layoutJson and stateJson say and hands
// every press, click and key to the same functions the desktop program's events run.
(function () {
  'use strict';

  const SVG = 'http://www.w3.org/2000/svg';
  // The part of the window the package and its palettes occupy, in twips, as the core hands it.
  let STAGE = null;

  const $ = (id) => document.getElementById(id);
  let core = null;
  let layout = null;
  let state = null;
  const dotButtons = {};   // by dot k
  const dotShapes = {};    // the drawn dot by k
  const palettes = [];     // the group element by palette p
  const swatchButtons = {}; // by swatch index

  // Every call into the core goes through here. A refusal (an index no control has) is said on
  // the console and changes nothing; a trap, should one happen, is said in the page's alert
  // region and the core is started afresh, since a trapped instance may be left unusable.
  const guarded = (run) => {
    try {
      const answer = JSON.parse(run());
      if (answer.refused) console.warn('ormis:', answer.refused);
      return answer;
    } catch (e) {
      restart(e);
      throw e;
    }
  };
  const call = (name, ...args) => guarded(() => core.ccall(name, 'string', args.map(() => 'number'), args));
  // A text goes to the core as its UTF-8 bytes on the heap and their length, whole: a NUL in
  // it is a character like any other.
  const callWithText = (name, text) => {
    const length = core.lengthBytesUTF8(text);
    return guarded(() => {
      const bytes = core._malloc(length + 1);
      try {
        core.stringToUTF8(text, bytes, length + 1);
        return core.ccall(name, 'string', ['number', 'number'], [bytes, length]);
      } finally {
        core._free(bytes);
      }
    });
  };
  // The key codes the core reads, by KeyboardEvent.key; -1 for one it does not answer.
  const keyCode = (key) => layout.keys.indexOf(key === 'Spacebar' ? ' ' : key);
  // Where the finder took the focus from, for Esc to give it back.
  let focusBeforeFinder = null;
  // The focus the core's last answer names. A dot is focused before the page shows the answer,
  // so it is focused when it takes its new colour; a swatch once its palette is shown.
  const focusTarget = (s) => {
    const f = s && s.focus;
    if (!f) return null;
    if (f.on === 'dot') return dotButtons[f.k];
    if (f.on === 'swatch') return swatchButtons[f.i];
    if (f.on === 'back') return focusBeforeFinder;
    return null;
  };
  const act = (answer) => {
    const next = answer.state || answer;
    const target = focusTarget(next);
    if (target && next.focus.on === 'dot' && !target.hidden) target.focus();
    render(answer);
    if (target && document.activeElement !== target) target.focus();
    return next;
  };
  // Twips as a share of the stage's width (the stage keeps the package's aspect ratio).
  const cqw = (twips) => (twips / STAGE.w) * 100 + 'cqw';
  const place = (el, x, y, w, h) => {
    el.style.setProperty('--x', cqw(x - STAGE.x));
    el.style.setProperty('--y', cqw(y - STAGE.y));
    el.style.setProperty('--w', cqw(w));
    el.style.setProperty('--h', cqw(h));
  };
  const svg = (tag, attrs) => {
    const el = document.createElementNS(SVG, tag);
    for (const [k, v] of Object.entries(attrs)) el.setAttribute(k, v);
    return el;
  };

  // The body, its top face, the leads and their letters, and the dots, from the element table.
  function drawPackage() {
    const pkg = $('package');
    pkg.setAttribute('viewBox', `${STAGE.x} ${STAGE.y} ${STAGE.w} ${STAGE.h}`);
    pkg.style.setProperty('--lead', layout.leadColour);
    const e = {};
    for (const el of layout.elements) e[el.k] = el;
    for (let k = 3; k <= 5; ++k) {
      // Leads start 20 twips above the body's bottom edge, behind it; their yel lies 20 below the drawn centre.
      const lead = e[k];
      pkg.append(svg('rect', { x: lead.left, y: lead.y - 20 - lead.h / 2, width: lead.w, height: lead.h, class: 'lead' }));
      const letter = svg('text', { x: lead.x, y: lead.y - 20 + lead.h / 2 + 230, class: 'lead-letter' });
      letter.textContent = layout.leadLetters[k - 3];
      pkg.append(letter);
    }
    const body = e[1];
    const face = e[2];
    pkg.append(svg('ellipse', { cx: face.x, cy: face.y - face.h * 0.6 + face.h / 2, rx: face.w / 2, ry: face.h / 2, class: 'face' }));
    pkg.append(svg('rect', { x: body.x - body.w / 2, y: body.y - body.h / 2, width: body.w, height: body.h, class: 'body' }));
    for (const dot of layout.elements.filter((el) => el.k >= 6)) {
      const shape = svg('ellipse', { cx: dot.x, cy: dot.y, rx: dot.rx, ry: dot.ry, class: 'dot', 'data-k': dot.k });
      dotShapes[dot.k] = shape;
      pkg.append(shape);
    }
  }

  // Each dot is a button over its drawing, followed by its palette, so Tab meets a palette's
  // swatches right after its dot while the palette is open.
  function buildDots() {
    const holder = $('dots');
    const e = {};
    for (const el of layout.elements) e[el.k] = el;
    for (const palette of layout.palettes) {
      const dot = e[palette.dot];
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'dot-button';
      button.dataset.k = palette.dot;
      place(button, dot.x, dot.y, 2 * dot.rx, 2 * dot.ry);
      button.addEventListener('click', (ev) => pressDot(palette, ev.detail === 0));
      button.addEventListener('keydown', (ev) => {
        if (ev.key === 'Escape') { ev.preventDefault(); act(call('ormis_dot_key', palette.dot, keyCode('Escape'))); }
      });
      dotButtons[palette.dot] = button;
      holder.append(button);
      holder.append(buildPalette(palette));
    }
  }

  function buildPalette(palette) {
    const group = document.createElement('div');
    group.className = 'palette';
    group.setAttribute('role', 'group');
    group.setAttribute('aria-label', palette.label);
    group.hidden = true;
    place(group, palette.panel.x, palette.panel.y, palette.panel.w, palette.panel.h);
    for (const s of palette.swatches) {
      const b = document.createElement('button');
      b.type = 'button';
      b.className = 'swatch';
      b.title = s.name;
      b.dataset.i = s.i;
      b.style.setProperty('--fill', s.colour);
      // Within the panel, as the desktop places the swatch.
      b.style.setProperty('--left', ((s.rect.x - palette.panel.x) / palette.panel.w) * 100 + '%');
      b.style.setProperty('--top', ((s.rect.y - palette.panel.y) / palette.panel.h) * 100 + '%');
      b.style.setProperty('--width', (s.rect.w / palette.panel.w) * 100 + '%');
      b.style.setProperty('--height', (s.rect.h / palette.panel.h) * 100 + '%');
      const chip = document.createElement('span');
      chip.className = 'chip';
      const words = document.createElement('span');
      words.className = 'words';
      words.innerHTML = '<span class="colour-name"></span> <span class="meaning"></span>';
      // A short form such as "тёмн.коричневый" may break after its period on a narrow screen.
      words.firstChild.textContent = s.name.replace(/\./g, '.\u200b');
      words.lastChild.textContent = s.meaning;
      b.append(chip, words);
      b.addEventListener('click', (ev) => choose(palette, s.i, ev.detail === 0));
      b.addEventListener('keydown', (ev) => swatchKey(ev, palette, s.i));
      swatchButtons[s.i] = b;
      group.append(b);
    }
    palettes[palette.p] = group;
    return group;
  }

  // Space or Enter on a dot is the core's key on the dot: its palette opens on the swatch of its colour.
  function pressDot(palette, fromKeyboard) {
    if (fromKeyboard) act(call('ormis_dot_key', palette.dot, keyCode('Enter')));
    else render(call('ormis_press_dot', palette.dot));
  }

  // The focus goes back to the dot first, so the dot is focused when it takes its colour.
  // From the keyboard (Space or Enter, which click the button) the core's key on the swatch.
  function choose(palette, i, fromKeyboard) {
    if (fromKeyboard) {
      act(call('ormis_swatch_key', i, keyCode('Enter')));
      return;
    }
    dotButtons[palette.dot].focus();
    render(call('ormis_choose', i));
  }

  // Arrows and Esc on a swatch are the core's keys: it moves the focus or closes the palette.
  function swatchKey(ev, palette, i) {
    if (!/^Arrow|^Escape$/.test(ev.key)) return;
    const code = keyCode(ev.key);
    ev.preventDefault();
    act(call('ormis_swatch_key', i, code));
  }

  function buildLines() {
    const list = $('lines');
    for (let n = 0; n < layout.lineCount; ++n) {
      const li = document.createElement('li');
      li.tabIndex = 0;
      li.id = 'line-' + n;
      li.innerHTML = '<span class="line-text"></span><span class="tip" role="tooltip"></span>';
      li.lastChild.id = 'tip-' + (n + 1);
      list.append(li);
    }
    const headingTip = document.createElement('span');
    headingTip.className = 'tip';
    headingTip.setAttribute('role', 'tooltip');
    headingTip.id = 'tip-0';
    $('heading').after(headingTip);
  }

  function setTip(owner, n, text) {
    const tip = $('tip-' + n);
    tip.textContent = text;
    if (text) owner.setAttribute('aria-describedby', tip.id);
    else owner.removeAttribute('aria-describedby');
  }

  function render(next) {
    state = next.state || next;
    $('marking').textContent = state.marking;
    $('heading').textContent = state.heading;
    setTip($('heading'), 0, state.tips[0]);
    state.lines.forEach((line, n) => {
      const li = $('line-' + n);
      li.firstChild.textContent = line;
      setTip(li, n + 1, state.tips[n + 1]);
    });
    $('scheme').textContent = state.schemeCaption;
    for (const dot of state.dots) {
      dotButtons[dot.k].hidden = !dot.visible;
      dotButtons[dot.k].setAttribute('aria-label', dot.name);
      dotButtons[dot.k].setAttribute('aria-expanded', String(dot.open));
      dotShapes[dot.k].style.display = dot.visible ? '' : 'none';
      dotShapes[dot.k].setAttribute('fill', dot.colour);
      palettes[dot.p].hidden = !dot.open;
    }
    const error = $('error');
    const said = state.error || coreNote;
    error.hidden = !said;
    error.textContent = said;
    return state;
  }

  // The finder: the list offers every composable name the text begins, those with a record first.
  function buildFinder() {
    const field = $('find');
    const list = $('offers');
    const note = $('find-note');
    let active = -1;
    const options = () => Array.from(list.children);
    const close = () => {
      list.hidden = true;
      field.setAttribute('aria-expanded', 'false');
      field.removeAttribute('aria-activedescendant');
      active = -1;
    };
    const highlight = (n) => {
      options().forEach((o, m) => o.setAttribute('aria-selected', String(m === n)));
      active = n;
      if (n >= 0) {
        field.setAttribute('aria-activedescendant', options()[n].id);
        options()[n].scrollIntoView({ block: 'nearest' });
      } else {
        field.removeAttribute('aria-activedescendant');
      }
    };
    const refill = () => {
      list.textContent = '';
      const offers = callWithText('ormis_offers', field.value);
      offers.slice(0, 200).forEach((o, n) => {
        const li = document.createElement('li');
        li.setAttribute('role', 'option');
        li.id = 'offer-' + n;
        li.dataset.name = o.name;
        li.textContent = o.name;
        if (o.hasRecord) {
          const mark = document.createElement('span');
          mark.className = 'has-record';
          mark.textContent = ' ' + layout.texts.hasRecord;
          li.append(mark);
        }
        li.addEventListener('mousedown', (ev) => ev.preventDefault());
        li.addEventListener('click', () => take(o.name));
        list.append(li);
      });
      list.hidden = offers.length === 0;
      field.setAttribute('aria-expanded', String(!list.hidden));
      highlight(-1);
      note.textContent = layout.texts.keysHint;
      note.classList.remove('message');
    };
    const take = (text) => {
      const found = callWithText('ormis_find', text);
      if (found.chosen) {
        close();
        field.value = '';
        note.textContent = '';
        act(found);
      } else {
        render(found.state);
        note.textContent = found.message;
        note.classList.add('message');
      }
    };
    field.addEventListener('input', refill);
    field.addEventListener('focus', (ev) => {
      if (ev.relatedTarget && ev.relatedTarget !== field) focusBeforeFinder = ev.relatedTarget;
      refill();
    });
    field.addEventListener('blur', close);
    field.addEventListener('keydown', (ev) => {
      const count = options().length;
      if (ev.key === 'ArrowDown' && count) {
        ev.preventDefault();
        list.hidden = false;
        highlight(Math.min(active + 1, count - 1));
      } else if (ev.key === 'ArrowUp' && active >= 0) {
        ev.preventDefault();
        highlight(active - 1);
      } else if (ev.key === 'Enter') {
        ev.preventDefault();
        take(active >= 0 ? options()[active].dataset.name : field.value);
      } else if (ev.key === 'Escape') {
        ev.preventDefault();
        close();
        field.value = '';
        note.textContent = '';
        act(call('ormis_finder_escape'));
      }
    });
    $('finder').addEventListener('submit', (ev) => ev.preventDefault());
    document.addEventListener('keydown', (ev) => {
      if ((ev.ctrlKey && (ev.key === 'f' || ev.key === 'F' || ev.key === 'а' || ev.key === 'А')) || ev.key === 'F3') {
        ev.preventDefault();
        field.focus();
      }
    });
    $('marking').title = layout.texts.markingTip;
    // The core takes no more than this; a longer paste is cut where the field ends.
    field.maxLength = layout.typedLimit;
  }

  // After a trap: the message in the alert region, then a fresh core on the bundled database.
  let restarting = false;
  let coreNote = '';
  function restart(error) {
    coreNote = 'Ошибка ядра: ' + (error && error.message ? error.message : String(error)) + '. Ядро перезапущено.';
    const alert = $('error');
    alert.hidden = false;
    alert.textContent = coreNote;
    if (restarting) return;
    restarting = true;
    window.createOrmis().then((module) => {
      core = module;
      restarting = false;
      render(JSON.parse(core.ccall('ormis_open', 'string', [], [])));
    });
  }

  function start(module) {
    core = module;
    layout = JSON.parse(core.ccall('ormis_layout', 'string', [], []));
    STAGE = layout.stage;
    drawPackage();
    buildDots();
    buildLines();
    buildFinder();
    render(JSON.parse(core.ccall('ormis_open', 'string', [], [])));
    $('scheme').addEventListener('click', () => render(call('ormis_switch_scheme')));
    $('window').setAttribute('aria-busy', 'false');
    dotButtons[layout.palettes[0].dot].focus();
    document.documentElement.dataset.ready = String(performance.now());
  }

  window.createOrmis().then(start);
  // Served, the folder keeps itself for use offline; ormis.html from disk needs nothing.
  if ('serviceWorker' in navigator && location.protocol.startsWith('http')) navigator.serviceWorker.register('sw.js');
})();
