"""Chips, coins and dice."""

import math

from .. import draw, icons, text
from ..palette import BLACK, GOLD_DARK, GOLD_LIGHT, PAPER, PAPER_SHADE, SUIT_BLACK, SUIT_RED, TONES, alpha
from ..registry import kind
from .panels import plate

PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 4: [(-1, -1), (1, 1), (-1, 1), (1, -1)]}
PIPS |= {3: PIPS[2] + PIPS[1], 5: PIPS[4] + PIPS[1], 6: PIPS[4] + [(-1, 0), (1, 0)]}


def put_chip(c, x, y, radius, tone, caption="", turn=0):
    shades = TONES[tone]
    mark = TONES["blue"].base if tone == "silver" else PAPER
    draw.disc(c, x, y + radius * 0.12, radius, shades.dark)
    draw.disc(c, x, y, radius, draw.vertical(y - radius, y + radius, shades.light, shades.base, shades.base))
    for notch in range(6):
        angle = (turn + notch / 6) * math.tau
        c.new_sub_path()
        c.arc(x, y, radius * 0.98, angle - 0.2, angle + 0.2)
        c.arc_negative(x, y, radius * 0.74, angle + 0.2, angle - 0.2)
    draw.fill(c, mark)
    draw.circle(c, x, y, radius * 0.64)
    draw.fill(c, PAPER, keep=True)
    draw.stroke(c, alpha(shades.dark, 0.6), radius * 0.05)
    if caption:
        text.write(c, caption, x, y, radius * 0.9, SUIT_BLACK, text.NARROW, fit=radius * 1.14)
    else:
        icons.put(c, "crown", x, y - radius * 0.03, radius * 0.75, shades.base)


def put_coin(c, x, y, radius):
    gold = TONES["gold"]
    draw.disc(c, x, y + radius * 0.1, radius, gold.dark)
    draw.disc(c, x, y, radius, draw.vertical(y - radius, y + radius, gold.light, gold.base))
    draw.circle(c, x, y, radius * 0.76)
    draw.stroke(c, alpha(GOLD_DARK, 0.7), radius * 0.08)
    icons.put(c, "crown", x, y + radius * 0.04, radius, GOLD_LIGHT)
    icons.put(c, "crown", x, y - radius * 0.04, radius, GOLD_DARK)


def put_coins(c, x, y, radius):
    """A small heap."""
    for dx, dy in ((0, -0.9), (-0.75, -0.2), (0.75, -0.2), (-1.35, 0.6), (1.35, 0.6), (0, 0.65)):
        put_coin(c, x + dx * radius, y + dy * radius, radius)


def put_die(c, x, y, side, pips, degrees):
    with draw.at(c, x, y, side / 40, degrees):
        draw.shadow(c, -20, -17, 40, 40, 9, 3)
        draw.box(c, -20, -20, 40, 40, 9)
        draw.fill(c, draw.vertical(-20, 20, PAPER, PAPER, PAPER_SHADE), keep=True)
        draw.stroke(c, alpha(BLACK, 0.25))
        for column, row in PIPS[pips]:
            draw.disc(c, column * 10, row * 10, 7 if pips == 1 else 4, SUIT_RED if pips in (1, 4) else SUIT_BLACK)


def put_dice(c, x, y, side):
    for dx, dy, pips, degrees in ((0, -0.45, 4, 8), (-0.56, 0.4, 6, -16), (0.56, 0.42, 1, 18)):
        put_die(c, x + dx * side, y + dy * side, side, pips, degrees)


@kind
def chip(c, w, h, tone="red", caption=""):
    put_chip(c, w / 2, w / 2, w / 2 - 0.3, tone, caption)


@kind
def bet_plate(c, w, h):
    """The ground of a bet, with a chip to the left of its figure."""
    plate(c, w, h, opacity=0.65)
    put_chip(c, h / 2 - 1, h / 2 - 0.5, h / 3, "red")


@kind
def coin(c, w, h):
    put_coin(c, w / 2, h / 2 - 1, w / 2 - 2)
