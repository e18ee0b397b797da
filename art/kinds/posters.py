"""Framed illustrations: game tiles, offers, the announcement and the registration puzzle."""

import random

import cairo

from .. import draw, icons, text
from ..palette import BLACK, CREAM, GOLD, GOLD_LIGHT, INK, PAPER, PAPER_SHADE, SUIT_RED, TONES, WHITE, alpha
from ..registry import kind
from . import badges, cards, chips, scenery


def _poster(c, x, y, w, h, tone, footer, illustrate):
    """Calls `illustrate` with the middle of the space above a dark footer."""
    shades, middle = TONES[tone], y + (h - footer) / 2
    draw.shadow(c, x, y + 2, w, h, 14, 3, 0.7)
    with draw.at(c):
        draw.box(c, x, y, w, h, 14, inset=0.5)
        c.clip()
        draw.paint(c, draw.radial(x + w / 2, middle, max(w, h) * 0.8, shades.light, shades.base, shades.dark))
        draw.rays(c, x + w / 2, middle, max(w, h) * 0.8, alpha(WHITE, 0.25))
        illustrate(x + w / 2, middle)
        if footer:
            c.rectangle(x, y + h - footer, w, footer)
            draw.fill(c, draw.vertical(y + h - footer, y + h, shades.dark, INK))
            draw.rule(c, x - 10, x + w + 10, y + h - footer, GOLD)
    draw.gold_rim(c, x, y, w, h, 14)


def _bowl(c, x, y):
    draw.disc(c, x, y + 3, 42, alpha(BLACK, 0.3))
    draw.disc(c, x, y, 42, draw.vertical(y - 42, y + 42, PAPER, PAPER_SHADE))
    draw.circle(c, x, y, 36)
    draw.stroke(c, TONES["blue"].base, 2)
    for dx, dy, colour in ((-14, -11, SUIT_RED), (12, -15, WHITE), (-11, 15, WHITE), (15, 11, SUIT_RED)):
        draw.circle(c, x + dx, y + dy, 10.5)
        draw.fill(c, colour, keep=True)
        draw.stroke(c, alpha(BLACK, 0.4), 1.3)


@kind
def tile(c, w, h, caption="", tone="green", show="", stakes=0, closed=0):
    """A game in the hall. `show` is "dice", "bowl" or card faces; `stakes` adds chips."""
    top, footer = 26, 32  # The hall's list cuts off the top of its upper row.

    def illustrate(x, y):
        if show == "dice":
            chips.put_dice(c, x, y, 40)
        elif show == "bowl":
            _bowl(c, x, y)
        else:
            faces = show.split()
            cards.fan(c, faces, x, y + 1, 56, min(22, 50 / len(faces)), 1.35)
        if stakes:
            for dx, dy, colour in ((-48, 38, "black"), (50, 30, "blue"), (36, 42, "red")):
                chips.put_chip(c, x + dx, y + dy, 14, colour)

    _poster(c, 4, top, w - 8, h - top - 6, tone, footer, illustrate)
    text.gilded(c, caption, w / 2, h - 7 - footer / 2, 20, edge=INK, fit=w - 24)
    if closed:
        with draw.at(c):
            draw.box(c, 4, top, w - 8, h - top - 6, 14)
            c.set_operator(cairo.OPERATOR_HSL_SATURATION)
            draw.fill(c, alpha(BLACK, 0.85), keep=True)
            c.set_operator(cairo.OPERATOR_OVER)
            draw.fill(c, alpha(INK, 0.45))
        with draw.at(c, w / 2 - 46, top + 40):
            badges.tag(c, 92, 26, "Closed", "black", "lock")


@kind
def offer(c, w, h, tone="purple", footer=0, symbol="", icon="", caption=""):
    """Something to buy or claim: an emoji or a heap of coins. The client writes in a footer without a caption."""

    def illustrate(x, y):
        room = min(w, h - footer)
        if icon:
            icons.put(c, icon, x, y - room * 0.3, room * 0.36, WHITE, 1.8)
            y += room * 0.25
        if symbol:
            text.emoji(c, symbol, x, y, room * 0.7)
        else:
            chips.put_coins(c, x, y, room * 0.16)

    _poster(c, 4, 2, w - 8, h - 7, tone, footer, illustrate)
    text.write(c, caption, w / 2, h - 6 - footer / 2, 15, CREAM, fit=w - 20)


@kind
def announcement(c, w, h, title="", caption=""):
    def illustrate(x, y):
        scenery.put_logo(c, x, 72, 220)
        cards.fan(c, ("As", "Ah", "Ac", "Ad"), x, y + 72, 96)
        for side in (-1, 1):
            chips.put_coins(c, x + side * 180, y + 92, 26)

    _poster(c, 4, 2, w - 8, h - 8, "purple", 84, illustrate)
    text.gilded(c, title, w / 2, h - 63, 32, fit=w - 60)
    text.write(c, caption, w / 2, h - 29, 17, CREAM, text.MEDIUM, fit=w - 60)


@kind
def puzzle(c, w, h):
    """Busy and many-coloured all over, so that no two pieces look alike."""
    dice, side = random.Random(11), 31
    draw.box(c, 0, 0, w, h, 8)
    c.clip()
    hues = (TONES[tone].base for tone in ("teal", "blue", "purple", "pink", "orange"))
    draw.paint(c, draw.horizontal(0, w, *hues))
    draw.paint(c, draw.vertical(0, h, alpha(WHITE, 0.45), alpha(WHITE, 0), alpha(INK, 0.35)))
    for y in range(side // 2, h + side, side):
        for x in range(side // 2, w + side, side):
            icon, colour = dice.choice((*icons.SUITS, "crown", "star")), dice.choice((PAPER, GOLD_LIGHT, INK))
            with draw.at(c, x, y, 1, dice.uniform(-30, 30)):
                icons.put(c, icon, 0, 0, dice.uniform(14, 26), colour)
    draw.gold_rim(c, 0, 0, w, h, 8)


@kind
def puzzle_piece(c, w, h):
    """Both the hole and, through its opaque part, the mask that cuts the pieces."""
    with draw.at(c, scale=w / 44):
        draw.outline(c, "M2 11 L13 11 C7 -1 28 -1 22 11 L33 11 33 22 C45 16 45 37 33 31"
                        " L33 42 2 42 2 31 C13 36 13 17 2 22 Z")
        draw.fill(c, INK, keep=True)
        draw.stroke(c, WHITE, 2)
