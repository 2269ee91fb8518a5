// The page over the C++ session: it draws what layoutJson and stateJson say and hands every
// press, click and key to the same functions the desktop program's events run. Nothing here
// knows the package's geometry, the palettes or their words: they all come from the core.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  // The part of the window the package and its palettes occupy, in twips, as the core hands it.
  let STAGE = null;
  let core = null;
  let layout = null;
  let state = null;
  const dotButtons = {};    // by dot k
  const dotShapes = {};     // the drawn dot by k
  const palettes = [];      // the palette's holder by palette p, filled when first opened
  const swatchButtons = {}; // by swatch index

  // The page's own words in both languages, made from the translations at build time, for
  // what it says before the core is there (and when the core never comes).
  const pageWords = self.ormisPageWords || { ru: {}, en: {} };
  const STORED_LANGUAGE = 'ormis-language';
  // The languages the translation has (the core words its answers in the same); the switch
  // offers those. The page's first script (web/first-state.mjs) chose one before the first
  // paint, the one the switch kept or the browser's, and drew the first state in it.
  const CORE_LANGUAGES = Object.keys(pageWords).length ? Object.keys(pageWords) : ['ru'];
  const offered = (code) => (CORE_LANGUAGES.includes(code) ? code : CORE_LANGUAGES[0]);
  let language = offered(self.ormisStartLanguage);
  const pageWord = (key) => (layout && layout.texts[key]) || pageWords[language][key] || pageWords.ru[key] || '';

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
  const focusTarget = (s) => {
    const f = s && s.focus;
    if (!f) return null;
    if (f.on === 'dot') return dotButtons[f.k];
    if (f.on === 'swatch') return swatchButtons[f.i];
    if (f.on === 'back') return focusBeforeFinder;
    return null;
  };
  // The focus goes where the core says. A dot that takes it is named anew first, then focused
  // (focusDot) while its palette is still there, then the rest is shown: a screen reader hears
  // the dot once, with its new colour and what the dots now compose.
  const act = (answer) => {
    const next = answer.state || answer;
    const target = focusTarget(next);
    if (target && next.focus.on === 'dot') {
      nameDots(next);
      if (!target.hidden && document.activeElement !== target) focusDot(target);
    }
    render(answer);
    // A swatch exists once its palette has been shown; a dot focused is a new button.
    const shown = focusTarget(next);
    if (shown && document.activeElement !== shown) shown.focus({ preventScroll: next.focus.on === 'dot' });
    return next;
  };
  const nameDots = (s) => {
    setText($('result'), s.result);
    for (const dot of s.dots) {
      dotButtons[dot.k].setAttribute('aria-label', dot.name);
      dotButtons[dot.k].setAttribute('aria-expanded', String(dot.open));
    }
  };
  // The focus comes to a dot from elsewhere (a swatch, the finder), named anew. Two things keep
  // Orca from hearing it as it should, once, with its new colour and what the dots compose:
  // Chromium reports a frame's changes of names and descriptions after its focus, and Orca says
  // the focused object's description again on every change; so the dot is a new button, born
  // with its name and description. And Chromium reports a frame's changes to the tree before
  // its focus: a palette taken out of the tree in the frame the focus leaves it makes Orca move
  // to the dot silently and take the focus as nothing new; so the closed palette stays in the
  // tree, unseen and untouchable, until the frame after the one that reports the focus.
  const focusDot = (dot) => {
    const group = document.activeElement && document.activeElement.closest('.palette');
    const k = Number(dot.dataset.k);
    const fresh = wireDot(dot.cloneNode(false), layout.palettes.find((p) => p.dot === k));
    dot.replaceWith(fresh);
    dotButtons[k] = fresh;
    fresh.focus({ preventScroll: true });
    if (group) keepForAFrame(group);
    return fresh;
  };
  // Hidden now, out of the accessibility tree after the next frame (style.css: .leaving), and
  // meanwhile no Tab stop: a Tab pressed at once goes on from the dot, not into it.
  const keepForAFrame = (el) => {
    const stops = Array.from(el.querySelectorAll('button')).filter((b) => b.tabIndex >= 0)
      .map((b) => [b, b.getAttribute('tabindex')]);
    for (const [b] of stops) b.tabIndex = -1;
    el.classList.add('leaving');
    requestAnimationFrame(() => requestAnimationFrame(() => {
      el.classList.remove('leaving');
      // A palette opened again meanwhile has its swatches' stops from render().
      for (const [b, was] of stops) {
        if (!el.hidden && b.classList.contains('swatch')) continue;
        if (was === null) b.removeAttribute('tabindex');
        else b.setAttribute('tabindex', was);
      }
    }));
  };
  // Twips as a share of the stage's width or height, which the positions and sizes of its
  // absolutely placed children are in (web/first-state.mjs places the first dots the same).
  const share = (twips, of) => (twips / of) * 100 + '%';
  const place = (el, x, y, w, h) => {
    el.style.setProperty('--x', share(x - STAGE.x, STAGE.w));
    el.style.setProperty('--y', share(y - STAGE.y, STAGE.h));
    el.style.setProperty('--w', share(w, STAGE.w));
    el.style.setProperty('--h', share(h, STAGE.h));
  };
  // The package, the dots and the lines are in the page from the start, drawn at build time as
  // the core draws its first state (web/first-state.mjs makes them from ormis-web-state): the
  // page takes them over as they are, so nothing is drawn twice and nothing moves, and gives
  // them their handlers; render() then keeps them as the core says.
  function takeOverPackage() {
    for (const palette of layout.palettes) dotShapes[palette.dot] = document.querySelector(`#package .dot[data-k="${palette.dot}"]`);
  }

  function wireDot(button, palette) {
    button.addEventListener('click', (ev) => pressDot(palette, ev.detail === 0));
    button.addEventListener('keydown', (ev) => {
      if (ev.key === 'Escape') { ev.preventDefault(); act(call('ormis_dot_key', palette.dot, keyCode('Escape'))); }
    });
    button.addEventListener('focusout', (ev) => focusLeaves(ev, palette));
    return button;
  }

  // Each dot is a button over its drawing, disabled until now, followed by its palette's
  // holder, so Tab meets a palette's swatches right after its dot while the palette is open.
  // The swatches are made when the palette first opens.
  function takeOverDots() {
    for (const palette of layout.palettes) {
      const button = wireDot(document.querySelector(`.dot-button[data-k="${palette.dot}"]`), palette);
      button.disabled = false;
      dotButtons[palette.dot] = button;
      const group = button.nextElementSibling;
      group.addEventListener('focusout', (ev) => focusLeaves(ev, palette));
      palettes[palette.p] = group;
    }
  }

  // The palette as a list Orca drives in focus mode: one swatch at a time takes the Tab stop
  // (the one the arrows reach), each named by its colour in full words and what it means.
  function fillPalette(palette) {
    // The swatches in the layout's language, asked for the first time the palette opens in it.
    if (!palette.swatches) palette.swatches = call('ormis_palette', palette.p).swatches;
    const group = palettes[palette.p];
    group.textContent = '';
    place(group, palette.panel.x, palette.panel.y, palette.panel.w, palette.panel.h);
    const head = document.createElement('div');
    head.className = 'palette-head';
    const title = document.createElement('h3');
    title.id = 'palette-title-' + palette.p;
    const chip = document.createElement('span');
    chip.className = 'chip';
    title.append(chip, palette.name);
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'palette-close';
    close.textContent = '×';
    close.setAttribute('aria-label', pageWord('closePalette'));
    close.addEventListener('click', () => {
      const next = call('ormis_dot_key', palette.dot, keyCode('Escape'));
      nameDots(next);
      focusDot(dotButtons[palette.dot]);
      render(next);
    });
    head.append(title, close);
    const list = document.createElement('div');
    list.className = 'swatches';
    list.id = 'swatches-' + palette.p;
    list.setAttribute('role', 'listbox');
    list.setAttribute('aria-label', palette.name);
    for (const s of palette.swatches) {
      const b = document.createElement('button');
      b.type = 'button';
      b.className = 'swatch';
      b.setAttribute('role', 'option');
      b.dataset.i = s.i;
      b.tabIndex = -1;
      b.style.setProperty('--fill', s.colour);
      // Within the panel, as the desktop places the swatch.
      b.style.setProperty('--left', ((s.rect.x - palette.panel.x) / palette.panel.w) * 100 + '%');
      b.style.setProperty('--top', ((s.rect.y - palette.panel.y) / palette.panel.h) * 100 + '%');
      b.style.setProperty('--width', (s.rect.w / palette.panel.w) * 100 + '%');
      b.style.setProperty('--height', (s.rect.h / palette.panel.h) * 100 + '%');
      const swatchChip = document.createElement('span');
      swatchChip.className = 'chip';
      const words = document.createElement('span');
      words.className = 'words';
      // The colour in full words ("тёмно-зелёный"), as it is said; the desktop's short form is the title.
      const name = document.createElement('span');
      name.className = 'colour-name';
      name.textContent = s.spoken;
      const meaning = document.createElement('span');
      meaning.className = 'meaning';
      meaning.textContent = s.meaning;
      // Heard as the desktop's swatch: its colour, then what it means and its place ("КТ503, 8 из 11");
      // the meaning shown is the sighted reader's.
      meaning.setAttribute('aria-hidden', 'true');
      words.append(name, ' ', meaning);
      const described = document.createElement('span');
      described.id = 'swatch-said-' + s.i;
      described.hidden = true;
      described.textContent = s.described;
      b.setAttribute('aria-describedby', described.id);
      b.append(swatchChip, words, described);
      b.addEventListener('click', (ev) => choose(palette, s.i, ev.detail === 0));
      b.addEventListener('keydown', (ev) => swatchKey(ev, palette, s.i));
      swatchButtons[s.i] = b;
      list.append(b);
    }
    group.append(list, head);
    group.dataset.language = language;
  }

  // Tab (or anything else) taking the focus out of a dot and its open palette closes the
  // palette, as the desktop's does; a press elsewhere on the page takes no focus and changes nothing.
  function focusLeaves(ev, palette) {
    const to = ev.relatedTarget;
    if (!to || !state) return;
    if (dotButtons[palette.dot].contains(to) || palettes[palette.p].contains(to)) return;
    const dot = state.dots.find((d) => d.p === palette.p);
    if (dot && dot.open) render(call('ormis_escape', palette.p));
  }

  // Space or Enter on a dot is the core's key on the dot: its palette opens on the swatch of its colour.
  function pressDot(palette, fromKeyboard) {
    if (fromKeyboard) act(call('ormis_dot_key', palette.dot, keyCode('Enter')));
    else render(call('ormis_press_dot', palette.dot));
  }

  // From the keyboard (Space or Enter, which click the button) the core's key on the swatch.
  function choose(palette, i, fromKeyboard) {
    if (fromKeyboard) act(call('ormis_swatch_key', i, keyCode('Enter')));
    else {
      const next = call('ormis_choose', i);
      nameDots(next);
      focusDot(dotButtons[palette.dot]);
      render(next);
    }
    revealResult();
  }

  // Arrows and Esc on a swatch are the core's keys: it moves the focus or closes the palette.
  function swatchKey(ev, palette, i) {
    if (!/^Arrow|^Escape$/.test(ev.key)) return;
    const code = keyCode(ev.key);
    ev.preventDefault();
    act(call('ormis_swatch_key', i, code));
  }

  // After a choice the name, the date and the six lines are in view, scrolled to if need be.
  function revealResult() {
    const boxes = ['marking', 'heading-box', 'lines'].map((id) => $(id).getBoundingClientRect());
    const top = Math.min(...boxes.map((b) => b.top));
    const bottom = Math.max(...boxes.map((b) => b.bottom));
    const height = window.innerHeight;
    if (top >= 0 && bottom <= height) return;
    const margin = 4;
    const down = bottom - top + 2 * margin <= height && bottom > height ? bottom - height + margin : top - margin;
    window.scrollBy(0, down);
  }

  // A tip per line: a disclosure its line opens and closes (click, tap, Enter or Space), also
  // shown while the pointer rests on the line or the tip; Esc puts it away.
  function toggleTip(box, button) {
    if (!box.querySelector('.tip').textContent) return;
    const open = !box.classList.contains('open');
    box.classList.toggle('open', open);
    if (button.hasAttribute('aria-expanded')) button.setAttribute('aria-expanded', String(open));
  }
  function closeTips() {
    let closed = false;
    for (const box of document.querySelectorAll('.has-tip')) {
      if (box.classList.contains('open')) {
        box.classList.remove('open');
        const owner = box.querySelector('[aria-expanded]');
        if (owner) owner.setAttribute('aria-expanded', 'false');
        closed = true;
      }
      if (box.matches(':hover')) {
        box.classList.add('dismissed');
        closed = true;
      }
    }
    return closed;
  }

  // The lines read as the desktop's do: their quantity and value in words, and why one is
  // empty, if it is, as its description; the tip is the sighted reader's.
  function takeOverLines() {
    for (let n = 0; n < layout.lineCount; ++n) {
      const li = $('line-' + n);
      const tip = $('tip-' + (n + 1));
      li.addEventListener('click', (ev) => { if (!tip.contains(ev.target)) toggleTip(li, li); });
      li.addEventListener('keydown', (ev) => {
        if (ev.key === 'Enter' || ev.key === ' ') { ev.preventDefault(); toggleTip(li, li); }
      });
      li.addEventListener('pointerleave', () => li.classList.remove('dismissed'));
    }
    const box = $('heading-box');
    $('heading').addEventListener('click', () => toggleTip(box, $('heading')));
    box.addEventListener('pointerleave', () => box.classList.remove('dismissed'));
  }

  function setTip(owner, n, text) {
    const tip = $('tip-' + n);
    if (tip.textContent === text) return;
    tip.textContent = text;
    if (!text) owner.closest('.has-tip').classList.remove('open');
    if (owner.tagName !== 'BUTTON') return;
    if (text) owner.setAttribute('aria-expanded', String(owner.closest('.has-tip').classList.contains('open')));
    else owner.removeAttribute('aria-expanded');
  }

  const setText = (el, text) => { if (el.textContent !== text) el.textContent = text; };

  function render(next) {
    state = next.state || next;
    setText($('marking'), state.marking);
    setText($('heading'), state.heading);
    setText($('structure'), state.structure);
    setTip($('heading'), 0, state.tips[0]);
    state.lines.forEach((line, n) => {
      const button = $('line-' + n);
      setText(button.firstChild, line);
      const spoken = state.spoken[n];
      button.setAttribute('aria-label', `${spoken.name}, ${spoken.value}`);
      setText($('note-' + n), spoken.note);
      setTip(button, n + 1, state.tips[n + 1]);
    });
    setText($('scheme'), state.schemeCaption);
    setText($('result'), state.result);
    for (const dot of state.dots) {
      const palette = layout.palettes[dot.p];
      if (dot.open && palettes[dot.p].dataset.language !== language) fillPalette(palette);
      dotButtons[dot.k].hidden = !dot.visible;
      dotButtons[dot.k].setAttribute('aria-label', dot.name);
      dotButtons[dot.k].setAttribute('aria-expanded', String(dot.open));
      dotShapes[dot.k].style.display = dot.visible ? '' : 'none';
      dotShapes[dot.k].setAttribute('fill', dot.colour);
      palettes[dot.p].hidden = !dot.open;
      if (dot.open) {
        palettes[dot.p].querySelector('.palette-head .chip').style.background = dot.colour;
        for (const s of palette.swatches) {
          const chosen = s.i === dot.chosen;
          swatchButtons[s.i].setAttribute('aria-selected', String(chosen));
          swatchButtons[s.i].tabIndex = chosen ? 0 : -1;
        }
      }
    }
    const focus = state.focus && state.focus.on === 'swatch' ? swatchButtons[state.focus.i] : null;
    if (focus) {
      for (const b of focus.parentElement.children) b.tabIndex = b === focus ? 0 : -1;
    }
    const error = $('error');
    const said = state.error || coreNote();
    error.hidden = !said;
    setText(error, said);
    return state;
  }

  // The finder: the list offers every composable name the text begins, those with a record
  // first. Its items are kept and their texts changed as the text grows, so a screen reader
  // hears each character typed rather than a list made anew; the keys' hint is said once.
  function buildFinder() {
    const field = $('find');
    let list = $('offers');
    const FEW_ROWS = 4;
    const note = $('find-note');
    const hint = $('find-hint');
    let active = -1;
    let count = 0;
    const options = () => Array.from(list.children).slice(0, count);
    const say = (text, message) => {
      setText(note, text);
      note.classList.toggle('message', message);
    };
    // The list Orca's focus may be in stays in the tree until the focus has gone elsewhere, as a
    // closing palette does.
    const close = () => {
      if (!list.hidden) keepForAFrame(list);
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
    const option = (n) => {
      const li = document.createElement('li');
      li.setAttribute('role', 'option');
      li.id = 'offer-' + n;
      li.append(document.createTextNode(''));
      const mark = document.createElement('span');
      mark.className = 'has-record';
      li.append(mark);
      li.addEventListener('mousedown', (ev) => ev.preventDefault());
      li.addEventListener('click', () => take(li.dataset.name));
      return li;
    };
    const refill = () => {
      const offers = callWithText('ormis_offers', field.value);
      // Chromium tells a screen reader of each row added to or taken from a list on the page,
      // and Orca, busy with a hundred of them (the first letters offer two hundred names), no
      // longer echoes the next character typed. A list that grows or shrinks by more than a
      // few rows is therefore made anew off the page and put in the old one's place: one change.
      if (Math.abs(offers.length - list.children.length) > FEW_ROWS) {
        const fresh = list.cloneNode(false);
        fresh.classList.remove('leaving');
        for (let n = 0; n < offers.length; ++n) fresh.append(option(n));
        list.replaceWith(fresh);
        list = fresh;
      }
      while (list.children.length < offers.length) list.append(option(list.children.length));
      while (list.children.length > offers.length) list.lastChild.remove();
      offers.forEach((o, n) => {
        const li = list.children[n];
        if (li.dataset.name === o.name && li.dataset.record === String(o.hasRecord)) return;
        li.dataset.name = o.name;
        li.dataset.record = String(o.hasRecord);
        li.firstChild.data = o.name;
        li.lastChild.textContent = o.hasRecord ? ' ' + layout.texts.hasRecord : '';
      });
      count = offers.length;
      list.hidden = count === 0;
      field.setAttribute('aria-expanded', String(!list.hidden));
      highlight(-1);
      if (note.classList.contains('message')) say('', false);
    };
    const take = (text) => {
      const found = callWithText('ormis_find', text);
      if (found.chosen) {
        close();
        field.value = '';
        say('', false);
        act(found);
        revealResult();
      } else {
        render(found.state);
        say(found.message, true);
      }
    };
    field.addEventListener('input', refill);
    field.addEventListener('focus', (ev) => {
      if (ev.relatedTarget && ev.relatedTarget !== field) focusBeforeFinder = ev.relatedTarget;
      refill();
    });
    field.addEventListener('blur', () => {
      close();
      say('', false);
    });
    // The keys' hint is the field's description from the start, shown while the field has the
    // focus: a screen reader says it once, as the field is reached, and never as a change.
    setText(hint, layout.texts.keysHint);
    field.addEventListener('keydown', (ev) => {
      const n = options().length;
      if (ev.key === 'ArrowDown' && n) {
        ev.preventDefault();
        list.hidden = false;
        highlight(Math.min(active + 1, n - 1));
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
        say('', false);
        act(call('ormis_finder_escape'));
      }
    });
    document.addEventListener('keydown', (ev) => {
      if ((ev.ctrlKey && (ev.key === 'f' || ev.key === 'F' || ev.key === 'а' || ev.key === 'А')) || ev.key === 'F3') {
        ev.preventDefault();
        field.focus();
      } else if (ev.key === 'Escape' && closeTips()) {
        ev.preventDefault();
      }
    });
    // The core takes no more than this; a longer paste is cut where the field ends.
    field.maxLength = layout.typedLimit;
  }

  // The core's code, compiled once; a restart instantiates the same. The page's first script
  // compiles it as its bytes arrive (self.ormisCoreCompiled), off the page's thread while the
  // page is parsed and its first state painted.
  let coreCode = null;
  function instantiateCore(imports, receive, failed) {
    const code = coreCode ? Promise.resolve(coreCode)
      : (self.ormisCoreCompiled || Promise.reject(new Error('the core was not loaded')));
    code.then((module) => {
      coreCode = module;
      // Compiled code is instantiated at once; a browser that refuses that does it asynchronously.
      let instance = null;
      try { instance = new WebAssembly.Instance(module, imports); } catch (e) { instance = null; }
      if (instance) return receive(instance, module);
      return WebAssembly.instantiate(module, imports).then((later) => receive(later, module));
    }).catch(failed);
  }
  // The emscripten module over that code; it fails as a whole if the code does not compile.
  function loadCore() {
    return new Promise((resolve, reject) => {
      window.createOrmis({
        instantiateWasm(imports, receive) {
          instantiateCore(imports, receive, reject);
          return {};
        },
      }).then(resolve, reject);
    });
  }

  // After a trap: the message in the alert region, then a fresh core on the bundled database.
  let restarting = false;
  // What the browser said of the trap, worded in the language shown whenever it is shown.
  let trap = null;
  const coreNote = () => (trap === null ? '' : pageWord('coreError').replace('%1', () => trap));
  function restart(error) {
    trap = error && error.message ? error.message : String(error);
    const alert = $('error');
    alert.hidden = false;
    alert.textContent = coreNote();
    if (restarting) return;
    restarting = true;
    loadCore().then((module) => {
      core = module;
      restarting = false;
      core.ccall('ormis_set_language', null, ['string'], [language]);
      render(JSON.parse(core.ccall('ormis_open', 'string', [], [])));
    });
  }

  // The page's own words in the language shown: the static texts, the labels, <html lang>.
  function showPageWords() {
    document.documentElement.lang = language;
    for (const el of document.querySelectorAll('[data-text]')) setText(el, pageWord(el.dataset.text));
    for (const el of document.querySelectorAll('[data-label]')) el.setAttribute('aria-label', pageWord(el.dataset.label));
    for (const el of document.querySelectorAll('[data-placeholder]')) el.placeholder = pageWord(el.dataset.placeholder);
    const description = document.querySelector('meta[name="description"]');
    if (description) description.content = pageWord('description');
    for (const b of document.querySelectorAll('#languages button')) b.setAttribute('aria-pressed', String(b.dataset.lang === language));
  }

  // The core is told the language, and everything it words is shown again in it.
  function useLanguage(code) {
    language = code;
    if (core) {
      core.ccall('ormis_set_language', null, ['string'], [code]);
      layout = JSON.parse(core.ccall('ormis_layout', 'string', [], []));
      const open = state && state.dots.find((d) => d.open);
      render(JSON.parse(core.ccall('ormis_state', 'string', [], [])));
      if (open) fillPalette(layout.palettes[open.p]);
      setText($('find-hint'), layout.texts.keysHint);
    }
    showPageWords();
  }

  // Served, the folder keeps itself for use offline, once the page has loaded (its worker
  // fetches every file again, which must not slow the first state); ormis.html (from disk or
  // from a server) has nothing beside it to keep, and registers nothing.
  let kept = false;
  function keepForOffline() {
    if (kept || self.ormisSingleFile || !('serviceWorker' in navigator) || !location.protocol.startsWith('http')) return;
    kept = true;
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  function fail(key) {
    const box = $('failure');
    box.textContent = '';
    for (const code of [language, language === 'ru' ? 'en' : 'ru']) {
      const part = document.createElement('span');
      part.lang = code;
      part.textContent = pageWords[code][key] || pageWords.ru[key] || key;
      box.append(part, ' ');
    }
    box.hidden = false;
    $('loading').hidden = true;
    $('window').setAttribute('aria-busy', 'false');
    document.documentElement.dataset.failed = key;
    keepForOffline();
  }

  function start(module) {
    core = module;
    core.ccall('ormis_set_language', null, ['string'], [language]);
    layout = JSON.parse(core.ccall('ormis_layout', 'string', [], []));
    STAGE = layout.stage;
    $('stage').style.setProperty('--stage-ratio', `${STAGE.w} / ${STAGE.h}`);
    takeOverPackage();
    takeOverDots();
    takeOverLines();
    buildFinder();
    showPageWords();
    render(JSON.parse(core.ccall('ormis_open', 'string', [], [])));
    // The button's new caption is no news to a screen reader (Orca ignores a focused button's
    // new name on a page); the status says it, as the desktop's announcement does.
    $('scheme').addEventListener('click', () => {
      render(call('ormis_switch_scheme'));
      setText($('scheme-news'), pageWord('schemeNews').replace('%1', state.schemeCaption));
    });
    $('scheme').disabled = false;
    $('find').disabled = false;
    $('loading').hidden = true;
    $('window').setAttribute('aria-busy', 'false');
    const readyAt = performance.now();
    afterLoadIsTold(() => {
      if (document.activeElement === document.body) dotButtons[layout.palettes[0].dot].focus({ preventScroll: true });
      document.documentElement.dataset.ready = String(readyAt);
    });
    setTimeout(keepForOffline, 0);
  }

  // The first focus waits until Chromium has told a screen reader that the page has loaded:
  // Orca takes a focus that reaches it before the load's end as its silent way into the page,
  // and then never says the type dot. Chromium sends what changed in batches, once loaded the
  // next no sooner than 150 ms after the last and not before the browser has taken the last,
  // but a focus at once, together with the batch waiting, and Orca hears of the focus first.
  // So the focus comes 250 ms after the load's end and a frame later (that frame sends the
  // batch with the load's end). A tab in the background draws no frames: the timer alone.
  const LOAD_TOLD_MS = 250;
  function afterLoadIsTold(then) {
    const told = () => {
      const loaded = performance.getEntriesByType('navigation')[0];
      const since = performance.now() - ((loaded && loaded.loadEventEnd) || performance.now());
      setTimeout(() => {
        if (document.visibilityState === 'hidden') then();
        else requestAnimationFrame(() => requestAnimationFrame(then));
      }, Math.max(0, LOAD_TOLD_MS - since));
    };
    if (document.readyState === 'complete') told();
    else window.addEventListener('load', () => setTimeout(told, 0), { once: true });
  }

  for (const b of document.querySelectorAll('#languages button')) {
    b.hidden = !CORE_LANGUAGES.includes(b.dataset.lang);
    b.addEventListener('click', () => {
      try { localStorage.setItem(STORED_LANGUAGE, b.dataset.lang); } catch (e) { /* not kept: private mode */ }
      useLanguage(b.dataset.lang);
    });
  }
  $('languages').hidden = CORE_LANGUAGES.length < 2;
  showPageWords();
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') fail('noWebAssembly');
  else if (typeof window.createOrmis !== 'function') fail('coreFailed');
  else {
    try {
      Promise.all([loadCore(), firstPainted()]).then(([module]) => start(module), () => fail('coreFailed'));
    } catch (e) {
      fail('coreFailed');
    }
  }

  // The first state is in the page as built: it is painted first, and the core takes the page
  // over after that frame, not before it (the page's loader ran this script after it already).
  // A tab in the background paints nothing, and goes on at once.
  function firstPainted() {
    return new Promise((painted) => {
      if (self.ormisFirstPainted || document.visibilityState === 'hidden') setTimeout(painted, 0);
      else requestAnimationFrame(() => setTimeout(painted, 0));
    });
  }
})();
