"""The memory game's landscapes and its title."""

import math
import random

from .. import draw, text
from ..palette import CLEAR, CREAM, GOLD_LIGHT, INK, TONES, WHITE, alpha, mix, rgb
from ..registry import kind
from .memory_pieces import memory_back, memory_face


def _hill(c, w, h, top, wave, phase, colour):
    ridge = ((x, top + wave * math.sin(x / 130 + phase)) for x in range(0, w + 1, 8))
    draw.polygon(c, (0, h), *ridge, (w, h))
    draw.fill(c, draw.vertical(top - wave, h, colour, mix(colour, INK, 0.45)))


def _cloud(c, x, y, scale, colour):
    with draw.at(c, x, y, scale):
        draw.shape(c, "R-50 0 100 20 10 O-22 2 14 O2 -4 19 O26 3 12", colour)


def _castle(c, colour):
    for x, width, top in ((70, 40, 200), (128, 56, 150), (202, 40, 200)):
        draw.box(c, x, top, width, 200)
        draw.polygon(c, (x - 7, top), (x + width / 2, top - 52), (x + width + 7, top))
    draw.box(c, 90, 245, 130, 150)
    draw.fill(c, colour)
    draw.shape(c, "R85 215 10 20 5 R150 170 12 24 6 R217 215 10 20 5 R141 275 30 80 15", alpha(GOLD_LIGHT, 0.8))


def _acacias(c, colour):
    for x, y, scale in ((150, 345, 1.5), (390, 335, 0.7)):
        with draw.at(c, x, y, scale):
            draw.shape(c, "M-6 0 L-3 -45 -32 -78 -26 -78 1 -54 24 -80 30 -80 5 -44 7 0 Z", colour)
            draw.shape(c, "R-70 -90 140 16 8 R-46 -102 96 18 9", colour)


def _volcano(c, colour):
    draw.glow(c, 190, 180, 90, alpha(TONES["orange"].light, 0.6))
    draw.shape(c, "M10 370 C90 310 130 250 160 180 L220 180 C250 250 290 310 380 370 Z", colour)
    draw.shape(c, "M160 180 L220 180 234 212 214 202 204 236 188 204 168 222 166 204 148 208 Z", TONES["orange"].base)
    _cloud(c, 210, 135, 0.9, alpha(CREAM, 0.25))


def _peaks(c, colour):
    for x, y, scale in ((300, 235, 0.8), (130, 175, 1.1)):
        with draw.at(c, x, y, scale):
            draw.shape(c, "M0 0 L170 220 -170 220 Z", colour)
            draw.shape(c, "M0 0 L42 54 18 44 2 62 -16 44 -42 54 Z", alpha(WHITE, 0.85))
    _cloud(c, 420, 140, 1, alpha(WHITE, 0.3))


# The colours of the sky from the top down, the colour of the ground, and the landmark.
_LANDS = {
    "kingdom": ("231a54 5b3a9c e58fa6", "3b4a8c", _castle),
    "savanna": ("5a2030 c8562a ffcf70", "8a6a24", _acacias),
    "jungle": ("0b2f3a 1c6f66 bfe08c", "1f6b3c", _volcano),
    "mountains": ("12306e 3b82cf c4e9ff", "2d7d78", _peaks),
    "meadow": ("16397e 3f8fe0 c9efff", "3f9e52", None),
}


@kind
def memory_land(c, w, h, land="meadow"):
    """Dark along the top, where the client writes in yellow."""
    sky, ground, landmark = _LANDS[land]
    ground = rgb(ground)
    draw.paint(c, draw.vertical(0, h * 0.75, *map(rgb, sky.split())))
    dice = random.Random(land)
    for _ in range(26):
        draw.sparkle(c, dice.uniform(0, w), dice.uniform(0, h * 0.4), dice.uniform(1.5, 4), alpha(WHITE, 0.35))
    draw.glow(c, w * 0.62, h * 0.62, 230, alpha(CREAM, 0.45))
    if landmark:
        landmark(c, mix(ground, INK, 0.45))
    _hill(c, w, h, h * 0.68, 12, 1, mix(ground, CREAM, 0.15))
    _hill(c, w, h, h * 0.8, 16, 3.6, ground)
    draw.paint(c, draw.vertical(0, 110, alpha(INK, 0.4), CLEAR))


@kind
def memory_home(c, w, h):
    memory_land(c, w, h)
    draw.rays(c, w / 2, 185, 330, alpha(WHITE, 0.3), 18)
    text.write(c, "FIND THE PAIRS", w / 2, 84, 22, WHITE, text.HEAVY, shadow=2, spacing=0.15)
    for side in (-1, 1):
        with draw.at(c, w / 2 + side * 32, 182, 0.95, side * 12):
            c.translate(-44, -58)
            memory_back(c, 89, 116, "purple", "👑") if side < 0 else memory_face(c, 89, 116, "orange", figure="lion")


@kind
def memory_title(c, w, h, lead="", caption=""):
    text.gilded(c, lead, w / 2, h * 0.24, h * 0.26, (WHITE, CREAM), TONES["blue"].dark)
    text.gilded(c, caption, w / 2, h * 0.62, h * 0.5, fit=w - 14)


@kind
def memory_clouds(c, w, h):
    for share, scale in ((0.13, 1), (0.55, 0.6), (0.88, 0.85)):
        _cloud(c, w * share, h * 0.55, scale, alpha(WHITE, 0.8))
