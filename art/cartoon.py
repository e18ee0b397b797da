"""The bright, outlined style of the animals' garden."""

import math

from . import draw, text
from .palette import WHITE, mix, rgb

LINE = rgb("3b2416")
SUN = rgb("ffd43b")
CHERRY = rgb("ee4b4b")
WATER = rgb("5cc4f7")
LEAF = rgb("5cb847")
WOOD = rgb("d9964e")
IVORY = rgb("fff6e2")
BLUSH = rgb("ff9aa8")
IRON = rgb("3d4254")


def ink(c, source, width=3):
    """Fills the current path inside one outline, however its parts overlap."""
    draw.stroke(c, LINE, 2 * width, keep=True)
    draw.fill(c, source)


def blob(c, commands, source, width=3):
    draw.outline(c, commands)
    ink(c, source, width)


def line(c, commands, source=LINE, width=3):
    draw.outline(c, commands)
    draw.stroke(c, source, width)


def limb(c, commands, source, width):
    line(c, commands, LINE, width + 6)
    line(c, commands, source, width)


def oval(c, x, y, across, down):
    with draw.at(c, x, y):
        c.scale(across, down)
        c.new_sub_path()
        c.arc(0, 0, 1, 0, math.tau)


def spot(c, x, y, across, down, source):
    oval(c, x, y, across, down)
    draw.fill(c, source)


def lit(colour, top, bottom):
    """A colour in light from above."""
    return draw.vertical(top, bottom, mix(colour, WHITE, 0.3), colour, mix(colour, LINE, 0.14))


def shout(c, words, x, y, size, colour=WHITE, **options):
    text.write(c, words, x, y, size, lit(colour, y - size / 2, y + size / 2), text.HEAVY,
               edge=(LINE, 2 + size * 0.14), shadow=size * 0.06, **options)


def _yarn(c):
    blob(c, "O0 0 20", lit(rgb("f0609f"), -20, 20), 2.5)
    line(c, "M-17 -9 C-6 -10 8 0 13 14 M-19 0 C-9 0 1 7 5 19 M-10 -17 C2 -15 14 -6 19 6"
            " M-14 13 L-9 5 M-6 18 L-2 10 M5 -18 L3 -13 M14 -13 L11 -8", rgb("a52761"), 2)


def _bone(c):
    with draw.at(c, degrees=-35):
        blob(c, "R-17 -5.5 34 11 2 O-17 -6 7 O-17 6 7 O17 -6 7 O17 6 7", lit(IVORY, -12, 12), 2.5)


def _bomb(c):
    limb(c, "M10 -12 L13 -16", IRON, 7)
    blob(c, "O-2 4 18", lit(IRON, -14, 22), 2)
    line(c, "M-14 1 C-13 -4 -10 -7 -6 -8", WHITE, 3)
    draw.star(c, 17, -19, 8, 6, 0.5)
    ink(c, SUN, 0.8)


def _bolt(c):
    blob(c, "M7 -24 L-16 4 -2 4 -7 24 16 -6 2 -6 Z", lit(SUN, -24, 24), 2.5)


def _heart(c):
    blob(c, "M0 20 C-34 -2 -16 -30 0 -10 C16 -30 34 -2 0 20 Z", lit(CHERRY, -20, 20), 2.5)
    line(c, "M0 -2 L0 10 M-6 4 L6 4", WHITE, 4)


def _twice(c):
    shout(c, "\N{MULTIPLICATION SIGN}2", 0, 0, 42)


def _swap(c):
    for degrees in (0, 180):
        with draw.at(c, degrees=degrees):
            blob(c, "M-18 -15 L6 -15 6 -22 21 -11 6 0 6 -7 -18 -7 Z", WHITE, 2)


def _back(c):
    blob(c, "M-21 0 L0 -19 0 -8 19 -8 19 8 0 8 0 19 Z", WHITE, 2.5)


def _play(c):
    blob(c, "M-12 -19 L20 0 -12 19 Z", WHITE, 2.5)


def _speaker(c):
    blob(c, "M-21 -7 L-12 -7 0 -18 0 18 -12 7 -21 7 Z", WHITE, 2.5)


def _loud(c):
    _speaker(c)
    limb(c, "M8 -7 C11 -3 11 3 8 7 M16 -15 C23 -6 23 6 16 15", WHITE, 3)


def _mute(c):
    _speaker(c)
    limb(c, "M9 -7 L21 7 M21 -7 L9 7", WHITE, 3.5)


_PROPS = {draw_prop.__name__[1:]: draw_prop
          for draw_prop in (_yarn, _bone, _bomb, _bolt, _heart, _twice, _swap, _back, _play, _loud, _mute)}


def put_prop(c, name, x, y, size):
    """Draws a small thing or sign centred on (x, y)."""
    with draw.at(c, x, y, size / 56):
        _PROPS[name](c)
