"""The memory game's cards, buttons, stars and clock."""

from .. import draw, icons, text
from ..palette import (BLACK, BROWN, CREAM, GOLD, GOLD_LETTERS, GOLD_METAL, INK, MIST, PAPER, TONES, WHITE, Tone, alpha,
                       mix)
from ..registry import kind
from . import controls
from .memory_figures import put_figure

# Lines on the icons' grid of 24 by 24.
_SPEAKER = "M3 9 L7 9 12 5 12 19 7 15 3 15 Z"
_SIGNS = {
    **icons.LINES,
    "levels": "R5 5 4.5 4.5 0.5 R14.5 5 4.5 4.5 0.5 R5 14.5 4.5 4.5 0.5 R14.5 14.5 4.5 4.5 0.5",
    "mute": _SPEAKER + " M16.5 9.5 L21.5 14.5 M21.5 9.5 L16.5 14.5",
    "pause": "M8 5 L8 19 M16 5 L16 19",
    "play": "M8 4 L21 12 8 20 Z",
    "replay": "M19.5 15 C16 23 4 21 4 12 C4 4 14 1 19.5 8.5 M20 3 L20 9 14 9",
}


def _card(c, w, h, inside):
    draw.box(c, 0, 0, w, h, 10)
    draw.fill(c, alpha(INK, 0.6))
    draw.box(c, 0, 0, w, h - 1, 10, inset=1)
    draw.fill(c, PAPER)
    draw.box(c, 0, 0, w, h - 1, 11, inset=5)
    draw.fill(c, inside)


@kind
def memory_face(c, w, h, tone="blue", symbol="", figure=""):
    """Pale, unlike the backs, with an emoji or a figure as large as will fit."""
    light = TONES[tone].light
    _card(c, w, h, draw.radial(w / 2, h / 2, h * 0.62, WHITE, mix(light, WHITE, 0.7), mix(light, WHITE, 0.2)))
    if figure:
        put_figure(c, figure, w / 2, h / 2, w - 12, tone)
    else:
        text.emoji(c, symbol, w / 2, h / 2, w - 18)


@kind
def memory_back(c, w, h, tone="blue", symbol=""):
    """The emoji appears as a golden silhouette, so that no back is taken for a face."""
    shades = TONES[tone]
    _card(c, w, h, draw.radial(w / 2, h / 2, h * 0.7, shades.base, shades.dark))
    draw.box(c, 0, 0, w, h - 1, 14, inset=10)
    draw.stroke(c, alpha(GOLD, 0.7), 1.3)
    for y in (22, h - 23):
        draw.sparkle(c, w / 2, y, 6, GOLD)
    c.push_group()
    text.emoji(c, symbol, w / 2, h / 2, w * 0.48)
    silhouette = c.pop_group()
    draw.use(c, draw.vertical(h * 0.3, h * 0.8, *GOLD_METAL))
    c.mask(silhouette)


@kind
def memory_button(c, w, h, sign="play", tone="blue", lit=0, radius=0):
    shades = TONES[tone]
    if lit:
        shades = Tone(*(mix(colour, WHITE, 0.35) for colour in shades))
    side = 2 * radius or min(w, h) - 6
    controls.face(c, (w - side) / 2, (h - side) / 2 - 1, side, side, side / 2, shades)
    draw.gold_rim(c, (w - side) / 2, (h - side) / 2 - 1, side, side, side / 2, max(2, side / 28))
    size = side * 0.56
    with draw.at(c, (w - size) / 2, (h - size) / 2 - 1.5, size / 24):
        draw.outline(c, _SIGNS[sign])
        draw.stroke(c, WHITE, 2.4 if sign in ("sound", "mute") else 3.2, keep=sign == "play")
        draw.fill(c, WHITE)


def _star(c, x, y, radius, earned):
    draw.star(c, x, y, radius, waist=0.52)
    draw.stroke(c, BROWN if earned else alpha(MIST, 0.8), max(2.5, radius / 7), keep=True)
    draw.fill(c, draw.vertical(y - radius, y + radius, *GOLD_LETTERS) if earned else TONES["navy"].dark)


@kind
def memory_star(c, w, h, earned=0):
    _star(c, w / 2, h * 0.54, w / 2 - 5, earned)
    if earned:
        draw.sparkle(c, w * 0.64, h * 0.36, 11)


@kind
def memory_level(c, w, h, tone="blue", stars=0, locked=0):
    """The client writes the number 81 above the bottom edge."""
    controls.face(c, 8, 10, w - 16, h - 22, 20, TONES[tone])
    if locked:
        icons.put(c, "lock", w / 2, h - 42, 30, MIST)
        return
    draw.gold_rim(c, 8, 10, w - 16, h - 22, 20, 2.5)
    for index in range(3):
        _star(c, w / 2 + (index - 1) * 33, h - 39, 14, index < stars)


@kind
def memory_theme(c, w, h, figure="king", caption="", tone="blue", left=0):
    """`left` evens out the gaps between the four buttons."""
    width, top, height = 176, 8, h - 30
    controls.face(c, left, top, width, height, 22, TONES[tone])
    draw.gold_rim(c, left, top, width, height, 22, 3)
    draw.glow(c, left + width / 2, top + 74, 68, alpha(WHITE, 0.75))
    put_figure(c, figure, left + width / 2, top + 74, 124)
    text.gilded(c, caption, left + width / 2, top + height - 26, 26, fit=width - 24)


@kind
def memory_opener(c, w, h, caption=""):
    controls.face(c, 2, 6, w - 4, h - 12, 14, TONES["purple"])
    for side, x in ((-1, 26), (1, 44)):
        with draw.at(c, x, h / 2, 0.4, side * 12):
            c.translate(-44, -58)
            memory_face(c, 89, 116, "orange", figure="lion")
    text.write(c, caption, (w + 64) / 2, h / 2 - 1, 19, WHITE, text.HEAVY, fit=w - 82, shadow=1)


@kind
def memory_track(c, w, h):
    draw.box(c, 0, 0, w, h, h / 2, inset=0.5)
    draw.fill(c, alpha(BLACK, 0.55), keep=True)
    draw.stroke(c, alpha(CREAM, 0.5))


@kind
def memory_cry(c, w, h, caption=""):
    text.emoji(c, "😭", w / 2, h * 0.35, h * 0.64)
    text.gilded(c, caption, w / 2, h * 0.83, 40, (WHITE, CREAM), TONES["red"].dark, fit=w - 12)
