"""Drives the page in Chromium from the keyboard as a blind user does and checks what Orca
says, as the window's Orca test does for the desktop (its helpers are shared): start-up, a
choice in the type palette, the finder, the scheme switch, the lines. Orca stays in focus mode
from the dots through the palettes and the finder; the scheme button and the lines are read
in browse mode, and only leaving the dots for them changes the mode.

usage: orca_page_client.py ORCA_DEBUG_LOG   (exit 0 pass, 1 fail; prints every step's utterances)
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
import orca_client  # noqa: E402
from orca_client import KT3102B_LINES, LINE_NEVER, Speech, check, echoed, send, step  # noqa: E402

# Key names as Orca reads them from key bindings, lower case; the finder's own hint names its
# keys ("Enter — показать, Esc — закрыть") and is no such echo.
orca_client.KEY_NAMES = re.compile(r"\b(return|space|enter|escape)\b")
# What Orca says as it changes between browse and focus mode.
MODES = r"^Режим (фокуса|чтения)"
# Orca's handling of the end of the page's loading: it reads the line at its caret, or, where
# the page's first focus reached it before the load's end, finds the dot already focused and
# says nothing of it (the silent start a person must not meet).
LOADED = re.compile(r"WEB: (Not doing SayAll|Setting locus of focus to focusModeWidget)")


def orca_took_the_page(log, within=60.0):
    """How Orca handled the end of the page's loading (LOADED's words), None if it did not;
    what follows comes from keys alone."""
    end = time.monotonic() + within
    while time.monotonic() < end:
        with open(log, encoding="utf-8", errors="replace") as f:
            found = LOADED.search(f.read())
        if found:
            return found.group(1)
        time.sleep(0.05)
    return None


def main():
    speech = Speech(sys.argv[1])
    speech.seen = 0
    nothing = lambda: None

    loaded = orca_took_the_page(sys.argv[1])
    check(loaded is not None, "Orca handled the page's loading")
    check(loaded != "Setting locus of focus to focusModeWidget",
          "start-up: the page's first focus reached Orca after the end of its loading")
    heard = step(speech, "start-up: the focus on the type dot", nothing,
                 expect=[r"^Тип, жёлтый, КТ502 свёрнуто нажимаемая кнопка", r"^КТ502А, есть в базе"],
                 forbid=[r"Translate", r"^Режим чтения"])
    check(len([u for u in heard if re.search(MODES, u)]) <= 1, "start-up: one mode change at most")
    check(len([u for u in heard if "КТ502А" in u]) == 1, "start-up: the name composed said once")

    # The type palette: a list Orca drives in focus mode, each swatch its colour in full and
    # what it stands for, with its place.
    step(speech, "Enter opens the type palette on the dot's swatch", lambda: send("Return"),
         expect=[r"^Палитра типа", r"^жёлтый", r"КТ502, 7 из 11"], forbid=[MODES])
    step(speech, "Down to white", lambda: send("Down"), expect=[r"^белый", r"КТ503, 8 из 11"], forbid=[MODES])
    heard = step(speech, "Enter chooses: the dot with its new colour, then the full name", lambda: send("Return"),
                 expect=[r"^Тип, белый, КТ503 свёрнуто нажимаемая кнопка", r"^КТ503А, есть в базе"],
                 forbid=[MODES])
    check(len([u for u in heard if "КТ503А" in u]) == 1, "the choice: the name composed said once")

    # The finder: its hint once, each character echoed, the list read row by row.
    heard = step(speech, "Ctrl+F goes to the finder", lambda: send("ctrl+f"),
                 expect=[r"Найти по обозначению", r"Enter — показать, Esc — закрыть"], forbid=[MODES])
    check(len([u for u in heard if "Enter — показать" in u]) == 1, "Ctrl+F: the keys' hint said once")
    heard = echoed(speech, "typing 'kt31'", "kt31")
    check(not [u for u in heard if "Enter — показать" in u], "typing 'kt31': the hint not said again")
    step(speech, "Down reads the first row", lambda: send("Down"), expect=[r"^КТ31\S* есть в базе"], forbid=[MODES])
    step(speech, "Esc goes back to the dot", lambda: send("Escape"), expect=[r"^Тип, белый, КТ503 "], forbid=[MODES])

    step(speech, "Ctrl+F", lambda: send("ctrl+f"), expect=[r"Найти по обозначению"], forbid=[MODES])
    echoed(speech, "typing 'kt3102b'", "kt3102b")
    step(speech, "Enter finds it: the type dot with the name found", lambda: send("Return"),
         expect=[r"^Тип, тёмно-зелёный, КТ3102 свёрнуто нажимаемая кнопка", r"^КТ3102Б, есть в базе"],
         forbid=[MODES])

    # The scheme button, the one control between the dots and the lines that Orca reads in
    # browse mode: the switch said in the page's status, as the desktop announces it.
    step(speech, "Tab to the letter dot", lambda: send("Tab"), expect=[r"^Группа, "], forbid=[MODES])
    step(speech, "Tab to the scheme button", lambda: send("Tab"), expect=[r"^2-точки"])
    step(speech, "Space switches to four dots, and says so", lambda: send("space"), expect=[r"Схема: 4-точки"])
    step(speech, "Space switches back, and says so", lambda: send("space"), expect=[r"Схема: 2-точки"])

    # The six lines of КТ3102Б: a quantity in words and its value with its unit in words, an
    # empty line's reason as its description, nothing of the symbols shown, the record's remark
    # (the heading's description) not repeated.
    for quantity, value in KT3102B_LINES:
        reason = [r"^нет данных в источниках"] if value == "нет данных" else []
        step(speech, "Tab to the line " + quantity, lambda: send("Tab"),
             expect=["^" + quantity + ", " + value] + reason,
             forbid=[MODES] + LINE_NEVER + ([] if reason else [r"нет данных в источниках"]))

    print("%d checks failed" % len(orca_client.failures))
    return 1 if orca_client.failures else 0


if __name__ == "__main__":
    sys.exit(main())
