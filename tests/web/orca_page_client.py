"""Drives the page in Chromium from the keyboard as a blind user does and checks what Orca
says, as the window's Orca test does for the desktop (its helpers are shared): at start-up the
type dot with its colour and what the dots compose, the finder with its hint said once, each
character typed echoed, and a row of its list with its mark.

usage: orca_page_client.py ORCA_DEBUG_LOG   (exit 0 pass, 1 fail; prints every step's utterances)
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
import orca_client  # noqa: E402
from orca_client import Speech, check, echoed, send, step  # noqa: E402


# Key names as Orca reads them from key bindings, lower case; the finder's own hint names its
# keys ("Enter — показать, Esc — закрыть") and is no such echo.
orca_client.KEY_NAMES = re.compile(r"\b(return|space|enter|escape)\b")


def main():
    speech = Speech(sys.argv[1])
    speech.seen = 0
    nothing = lambda: None

    step(speech, "start-up: the page loads, the focus on the type dot", nothing,
         expect=[r"^Тип, жёлтый, КТ502 ", r"^КТ502А, есть в базе"], forbid=[r"Translate"])
    heard = step(speech, "Ctrl+F goes to the finder", lambda: send("ctrl+f"),
                 expect=[r"Найти по обозначению", r"Enter — показать, Esc — закрыть"])
    hints = [u for u in heard if "Enter — показать" in u]
    check(len(hints) == 1, "Ctrl+F: the keys' hint said once (%d times)" % len(hints))
    heard = echoed(speech, "typing 'kt31'", "kt31")
    check(not [u for u in heard if "Enter — показать" in u], "typing 'kt31': the hint not said again")
    step(speech, "Down reads the first row", lambda: send("Down"), expect=[r"КТ31\S* есть в базе"])

    print("%d checks failed" % len(orca_client.failures))
    return 1 if orca_client.failures else 0


if __name__ == "__main__":
    sys.exit(main())
