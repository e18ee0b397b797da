"""AnimalWar's garden, and the signs, buttons and gauges that stand in it."""

import math
import random

from .. import draw, text
from ..cartoon import (CHERRY, IRON, IVORY, LEAF, LINE, SUN, WOOD, blob, ink, limb, line, lit, put_prop, shout,
                       spot)
from ..palette import BLACK, TONES, WHITE, alpha, mix, rgb
from ..registry import kind
from . import pets

HORIZON = 232


def _colour(tone):
    return mix(TONES[tone].light, TONES[tone].base, 0.35)


def _board(c, x, y, w, h, colour, radius=14):
    draw.box(c, x, y, w, h, radius, inset=3)
    ink(c, mix(colour, LINE, 0.35), 2.5)
    draw.box(c, x, y, w, h - min(5, h / 12), radius, inset=3)
    draw.fill(c, lit(colour, y, y + h))


def _flower(c, x, y, radius, colour):
    for petal in range(5):
        draw.disc(c, *draw.polar(x, y, radius, petal / 5), radius * 0.72, colour)
    draw.disc(c, x, y, radius * 0.6, SUN)


def _house(c, x, roof):
    with draw.at(c, x, HORIZON):
        draw.shape(c, "R-58 -82 116 82 0 R24 -132 16 40 2", rgb("fdf0d5"))
        draw.shape(c, "M-72 -78 L0 -132 72 -78 Z", roof)
        draw.shape(c, "R-40 -68 26 24 3 R14 -68 26 24 3 O0 -98 9", rgb("bfe6fa"))


@kind
def garden(c, w, h):
    """Pale and without outlines, so that whatever flies over it stands out."""
    dice = random.Random(4)
    draw.paint(c, draw.vertical(0, HORIZON, rgb("58b4f2"), rgb("d9f3ff")))
    for x, y, scale in ((90, 92, 0.9), (300, 122, 0.6), (520, 100, 0.75), (735, 76, 0.6)):
        with draw.at(c, x, y, scale):
            draw.shape(c, "R-62 -4 124 28 14 O-22 -6 22 O14 -14 28", alpha(WHITE, 0.85))
    spot(c, 250, HORIZON + 20, 300, 90, rgb("b2e0a8"))
    spot(c, 600, HORIZON + 20, 300, 76, rgb("a0d89c"))
    for x, scale in ((200, 1), (268, 0.7), (545, 0.8), (612, 1.05)):
        with draw.at(c, x, HORIZON, scale):
            draw.shape(c, "R-5 -56 10 56 2", rgb("b08a63"))
            draw.shape(c, "O0 -84 26 O-20 -62 20 O20 -62 20", rgb("7cc67a"))
    _house(c, 62, rgb("f29a72"))
    _house(c, w - 62, rgb("86a6dc"))
    draw.shape(c, f"R0 {HORIZON - 24} {w} 5 0", rgb("e6ecec"))
    for x in range(2, w, 20):
        draw.polygon(c, (x, HORIZON), (x, HORIZON - 30), (x + 7, HORIZON - 37), (x + 14, HORIZON - 30), (x + 14, HORIZON))
    draw.fill(c, WHITE)
    c.rectangle(0, HORIZON, w, h - HORIZON)
    draw.fill(c, draw.vertical(HORIZON, h, rgb("b4e487"), rgb("8ed167"), rgb("67b94d")))
    for index in range(90):
        x, y = dice.uniform(0, w), dice.uniform(HORIZON + 12, h)
        with draw.at(c, x, y, 0.5 + (y - HORIZON) / 400):
            if index % 4:
                line(c, "M-3 0 L-6 -6 M0 0 L0 -9 M3 0 L6 -6", alpha(rgb("3f9636"), 0.45), 1.8)
            else:
                _flower(c, 0, 0, 3.4, alpha(WHITE, 0.85))


@kind
def garden_wall(c, w, h):
    dice, brick = random.Random(1), rgb("d9694a")
    blob(c, f"R3 8 {w - 6} {h} 0", IVORY, 2)
    for row, y in enumerate(range(14, h, 14)):
        for left, right in ((3, w - 3),) if row % 2 else ((3, w / 2 - 1), (w / 2 + 1, w - 3)):
            c.rectangle(left, y, right - left, 12)
            draw.fill(c, mix(brick, WOOD, dice.uniform(0, 0.6)))
    blob(c, f"R2 2 {w - 4} 10 2", lit(rgb("c9ccd6"), 2, 12), 2)


@kind
def flower_pot(c, w, h, tone="red", flowers=3):
    with draw.at(c, w / 2, h):
        spot(c, 0, -12, 52, 10, alpha(BLACK, 0.2))
        for index in range(flowers):
            x = (index - (flowers - 1) / 2) * 90 / max(flowers, 2)
            y = -h + 34 + abs(x) * 0.7
            limb(c, f"M{x / 4} -80 C{x / 3} -100 {x} -110 {x} {y}", LEAF, 6)
            _flower(c, x, y, 18, LINE)
            _flower(c, x, y, 15, _colour(tone))
        clay = rgb("dd7a48")
        blob(c, "M-38 -70 L38 -70 28 -12 -28 -12 Z", lit(clay, -70, -12), 4)
        line(c, "M-27 -42 L-14 -34 0 -44 14 -34 27 -42", _colour(tone), 7)
        blob(c, "R-45 -84 90 20 5", lit(clay, -84, -60), 4)


@kind
def prop(c, w, h, name=""):
    """Without a name it is empty."""
    if name:
        put_prop(c, name, w / 2, h / 2, min(w, h))


@kind
def garden_button(c, w, h, caption="", sign="", tone="green", radius=14):
    _board(c, 0, 0, w, h, _colour(tone), radius)
    if sign:
        put_prop(c, sign, w / 2, h / 2 - 1, min(w, h) * 0.76)
    shout(c, caption, w / 2, h / 2 - 2, h * 0.46, fit=w - 30)


@kind
def garden_words(c, w, h, caption="", tone="", size=0):
    shout(c, caption, w / 2, h / 2, size or h * 0.66, _colour(tone) if tone else WHITE, fit=w - 20)


@kind
def garden_title(c, w, h):
    shout(c, "ANIMAL WAR", w / 2, h * 0.42, 74, SUN, fit=w - 130)
    shout(c, "The battle over the garden wall", w / 2, h * 0.82, 22)
    put_prop(c, "yarn", 32, h * 0.42, 60)
    put_prop(c, "bone", w - 32, h * 0.42, 60)


@kind
def choice_card(c, w, h, caption="", note="", tone="green", cast="", scale=0.6):
    """`cast` is a list of animal:series:frame. A second animal faces the first."""
    _board(c, 0, 0, w, h, _colour(tone), 22)
    draw.box(c, 13, 13, w - 26, h - 82, 13)
    ink(c, draw.vertical(13, h - 69, rgb("bfe8ff"), IVORY), 1.5)
    members = [member.split(":") for member in cast.split()]
    for index, (animal, series, frame) in enumerate(members):
        with draw.at(c, w / 2 + (index - (len(members) - 1) / 2) * 104, h - 79, scale):
            c.scale(-1 if index else 1, 1)
            pets.put_pet(c, animal, pets.pose_of(series, int(frame)))
    shout(c, caption, w / 2, h - 48, 29)
    text.write(c, note, w / 2, h - 21, 15, WHITE, fit=w - 36, edge=(mix(_colour(tone), LINE, 0.6), 3))


_GUIDE_STEPS = (
    "On your turn, press and hold your animal. Let go to throw.",
    "The longer you hold, the farther it flies. Clear the wall and mind the wind!",
    "Throw before the clock runs out. Empty your rival's bar to win.",
    "Click a head at the top to pause.",
)
_GUIDE_ITEMS = (("twice", "blue", "Double", "Throws twice"), ("bolt", "purple", "Power", "Double damage"),
                ("bomb", "orange", "Bomb", "Double damage"), ("heart", "green", "Heal", "Costs your turn"))


@kind
def garden_guide(c, w, h):
    """The client sets a head on either side of the VS."""
    _board(c, 56, 18, w - 112, h - 36, WOOD, 24)
    draw.box(c, 72, 104, w - 144, h - 144, 14)
    ink(c, IVORY, 1.5)
    shout(c, "VS", w / 2, 66, 24, SUN)
    shout(c, "How to play", 190, 64, 32)
    for index, step in enumerate(_GUIDE_STEPS):
        y = 134 + 38 * index
        blob(c, f"O104 {y} 12", SUN, 2)
        text.write(c, str(index + 1), 104, y, 17, LINE, text.HEAVY)
        text.write(c, step, 128, y, 18, LINE, text.MEDIUM, align=0, fit=w - 216)
    draw.rule(c, 90, w - 90, 276, WOOD)
    text.write(c, "Pick one item before you throw. Each works once a game.", w / 2, 300, 18, LINE)
    for index, (sign, tone, name, effect) in enumerate(_GUIDE_ITEMS):
        x = w / 2 + (index - 1.5) * 156
        with draw.at(c, x - 30, 324):
            garden_button(c, 60, 52, sign=sign, tone=tone)
        text.write(c, name, x, 393, 19, LINE, text.HEAVY)
        text.write(c, effect, x, 416, 16, LINE, text.MEDIUM)


@kind
def gauge_bar(c, w, h, tones="green", radius=2):
    """`tones` run from left to right."""
    colours = [_colour(tone) for tone in tones.split()]
    draw.box(c, 0, 0, w, h, radius)
    draw.fill(c, draw.horizontal(0, w, *colours * (2 if len(colours) == 1 else 1)), keep=True)
    draw.fill(c, draw.vertical(0, h, alpha(WHITE, 0.4), alpha(WHITE, 0), alpha(BLACK, 0.12)))


@kind
def blood_frame(c, w, h):
    for x in (2, w - 299):
        blob(c, f"R{x} {h - 20} 297 18 5", IVORY, 2)
        draw.shape(c, f"R{x + 2} {h - 17.5} 293 13.5 2", IRON)
    shout(c, "VS", w / 2, h - 18, 19, SUN)


@kind
def wind_frame(c, w, h):
    _board(c, 0, 0, w, h, IVORY, 11)
    text.write(c, "WIND", w / 2, h - 32.5, 15, LINE, text.HEAVY)
    draw.shape(c, f"R{w / 2 - 44} {h - 18} 88 12 3", IRON)
    line(c, f"M{w / 2} {h - 18} L{w / 2} {h - 7}", WHITE, 1)


@kind
def wind_arrow(c, w, h, degrees=0):
    with draw.at(c, w / 2, h / 2, degrees=degrees):
        blob(c, "M-10 -3 L1 -3 1 -7 10 0 1 7 1 3 -10 3 Z", CHERRY, 1.2)


@kind
def turn_arrow(c, w, h):
    shout(c, "TURN", w / 2, 12, 21, SUN)
    with draw.at(c, w / 2, h - 3):
        blob(c, "M-7 -25 L7 -25 7 -15 16 -15 0 0 -16 -15 -7 -15 Z", lit(CHERRY, -25, 0), 2)


@kind
def alarm_clock(c, w, h, turns=0.0):
    with draw.at(c, w / 2, h / 2 + 1, degrees=9 * math.sin(turns * 4 * math.tau)):
        blob(c, "O-7 -8 3.5 O7 -8 3.5 O0 0 10.5", CHERRY, 1.3)
        draw.disc(c, 0, 0, 8, WHITE)
        line(c, "M0 0 L{:.2f} {:.2f}".format(*draw.polar(0, 0, 6, turns)), width=2)


@kind
def power_meter(c, w, h, mirrored=0, filled=0):
    """The upper left quarter of a ring, which swells towards the top."""
    with draw.at(c, w / 2, h / 2):
        c.scale(-1 if mirrored else 1, 1)
        blob(c, "M-53 -2 C-53 -30 -30 -54 -2 -54 L-2 -32 C-26 -34 -43 -22 -46 -2 Z",
             draw.horizontal(-53, 0, LEAF, SUN, CHERRY) if filled else IVORY, 0 if filled else 2)


@kind
def speech_bubble(c, w, h, tail=40):
    """Its tail points down at x = `tail`."""
    root = min(max(tail, 30), w - 34)
    blob(c, f"R3 10 {w - 6} 52 18 M{root - 10} 58 L{root + 12} 58 {tail} {h - 14} Z", WHITE, 2.5)
