"""Drives the window from the keyboard as a blind user does and checks what Orca says: the
utterances Orca sent to speech, read from its debug log ("SPEECH OUTPUT" entries) after each
key. Orca lags behind the keys, so each step waits, within a bound, for what it must hear,
then for Orca to fall quiet, and only then looks for what must not be heard.

usage: orca_client.py ORCA_DEBUG_LOG   (exit 0 pass, 1 fail; prints every step's utterances)
"""

import re
import subprocess
import sys
import time

ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.M)
SPOKEN = "SPEECH OUTPUT: '"
# English key names a reader would add from a control's key bindings ("нажимаемая кнопка return").
KEY_NAMES = re.compile(r"\b(return|space|enter|escape)\b", re.I)
HEARD_WAIT = 15.0   # seconds for an expected utterance; Orca 43 lags a second or more under load
QUIET = 0.8         # seconds without a new utterance that end a step

failures = []

# The six lines of КТ3102Б as heard: each quantity in words and its value with its unit in words.
KT3102B_LINES = [("Напряжение коллектор-эмиттер", "50 вольт"), ("Импульсный ток коллектора", "200 миллиампер"),
                 ("Постоянный ток коллектора", "100 миллиампер"), ("Граничная частота", "нет данных"),
                 ("Рассеиваемая мощность", "250 милливатт"),
                 ("Статический коэффициент передачи тока", "минимум 200, максимум 500")]
# Never heard on a line: a selection, the symbols shown, the record's remark and sources.
LINE_NEVER = [r"выделен", r"=", r"—", r"Uke", r"Источник", r"Справочн"]


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


class Speech:
    """What Orca has said so far, entry by entry; multi-line utterances stay whole."""

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def utterances(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        out = []
        for entry in ENTRY.split(text):
            if not entry.startswith(SPOKEN):
                continue
            body = entry[len(SPOKEN):].rstrip()
            body = re.sub(r"\{[^{}]*\}$", "", body).rstrip()   # the voice Orca spoke with
            body = re.sub(r" voice=\S+$", "", body)
            if body.endswith("'"):
                body = body[:-1]
            out.append(body.strip())
        return out

    def new(self):
        return self.utterances()[self.seen:]


def send(*keys):
    for key in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        time.sleep(0.15)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "250", text], check=True)


def echoed(speech, title, text):
    """Types text into the focused field and checks that Orca echoed what was typed. Where
    Orca answers a key late, Qt (6.4) stops waiting after 100 ms and hands the key on; Orca
    then no longer ties the inserted character to a key and says nothing of it. So most of
    the characters must be heard, in order, the first among them: without a field Orca
    follows, none are."""
    start = speech.seen
    type_text(text)
    heard = step(speech, title, lambda: None, expect=[r"^" + re.escape(text[-1]) + "$"], optional=True)
    singles = [u for u in heard if len(u) == 1]
    it = iter(text)
    in_order = all(c in it for c in singles)
    check(in_order and len(singles) * 2 >= len(text) and singles[:1] == [text[0]],
          "%s: the characters typed echoed, most of them (%r of %r)" % (title, "".join(singles), text))
    return speech.utterances()[start:speech.seen]


def step(speech, title, action, expect=(), forbid=(), optional=False):
    """Runs action, waits for every pattern in expect to be heard (in order of the list, each
    after the one before), then for quiet; checks that nothing in forbid was heard. With
    optional, what expect names is only waited for, not required."""
    start = speech.seen
    action()
    heard = []
    end = time.monotonic() + HEARD_WAIT
    missing = list(expect)
    while True:
        heard = speech.utterances()[start:]
        missing = unmet(expect, heard)
        if not missing or time.monotonic() > end:
            break
        time.sleep(0.05)
    # Orca may still be speaking the step's last words.
    count, quiet_since = len(heard), time.monotonic()
    while time.monotonic() - quiet_since < QUIET:
        time.sleep(0.05)
        now = speech.utterances()[start:]
        if len(now) != count:
            count, quiet_since = len(now), time.monotonic()
    heard = speech.utterances()[start:]
    speech.seen = start + len(heard)
    print("# %s" % title)
    for u in heard:
        print("    %r" % u)
    for pattern in [] if optional else expect:
        check(pattern not in unmet(expect, heard), "%s: heard %r" % (title, pattern))
    for pattern in list(forbid) + [KEY_NAMES]:
        bad = [u for u in heard if re.search(pattern, u)]
        check(not bad, "%s: not heard %r (got %r)" % (title, getattr(pattern, "pattern", pattern), bad))
    return heard


def unmet(expect, heard):
    """The patterns of expect not heard in order, each in an utterance after the last one's."""
    at = 0
    missing = []
    for i, pattern in enumerate(expect):
        found = next((j for j in range(at, len(heard)) if re.search(pattern, heard[j])), None)
        if found is None:
            missing.extend(expect[i:])
            break
        at = found
    return missing


def main():
    speech = Speech(sys.argv[1])
    speech.seen = len(speech.utterances())
    nothing = lambda: None

    step(speech, "start-up", nothing,
         expect=[r"^Тип, жёлтый, КТ502 нажимаемая кнопка", r"^КТ502А, есть в базе"])
    step(speech, "where am I (KP_Enter)", lambda: send("KP_Enter"),
         expect=[r"^Тип, жёлтый, КТ502 нажимаемая кнопка"])
    step(speech, "Enter on the type dot opens its palette", lambda: send("Return"),
         expect=[r"^Палитра типа", r"^жёлтый нажимаемая кнопка"])
    step(speech, "Down to the next swatch: its meaning and its place", lambda: send("Down"),
         expect=[r"^белый нажимаемая кнопка", r"^КТ503, 8 из 11"])
    step(speech, "End to the last swatch", lambda: send("End"),
         expect=[r"^табачный нажимаемая кнопка", r"^КП364, 11 из 11"])
    step(speech, "Home to the first", lambda: send("Home"),
         expect=[r"^бордовый нажимаемая кнопка", r"^КТ203, 1 из 11"])
    step(speech, "Down three times to brown", lambda: send("Down", "Down", "Down"),
         expect=[r"^коричневый нажимаемая кнопка", r"^КТ336, 4 из 11"])
    step(speech, "Enter chooses: the dot, then the full name and that it has no record", lambda: send("Return"),
         expect=[r"^Тип, коричневый, КТ336 нажимаемая кнопка", r"^КТ336А, нет в базе данных"])
    step(speech, "Tab to the letter dot", lambda: send("Tab"),
         expect=[r"^Группа, бордовый, А нажимаемая кнопка", r"^КТ336А, нет в базе данных"])
    # Every letter swatch: its description neither dropped inside the colour's name nor read as
    # a syllable, and its place.
    step(speech, "Enter opens the letter palette", lambda: send("Return"),
         expect=[r"^Палитра группы", r"^бордовый нажимаемая кнопка", r"^группа а, 1 из 11"])
    letters = [("жёлтый", "бэ"), ("тёмно-зелёный", "вэ"), ("голубой", "гэ"), ("синий", "дэ"), ("белый", "е"),
               ("тёмно-коричневый", "жэ"), ("серебряный", "и"), ("оранжевый", "ка"), ("светло-табачный", "эль и"),
               ("серый", "эм ка")]
    for n, (colour, letter) in enumerate(letters, start=2):
        step(speech, "Down to %s" % colour, lambda: send("Down"),
             expect=[r"^%s нажимаемая кнопка" % colour, r"^группа %s, %d из 11" % (letter, n)])
    step(speech, "Esc back to the letter dot", lambda: send("Escape"),
         expect=[r"^Группа, бордовый, А нажимаемая кнопка"])

    # The finder.
    no_frame = r"Ormis \(TO-92\)"
    step(speech, "Ctrl+F opens the finder", lambda: send("ctrl+f"),
         expect=[r"Обозначение транзистора"], forbid=[no_frame])
    heard = echoed(speech, "typing 'kt3102b'", "kt3102b")
    check(not [u for u in heard if re.search(no_frame, u)], "typing 'kt3102b': the window's title not read again")
    step(speech, "Enter finds it: the type dot with the name found", lambda: send("Return"),
         expect=[r"^Тип, тёмно-зелёный, КТ3102 нажимаемая кнопка", r"^КТ3102Б, есть в базе"],
         forbid=[no_frame, r"точки"])

    # The six lines of КТ3102Б: a quantity in words and its value, nothing selected, the
    # record's remark not repeated, an empty line's reason.
    step(speech, "Tab to the letter dot", lambda: send("Tab"), expect=[r"^Группа, "])
    step(speech, "Tab to the scheme button", lambda: send("Tab"), expect=[r"^2-точки"])
    step(speech, "Enter on the scheme button switches, and says so", lambda: send("Return"),
         expect=[r"Схема: 4-точки"])
    step(speech, "Space switches back, and says so", lambda: send("space"),
         expect=[r"Схема: 2-точки"])
    for quantity, value in KT3102B_LINES:
        reason = [r"^нет данных в источниках"] if value == "нет данных" else []
        # The line's text holds its quantity, so flat review reads it too; the box has no name
        # besides, which Tab would say twice.
        step(speech, "Tab to the line " + quantity, lambda: send("Tab"),
             expect=[r"^только для чтения текст", "^" + quantity + ", " + value] + reason,
             forbid=LINE_NEVER + ([] if reason else [r"нет данных в источниках"]))
        if quantity.startswith("Напряжение"):
            step(speech, "flat review reads the line with its quantity", lambda: send("KP_Up"),
                 expect=[quantity + ", " + value])
            step(speech, "flat review ends", lambda: send("KP_Subtract"), optional=True)

    step(speech, "Ctrl+F again", lambda: send("ctrl+f"), expect=[r"Обозначение транзистора"], forbid=[no_frame])
    step(speech, "typing a name no marking composes", lambda: type_text("kt999"),
         expect=[r"Такого обозначения нет в цветовой маркировке КТ-26"])
    step(speech, "Enter on it says so again", lambda: send("Return"),
         expect=[r"Такого обозначения нет в цветовой маркировке КТ-26"])
    step(speech, "Esc goes back to where the focus was", lambda: send("Escape"),
         expect=[r"^Статический коэффициент передачи тока"])
    step(speech, "Ctrl+F", lambda: send("ctrl+f"), expect=[r"Обозначение транзистора"], forbid=[no_frame])
    echoed(speech, "typing 'kt31'", "kt31")
    step(speech, "Enter on the start of several names", lambda: send("Return"),
         expect=[r"Подходит несколько обозначений: выберите одно из списка"])
    step(speech, "Tab reads the first row", lambda: send("Tab"),
         expect=[r"^КТ31\S*, есть в базе"])
    step(speech, "Down reads the next row", lambda: send("Down"),
         expect=[r"^КТ31\S*, есть в базе"])
    step(speech, "Enter takes the row", lambda: send("Return"),
         expect=[r"^Тип, [^,]+, КТ31\S* нажимаемая кнопка", r"^КТ31\S*, есть в базе"],
         forbid=[no_frame, r"точки"])
    # A four-dot name hides the dot that had the focus; the focus goes to the new type dot.
    step(speech, "Ctrl+F, 'kt3107b', Enter", lambda: (send("ctrl+f"), type_text("kt3107b"), send("Return")),
         expect=[r"^Тип, [^,]+, КТ3107 нажимаемая кнопка", r"^КТ3107Б, есть в базе"],
         forbid=[no_frame, r"точки"])

    print("%d checks failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
