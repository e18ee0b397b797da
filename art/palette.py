"""Every colour of the game: midnight blue and gold, with jewel tones for accents.

The client writes in gold, cream and light grey, so whatever lies under its text is dark.
Colours are (red, green, blue, alpha) from 0 to 1.
"""

from typing import NamedTuple


def rgb(code):
    return (*(int(code[i:i + 2], 16) / 255 for i in (0, 2, 4)), 1)


def alpha(colour, opacity):
    return (*colour[:3], opacity)


def mix(first, second, share):
    return tuple(a + (b - a) * share for a, b in zip(first, second))


BLACK = rgb("000000")
WHITE = rgb("ffffff")
CLEAR = alpha(BLACK, 0)
INK = rgb("070c1a")
NIGHT = rgb("0d1730")
PANEL = rgb("152447")
STEEL = rgb("43598c")
MIST = rgb("a9b8da")
CREAM = rgb("fff4d6")
PAPER = rgb("fffdf7")
PAPER_SHADE = rgb("e9e4d6")
GOLD = rgb("f3c44f")
GOLD_LIGHT = rgb("ffeaa6")
GOLD_DARK = rgb("a9701a")
BROWN = rgb("43260a")
LEATHER = rgb("4a2a1c")
SKIN = rgb("f7cfa4")
SUIT_RED = rgb("d4202f")
SUIT_BLACK = rgb("171b29")
SHEET = rgb("39424e")

GOLD_METAL = (GOLD_LIGHT, GOLD, GOLD_DARK)
GOLD_LETTERS = (rgb("fffbe2"), rgb("ffd968"), rgb("e0982a"))


class Tone(NamedTuple):
    """A hue in three shades, and the colour that is readable on it."""

    light: tuple
    base: tuple
    dark: tuple
    ink: tuple = WHITE


def _tone(codes, ink=WHITE):
    return Tone(*map(rgb, codes.split()), ink)


TONES = {
    "gold": _tone("ffe591 f2b636 a3650f", BROWN),
    "green": _tone("45cf86 168a50 08432a"),
    "red": _tone("f4646a c02637 5c0e1e"),
    "blue": _tone("5aa2f5 2560c0 112a63"),
    "navy": _tone("3d568f 22376a 0e1936"),
    "teal": _tone("3ccbc8 11828c 073e4a"),
    "purple": _tone("ab7af0 6a38b8 2c1560"),
    "orange": _tone("ffab52 e06a1b 77300a"),
    "pink": _tone("fb86b9 c93878 5f1339"),
    "grey": _tone("8891a3 555e72 262b38"),
    "silver": _tone("ffffff c3ccdb 727d94", SUIT_BLACK),
    "bronze": _tone("f5bb8a c47a3e 6e3c17", BROWN),
    "black": _tone("545b6e 262b38 0b0d14"),
}

# The hues that series of pictures, such as the avatars, take in turn.
RAINBOW = [TONES[name] for name in ("blue", "orange", "green", "purple", "red", "teal", "pink")]
