"""Popups, frames, list rows and the plates under the client's labels.

Positions in parameters count from the bottom left corner, as the client's do.
"""

from .. import draw, icons, text
from ..palette import (BLACK, CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INK, MIST, NIGHT, PANEL, PAPER, STEEL, TONES, WHITE,
                       alpha, mix)
from ..registry import kind

HEADER_HEIGHT = 52


def _box(numbers, height):
    x, y, w, h = map(int, numbers.split(","))
    return x, height - y - h, w, h


def _marks(c, h, labels, size=18, align=0.0, colour=MIST):
    """Writes "words@x,y;words@x,y"; an entry that begins with a colon names an icon."""
    for entry in filter(None, labels.split(";")):
        words, _, place = entry.rpartition("@")
        x, y = map(int, place.split(","))
        if words.startswith(":"):
            icons.put(c, words[1:], x, h - y, 24, GOLD)
        else:
            text.write(c, words, x, h - y, size, colour, text.MEDIUM, align=align)


def _wells(c, h, wells):
    for numbers in filter(None, wells.split(";")):
        draw.box(c, *_box(numbers, h), 10, inset=0.5)
        draw.fill(c, alpha(INK, 0.5), keep=True)
        draw.stroke(c, alpha(STEEL, 0.45))


def _window(c, x, y, w, h, source, radius=16):
    draw.box(c, x, y, w, h, radius)
    draw.fill(c, source)
    draw.gold_rim(c, x, y, w, h, radius)
    draw.box(c, x, y, w, h, radius, inset=5.5)
    draw.stroke(c, alpha(GOLD, 0.16))


def _suit_row(c, x, y, size):
    for index, suit in enumerate(("spade", "heart", "club", "diamond")):
        icons.put(c, suit, x + (index - 1.5) * size * 1.6, y, size, GOLD)


def _heading(c, x, y, title):
    text.gilded(c, title, x, y, 26, edge=INK)
    reach = text.width(title, 26, text.HEAVY) / 2 + 22
    for side in (-1, 1):
        start, end = x + side * reach, x + side * (reach + 80)
        icons.put(c, "diamond", start, y, 10, GOLD)
        c.rectangle(start + side * 10, y - 0.5, side * 70, 1)
        draw.fill(c, draw.horizontal(start, end, GOLD, alpha(GOLD, 0)))


@kind
def popup(c, w, h, title="", box="24,24,752,412", dim=0.6, header=1, wells="", labels=""):
    """A window over the dimmed screen, with sunken `wells` ("x,y,w,h;...") and fixed `labels`."""
    x, y, width, height = _box(box, h)
    draw.paint(c, alpha(BLACK, dim))
    if dim:
        draw.shadow(c, x, y + 4, width, height, 16, 14)
    _window(c, x, y, width, height, draw.vertical(y, y + height, mix(PANEL, STEEL, 0.12), PANEL, NIGHT))
    if header:
        with draw.at(c):
            draw.box(c, x, y, width, height, 16, inset=2)
            c.clip()
            c.rectangle(x, y, width, HEADER_HEIGHT)
            c.clip()
            draw.paint(c, alpha(INK, 0.55))
            draw.glow(c, x + width / 2, y + HEADER_HEIGHT, width / 2, alpha(TONES["blue"].base, 0.6), squash=0.2)
        draw.rule(c, x, x + width, y + HEADER_HEIGHT, alpha(GOLD, 0.7))
    if title:
        _heading(c, x + width / 2, y + HEADER_HEIGHT / 2 + 1, title)
    _wells(c, h, wells)
    _marks(c, h, labels)


@kind
def plain_panel(c, w, h):
    """Serves as a popup's frame, a button and a text field, each stretched around other pixels: only the
    one-pixel rim may differ from the inside, and the inside changes only from top to bottom. The two rows under
    the rim, which a field stretches over its whole inside, are flat; a gloss follows, which a button and a
    frame show at their tops, and the lower part darkens."""
    inside, gloss, dark = mix(PANEL, STEEL, 0.35), mix(STEEL, MIST, 0.3), mix(NIGHT, INK, 0.5)
    draw.paint(c, inside)
    for top, bottom, colours in ((3, 10, (gloss, inside)), (10, h, (inside, PANEL, dark))):
        c.rectangle(0, top, w, bottom - top)
        draw.fill(c, draw.vertical(top, bottom, *colours))
    draw.box(c, 0, 0, w, h, inset=0.5)
    draw.stroke(c, mix(GOLD, GOLD_DARK, 0.35))


@kind
def frame(c, w, h, radius=16, crest=0):
    """A window for stretching, hence one flat colour. The crest suits one that keeps its width."""
    _window(c, 0, 0, w, h, PANEL, radius)
    if crest:
        _suit_row(c, w / 2, 36, 19)
        draw.rule(c, 40, w - 40, 62, alpha(GOLD, 0.6))


@kind
def side_panel(c, w, h, title="", title_y=0, suits=1, labels=""):
    """The pane at the right edge of the login screen."""
    draw.paint(c, draw.vertical(0, h, alpha(PANEL, 0.93), alpha(NIGHT, 0.96)))
    c.rectangle(0, 0, 2, h)
    draw.fill(c, draw.vertical(0, h, GOLD_DARK, GOLD_LIGHT, GOLD_DARK))
    if suits:
        _suit_row(c, w / 2, h - title_y - 38, 14)
    text.gilded(c, title, w / 2, h - title_y, 30, edge=INK)
    draw.rule(c, 30, w - 30, h - title_y + 28, alpha(GOLD, 0.6))
    _marks(c, h, labels)


@kind
def list_frame(c, w, h, box="", columns=""):
    """A table of rows under a line of column titles."""
    x, y, width, height = _box(box, h)
    draw.shadow(c, x, y + 2, width, height, 12, 8)
    draw.box(c, x, y, width, height, 12)
    draw.fill(c, NIGHT)
    draw.gold_rim(c, x, y, width, height, 12, 1.5)
    draw.rule(c, x, x + width, y + 37, alpha(GOLD, 0.6))
    _marks(c, h, columns, 16, 0.5, GOLD_LIGHT)


@kind
def row(c, w, h, selected=0, gauge="", labels=""):
    """A list row. The client writes in dark green on the `gauge` ("x,y,w,h"), so that is pale."""
    shades = TONES["blue"]
    draw.box(c, 1, 1, w - 2, h - 3, 8, inset=0.5)
    top = mix(shades.base, shades.dark, 0.45) if selected else mix(PANEL, STEEL, 0.24)
    draw.fill(c, draw.vertical(0, h, top, shades.dark if selected else PANEL), keep=True)
    draw.stroke(c, GOLD if selected else alpha(STEEL, 0.5))
    if gauge:
        draw.box(c, *_box(gauge, h), h)
        draw.fill(c, mix(MIST, WHITE, 0.25))
    _marks(c, h, labels)


@kind
def plate(c, w, h, radius=100, opacity=0.8, rim=0.35, icon=""):
    """A dark, translucent ground for light text."""
    draw.box(c, 0, 0, w, h, radius, inset=0.5)
    draw.fill(c, alpha(INK, opacity), keep=True)
    draw.stroke(c, alpha(GOLD, rim))
    if icon:
        icons.put(c, icon, h * 0.65, h / 2, h * 0.62, GOLD)


@kind
def fading_plate(c, w, h):
    """Has no right edge, so that a long name may run past it."""
    draw.box(c, 0, 2, w + h, h - 4, h)
    draw.fill(c, draw.horizontal(0, w, alpha(INK, 0.6), alpha(INK, 0.5), alpha(INK, 0)))


@kind
def bubble(c, w, h, tail="", radius=8, top=0, foot=0):
    """A cream ground for dark text. The tail points left, right or down; `top` and `foot` stay empty."""
    length = 12 if tail in ("left", "right") else 8
    left, right = 1 + length * (tail == "left"), w - 1 - length * (tail == "right")
    top, bottom = 1 + top, h - 1 - foot - length * (tail == "down")
    tails = {"left": ((left, 11), (1, 17), (left, 23)), "right": ((right, 11), (w - 1, 17), (right, 23)),
             "down": ((w / 2 - 7, bottom), (w / 2, bottom + length), (w / 2 + 7, bottom))}
    draw.box(c, left, top, right - left, bottom - top, radius)
    if tail:
        draw.polygon(c, *tails[tail])
    draw.stroke(c, GOLD_DARK, 2, keep=True)
    draw.fill(c, draw.vertical(0, h, PAPER, CREAM, CREAM))


@kind
def divider(c, w, h):
    draw.rule(c, 0, w, h // 2, alpha(STEEL, 0.7))


@kind
def note(c, w, h, caption="", icon="", size=16, tone="gold"):
    """Words on their own, after an icon."""
    colour, left = TONES[tone].light, h if icon else 0
    if icon:
        icons.put(c, icon, h * 0.4, h / 2, h * 0.7, colour)
    text.write(c, caption, left if icon else w / 2, h / 2, size, colour, align=0 if icon else 0.5, fit=w - left - 2)
