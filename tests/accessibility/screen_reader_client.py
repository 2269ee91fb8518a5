#!/usr/bin/python3
"""Meets the running window as a screen reader does: over the AT-SPI bus, by names,
roles, states and extents; makes every choice through accessible press actions and keys
typed at the keyboard; and after each one reads back the heading, the marking line and
the six parameter lines.

usage: screen_reader_client.py [--tree FILE]   (exit 0 pass, 1 fail)
"""
import subprocess
import sys
import time

import pyatspi

TWIPS_PER_PIXEL = 15
HEADING = "Параметры транзистора "
# The six lines as a reader names them: the quantities in words, not the labels drawn.
QUANTITIES = ["Напряжение коллектор-эмиттер", "Импульсный ток коллектора", "Постоянный ток коллектора",
              "Граничная частота", "Рассеиваемая мощность", "Статический коэффициент передачи тока"]
DOT_ROLES = ("Тип", "Группа", "Месяц", "Год")
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def wait_for(condition, seconds=10.0):
    """The condition's first value that is neither None nor False, or that last value when
    time is up. (An accessible object with no children is falsy in pyatspi, so truth is no test.)"""
    end = time.monotonic() + seconds
    while True:
        value = condition()
        if (value is not None and value is not False) or time.monotonic() > end:
            return value
        time.sleep(0.05)


def found(value):
    return value is not None and value is not False


def find_frame():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "ormis":
            for child in app:
                if child is not None and child.getRole() == pyatspi.ROLE_FRAME:
                    return child
    return None


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def extents(acc, frame):
    """The child's rectangle relative to the window's client area, in pixels."""
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    f = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x - f.x, e.y - f.y, e.width, e.height)


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return None


class Window:
    def __init__(self, frame):
        self.frame = frame

    def children(self):
        """The window's children, and inside a palette's pane its swatches."""
        self.frame.clear_cache()
        out = []
        for c in self.frame:
            if c is None:
                continue
            out.append(c)
            if c.getRole() == pyatspi.ROLE_PANEL:
                out.extend(s for s in c if s is not None)
        return out

    def panes(self):
        return {c.name: c for c in self.shown(pyatspi.ROLE_PANEL) if c.name}

    def shown(self, role):
        return [c for c in self.children() if c.getRole() == role and showing(c)]

    def labels(self):
        return {c.name: c for c in self.shown(pyatspi.ROLE_LABEL)}

    def heading(self):
        return next((n for n in self.labels() if n.startswith(HEADING)), None)

    def marking_line(self):
        """The marking line is the label centred under the package: the one that starts КТ/КП."""
        return next((n for n in self.labels() if n[:2] in ("КТ", "КП")), None)

    def lines(self):
        boxes = sorted(self.shown(pyatspi.ROLE_TEXT), key=lambda c: extents(c, self.frame)[1])
        return [text_of(b) for b in boxes]

    def line_names(self):
        boxes = sorted(self.shown(pyatspi.ROLE_TEXT), key=lambda c: extents(c, self.frame)[1])
        return [b.name for b in boxes]

    def buttons(self):
        return self.shown(pyatspi.ROLE_PUSH_BUTTON)

    def button(self, name=None, description=None, prefix=None):
        for b in self.buttons():
            if name is not None and b.name != name:
                continue
            if prefix is not None and not b.name.startswith(prefix):
                continue
            if description is not None and b.description != description:
                continue
            return b
        return None

    def dots(self):
        return [b for b in self.buttons() if b.name.split(",")[0] in DOT_ROLES]

    def focused(self):
        for c in self.children():
            if c.getState().contains(pyatspi.STATE_FOCUSED):
                return c
        return None

    def focused_name(self):
        f = self.focused()
        return f.name if f is not None else ""

    def focused_description(self):
        f = self.focused()
        return f.description if f is not None else ""


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("press") if "press" in names else 0)


KEYSYMS = {"Tab": 0xFF09, "Return": 0xFF0D, "Escape": 0xFF1B, "space": 0x20,
           "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "Home": 0xFF50, "End": 0xFF57}


# The window that typed keys go to; set once it is found.
KEY_WINDOW = None


def give_window_the_keyboard():
    """Typed keys go to the window with the X input focus. With no window manager nobody gives
    it to a new window, and on a loaded machine the set-up's attempt can come too early: ask again
    until the window says it is active (bounded)."""
    if KEY_WINDOW is None:
        return
    for _ in range(50):
        KEY_WINDOW.clear_cache()
        if KEY_WINDOW.getState().contains(pyatspi.STATE_ACTIVE):
            return
        subprocess.run(["xdotool", "search", "--name", r"Ormis \(TO-92\)", "windowfocus", "--sync"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10, check=False)
        time.sleep(0.1)


def keys(*names):
    give_window_the_keyboard()
    for name in names:
        pyatspi.Registry.generateKeyboardEvent(KEYSYMS[name], None, pyatspi.KEY_SYM)
        time.sleep(0.08)


def dump(window, out):
    for c in window.children():
        state = "shown" if showing(c) else "hidden"
        if c.getState().contains(pyatspi.STATE_FOCUSED):
            state += ", focused"
        text = text_of(c)
        line = "%-12s %-40r %-10r %-22s %s" % (c.getRoleName(), c.name, c.description,
                                              extents(c, window.frame), state)
        if text is not None and text != c.name:
            line += "  text=%r" % text
        print(line, file=out)


def expect_answer(w, name, line, with_record):
    check(found(wait_for(lambda: w.heading() == HEADING + name or None)), "heading reads %r (got %r)" % (HEADING + name, w.heading()))
    check(found(wait_for(lambda: w.marking_line() == line or None)), "marking line reads %r (got %r)" % (line, w.marking_line()))
    lines = w.lines()
    check(len(lines) == 6, "six parameter lines (got %d)" % len(lines))
    # Each line's text starts with its quantity (flat review reads the text), and the box has
    # no name besides, which would be heard twice.
    check(len(lines) == 6 and all((l or "").startswith(q + ", ") for l, q in zip(lines, QUANTITIES))
          and all(n == "" for n in w.line_names()),
          "the six lines read as their quantities: %r" % lines)
    values = [(l or "")[len(q) + 2:] for l, q in zip(lines, QUANTITIES)]
    if with_record:
        check(all(v and "=" not in v and "—" not in v for v in values),
              "the six lines read their values without the symbols shown: %r" % values)
    else:
        check(values[:1] == ["нет в базе данных"] and all(v == "нет данных" for v in values[1:]),
              "a name without a record reads 'нет в базе данных': %r" % values)


def expected_place(left, top, width, height):
    return tuple(round(v / TWIPS_PER_PIXEL) for v in (left, top, width, height))


def near(a, b, slack=1):
    return all(abs(x - y) <= slack for x, y in zip(a, b))


def main():
    tree_file = sys.argv[sys.argv.index("--tree") + 1] if "--tree" in sys.argv else None
    frame = wait_for(find_frame, 30)
    if frame is None:
        print("FAIL the window 'ormis' never appeared on the accessibility bus")
        return 1
    w = Window(frame)
    global KEY_WINDOW
    KEY_WINDOW = frame
    give_window_the_keyboard()
    check(frame.name == "Ormis (TO-92)  версия 2.0", "the window's title")
    wait_for(lambda: w.heading())

    if tree_file:
        with open(tree_file, "w", encoding="utf-8") as out:
            print("# at start-up", file=out)
            dump(w, out)

    # What is drawn at start-up, each at its drawn place (twips of the design and the drawing).
    labels = w.labels()
    check(w.heading() == HEADING + "КТ502А", "heading at start-up")
    check(w.marking_line() == "КТ502А", "marking line at start-up")
    check(near(extents(labels[HEADING + "КТ502А"], frame), expected_place(2760, 1020, 3255, 315)),
          "the heading where it is drawn")
    check(labels[HEADING + "КТ502А"].description != "",
          "the heading's description tells where its values come from: %r" % labels[HEADING + "КТ502А"].description)
    check(near(extents(labels["КТ502А"], frame), expected_place(42.5, 3772, 2415, 270)),
          "the marking line where it is drawn")
    check("Ctrl+F" in labels["КТ502А"].description, "the marking line's description mentions Ctrl+F")
    check("Ctrl+F" in frame.description and "F1" in frame.description,
          "the window's description tells the keys: %r" % frame.description)
    check("структура p-n-p" in labels and near(extents(labels["структура p-n-p"], frame), expected_place(2760, 3300, 3255, 270)),
          "the structure under the six lines: %r" % sorted(labels))
    check("Quendal" in labels and near(extents(labels["Quendal"], frame), expected_place(6835, 4002, 615, 165)),
          "the signature where it is drawn")
    for letter, lead_centre in (("К", 783), ("Б", 1250), ("Э", 1717)):
        e = extents(labels[letter], frame) if letter in labels else (0, 0, 0, 0)
        check(letter in labels and e[1] == round(3240 / TWIPS_PER_PIXEL)
              and abs(e[0] + e[2] / 2 - lead_centre / TWIPS_PER_PIXEL) <= 1,
              "lead letter %s under its lead: %r" % (letter, e))
    scheme = w.button(name="2-точки")
    check(scheme is not None and near(extents(scheme, frame), expected_place(4260, 345, 1335, 330)),
          "the scheme button where it is drawn")
    boxes = sorted(w.shown(pyatspi.ROLE_TEXT), key=lambda c: extents(c, frame)[1])
    tops = [1350, 1680, 2010, 2340, 2610, 2940]
    check(len(boxes) == 6 and all(near(extents(b, frame)[:2], expected_place(2760, t, 0, 0)[:2])
                                  for b, t in zip(boxes, tops)),
          "six parameter lines where they are drawn")
    check(len(boxes) == 6 and boxes[3].description.startswith("нет данных в источниках"),
          "an empty line says why in its description: %r" % (boxes[3].description if boxes else None))
    dots = {d.name: d for d in w.dots()}
    check(set(dots) == {"Тип, жёлтый, КТ502", "Группа, бордовый, А"},
          "the two visible dots with their colours: %r" % sorted(dots))
    check(all(d.description == "КТ502А, есть в базе, структура p-n-p" for d in dots.values()),
          "each dot's description says what the dots compose: %r" % [d.description for d in dots.values()])
    type_dot = dots.get("Тип, жёлтый, КТ502")
    check(type_dot is not None and near(extents(type_dot, frame), expected_place(1050, 1295, 400, 400)),
          "the type dot where it is drawn")
    letter_dot = dots.get("Группа, бордовый, А")
    check(letter_dot is not None and near(extents(letter_dot, frame), expected_place(1016.67, 503.33, 466.67, 233.33)),
          "the letter dot where it is drawn")

    # A choice through the accessible press actions: the type dot, then brown (КТ336).
    press(type_dot)
    brown = wait_for(lambda: w.button(name="коричневый", description="КТ336, 4 из 11"))
    check(brown is not None, "pressing the type dot shows its palette, brown meaning КТ336")
    swatches = [b for b in w.buttons() if b not in w.dots() and b.name != "2-точки"]
    check(len(swatches) == 11, "eleven swatches shown (got %d)" % len(swatches))
    pane = w.panes().get("Палитра типа")
    check(pane is not None and brown is not None and brown.parent == pane and pane.childCount == 11,
          "the swatches lie in the pane 'Палитра типа': %r" % sorted(w.panes()))
    press(brown)
    expect_answer(w, "КТ336А", "КТ336А", with_record=False)
    check(found(wait_for(lambda: w.button(name="Тип, коричневый, КТ336"))), "the type dot says brown")
    check(w.button(name="Тип, коричневый, КТ336", description="КТ336А, нет в базе данных, структура неизвестна") is not None,
          "the type dot's description tells the name has no record")

    if tree_file:
        with open(tree_file, "a", encoding="utf-8") as out:
            print("\n# after pressing the type dot and the brown swatch", file=out)
            dump(w, out)

    # The keyboard: the focus is on the type dot; Space opens the palette on its colour,
    # arrows move, Space chooses.
    check(found(wait_for(lambda: w.focused_name().startswith("Тип,") or None)), "the type dot has the focus")
    keys("space")
    check(found(wait_for(lambda: w.focused_name() == "коричневый" or None)),
          "Space opens the palette on the swatch of the dot's colour")
    keys("Down", "Down", "Down", "Down", "Down", "space")  # brown + 5 = dark green, КТ3102
    expect_answer(w, "КТ3102А", "КТ3102А", with_record=True)
    keys("Tab", "Return")
    check(found(wait_for(lambda: w.focused_description() == "группа а, 1 из 11" or None)),
          "Enter on the letter dot opens the letter palette on А")
    keys("End")
    check(found(wait_for(lambda: w.focused_description() == "группа эм ка, 11 из 11" or None)),
          "End goes to the last swatch, its place told: %r" % w.focused_description())
    keys("Home")
    check(found(wait_for(lambda: w.focused_description() == "группа а, 1 из 11" or None)),
          "Home goes back to the first")
    keys("Up", "Return")  # past the first swatch to the last: М(К)
    expect_answer(w, "КТ3102М(К)", "КТ3102М(К)", with_record=True)

    # Esc leaves the palette and the name unchanged.
    keys("space", "Down", "Escape")
    check(found(wait_for(lambda: w.button(description="группа эм ка, 11 из 11") is None or None)), "Esc closes the palette")
    check(found(wait_for(lambda: w.focused_name().startswith("Группа,") or None)), "Esc returns to the letter dot")
    expect_answer(w, "КТ3102М(К)", "КТ3102М(К)", with_record=True)

    # The four-dot scheme from the keyboard: Tab to the scheme button, Space.
    keys("Tab", "space")
    check(found(wait_for(lambda: w.button(name="4-точки"))), "Space on the scheme button switches to four dots")
    expect_answer(w, "КТ351А", "КТ351А  октябрь   1985", with_record=True)
    dots = {d.name: d for d in w.dots()}
    places = {"Тип, жёлтый, КТ351": (750, 995), "Группа, розовый, А": (1450, 995),
              "Месяц, белый, октябрь": (750, 1695), "Год, зелёный, 1985": (1450, 1695)}
    check(set(dots) == set(places), "the four visible dots: %r" % sorted(dots))
    check(all(near(extents(dots[n], frame), expected_place(x, y, 300, 300)) for n, (x, y) in places.items() if n in dots),
          "the four dots where they are drawn")

    # The month through the press action, the year from the keyboard.
    press(w.button(prefix="Месяц,"))
    may = wait_for(lambda: w.button(name="салатовый", description="май, 5 из 12"))
    check(may is not None, "the month palette offers May")
    press(may)
    expect_answer(w, "КТ351А", "КТ351А  май 1985", with_record=True)
    keys("Tab")  # from the month dot, which the press gave the focus
    check(found(wait_for(lambda: w.focused_name().startswith("Год,") or None)), "Tab reaches the year dot")
    keys("space", "Right", "space")
    expect_answer(w, "КТ351А", "КТ351А  май 1986", with_record=True)
    check(w.button(name="Год, голубой, 1986") is not None, "the year dot says light blue, 1986")

    if tree_file:
        with open(tree_file, "a", encoding="utf-8") as out:
            print("\n# after the four-dot choices", file=out)
            dump(w, out)

    print("%d checks failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
