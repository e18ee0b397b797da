"""The memory game's mascots and dinosaurs, each on a grid of 100 by 100."""

from .. import draw
from ..palette import BROWN, CREAM, GOLD_METAL, INK, TONES, WHITE, alpha, mix
from ..registry import kind
from . import cards

# What lies behind the body in a lighter colour, the body, the markings and the place of the eye.
DINOSAURS = {
    "tyrannosaur": (
        "M38 14 L36 6 45 10 Z M48 17 L56 14 53 23 Z M55 31 L63 30 59 39 Z M63 44 L72 43 69 52 Z",
        "M6 22 C6 10 24 8 36 10 C52 12 52 30 60 42 C70 56 84 60 98 48 C96 66 82 76 68 76 L66 86 68 93 50 93"
        " 54 86 52 78 46 78 44 87 45 93 28 93 34 86 35 72 C30 66 29 60 29 55 L20 58 18 52 29 47 30 40"
        " C20 42 11 40 9 35 L24 30 7 29 Z",
        "O52 46 3 O60 56 3.5 O49 58 2.5 O72 64 2.5 O12 19 1.2", (30, 20)),
    "sauropod": (
        "",
        "M5 15 C5 5 30 2 30 18 C30 34 32 48 44 50 C60 42 76 48 82 62 C86 68 92 68 98 62 C96 76 86 80 77 77"
        " L77 93 65 93 64 81 46 81 45 93 33 93 32 76 C18 66 17 40 18 23 C12 24 5 22 5 15 Z",
        "O50 58 4 O62 56 3 O70 64 3.5 O58 67 2.5 O25 42 2", (19, 13)),
    "stegosaur": (
        "M20 58 L17 38 33 46 Z M30 48 L33 22 48 40 Z M46 40 L58 18 66 42 Z M64 42 L80 28 78 54 Z"
        " M86 60 L85 44 92 56 Z",
        "M2 69 C2 60 12 59 19 58 C32 32 68 30 80 56 C84 62 92 60 98 50 C98 68 86 74 74 74 L74 88 62 88 61 77"
        " 42 77 41 88 29 88 28 74 C18 77 2 79 2 69 Z",
        "O42 54 3.5 O55 50 4 O66 58 3 O52 63 2.5", (13, 66)),
    "triceratops": (
        "M22 42 C20 14 56 14 54 44 C53 58 46 66 36 66 Z M18 46 L6 24 26 41 Z M5 56 L1 42 12 51 Z",
        "M2 64 C6 48 20 38 32 40 C42 42 45 48 50 44 C68 36 82 46 86 60 C90 66 94 66 99 64 C96 74 88 75 82 74"
        " L82 88 70 88 69 77 53 77 52 88 40 88 38 70 C28 74 10 74 2 64 Z",
        "O62 52 3.5 O73 56 3 O63 64 2.5 O36 28 2 O45 33 2", (23, 53)),
    "pterosaur": (
        "M46 52 L24 34 C14 42 4 58 1 74 C14 62 28 64 46 74 Z M56 52 L76 30 C88 40 96 56 99 72"
        " C86 62 72 64 56 74 Z",
        "M14 26 L42 17 C48 12 54 14 56 14 L74 6 60 26 C56 34 58 42 60 54 C62 68 58 74 56 78 L61 92 51 82 42 92"
        " 46 78 C40 68 42 52 46 42 L45 32 Z",
        "O51 58 2.5 O52 67 2", (49, 23)),
    "plesiosaur": (
        "M36 74 L22 94 C36 94 46 86 50 76 Z M64 76 L76 94 C84 88 80 78 76 72 Z",
        "M4 27 C4 8 42 4 42 28 C42 42 32 50 42 56 C58 46 76 52 84 64 L98 60 C92 76 74 82 54 82 C28 82 18 66"
        " 23 48 C26 38 32 32 27 29 C20 35 4 36 4 27 Z",
        "O52 62 3 O63 61 3.5 O72 67 2.5", (20, 20)),
}
_WAVES = "M3 70 C10 80 20 80 26 70 C32 80 44 80 50 70 C56 80 68 80 74 70 C80 80 90 80 97 70 C99 116 1 116 3 70 Z"


def _part(c, commands, source, edge):
    draw.outline(c, commands)
    draw.stroke(c, edge, 2.6, keep=True)
    draw.fill(c, source)


def _eye(c, x, y, radius):
    draw.disc(c, x, y, radius, WHITE)
    draw.disc(c, x - radius * 0.15, y, radius * 0.62, INK)
    draw.disc(c, x - radius * 0.35, y - radius * 0.25, radius * 0.2, WHITE)


def _dinosaur(c, species, shades):
    behind, body, markings, eye = DINOSAURS[species]
    _part(c, behind, mix(shades.light, CREAM, 0.45), shades.dark)
    _part(c, body, draw.vertical(10, 95, shades.light, shades.base), shades.dark)
    draw.shape(c, markings, alpha(shades.dark, 0.45))
    _eye(c, *eye, 3.8)
    if species == "plesiosaur":
        # The water tells it from the sauropod on the smallest cards.
        _part(c, _WAVES, alpha(TONES["teal"].light, 0.9), TONES["teal"].base)


def _king(c):
    draw.circle(c, 50, 53, 44)
    draw.stroke(c, draw.vertical(0, 100, *GOLD_METAL), 5, keep=True)
    draw.fill(c, draw.radial(50, 45, 55, *TONES["blue"][:3]), keep=True)
    c.clip()
    with draw.at(c, 17.6, 13, 1.35):
        cards.bust(c, "K", TONES["red"])


def _lion(c):
    fur, mane = TONES["gold"], TONES["orange"]
    coat = draw.vertical(20, 98, fur.light, fur.base)
    _part(c, "M68 90 C88 92 92 78 88 68 L91 67 C97 82 90 96 68 94 Z O89 65 4.5", mane.base, mane.dark)
    _part(c, "M34 60 C26 76 24 88 28 96 L72 96 C76 88 74 76 66 60 Z", coat, mane.dark)
    _part(c, "R34 87 14 10 5 R52 87 14 10 5", fur.light, mane.dark)
    tufts = " ".join("O{:.1f} {:.1f} 10".format(*draw.polar(50, 39, 26, tuft / 12)) for tuft in range(12))
    _part(c, tufts, draw.radial(50, 39, 38, mane.light, mane.light, mane.base), mane.dark)
    _part(c, "O33 22 6 O67 22 6 O50 40 22", coat, mane.dark)
    draw.shape(c, "O44.5 49 7 O55.5 49 7 O50 55 4.5", CREAM)
    draw.shape(c, "M45 42 L55 42 50 48 Z", BROWN)
    draw.outline(c, "M50 47 C50 54 44 54 42 51 M50 47 C50 54 56 54 58 51")
    draw.stroke(c, BROWN, 1.1)
    for x in (41, 59):
        _eye(c, x, 35, 4)


def _bird(c):
    blue, gold = TONES["blue"], TONES["gold"]
    _part(c, "M66 58 L97 52 88 62 98 68 86 72 91 82 62 72 Z M30 24 L30 10 36 18 42 10 42 26 Z", blue.base, blue.dark)
    _part(c, "M17 34 L2 42 18 47 Z", gold.base, gold.dark)
    _part(c, "M15 42 C14 16 50 14 54 40 C60 48 72 52 74 62 C70 86 14 92 15 42 Z",
          draw.vertical(20, 80, blue.light, blue.base), blue.dark)
    draw.shape(c, "M16 52 C32 48 46 62 50 78 C32 80 19 70 16 52 Z", TONES["orange"].light)
    _part(c, "M42 56 C44 36 62 18 86 12 C86 22 82 26 78 29 L83 32 C80 38 76 40 71 42 L75 46 C66 60 50 66 42 56 Z",
          draw.vertical(12, 62, WHITE, blue.light), blue.dark)
    _eye(c, 28, 36, 5)


_MASCOTS = {"king": _king, "lion": _lion, "bird": _bird}


def put_figure(c, figure, x, y, size, tone="green"):
    """A mascot, or a dinosaur in the tone, centred on (x, y)."""
    with draw.at(c, x - size / 2, y - size / 2, size / 100):
        _MASCOTS[figure](c) if figure in _MASCOTS else _dinosaur(c, figure, TONES[tone])


@kind
def memory_mascot(c, w, h, figure="king"):
    """It fills the top of the picture; the client lays the level buttons over the bottom."""
    put_figure(c, figure, w / 2, w / 2, w - 4)
