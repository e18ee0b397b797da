"""Backgrounds, the logo and the card tables."""

import random

from .. import draw, icons, text
from ..palette import BLACK, GOLD, GOLD_LETTERS, GOLD_LIGHT, INK, LEATHER, NIGHT, TONES, WHITE, alpha, mix
from ..registry import kind

NAME = "KOVRANE"


def _wallpaper(c, w, h, shades):
    middle = mix(shades.base, shades.dark, 0.45)
    draw.paint(c, draw.radial(w / 2, h * 0.42, w * 0.66, middle, shades.dark, INK, squash=0.75))
    step = 40
    c.push_group()
    for line in range(h // step + 2):
        for column in range(line % 2, w // step + 2, 2):
            x, y = column * step, line * step
            icons.put(c, icons.SUITS[(column // 2 + line) % 4], x, y, 17, WHITE)
            draw.polygon(c, (x - step, y), (x, y - step), (x + step, y), (x, y + step))
            draw.stroke(c, alpha(WHITE, 0.4), 0.8)
    c.pop_group_to_source()
    c.mask(draw.radial(w / 2, h / 2, w * 0.62, alpha(WHITE, 0.06), alpha(WHITE, 0.05), alpha(WHITE, 0.015)))


def _lights(c, w, h):
    dice = random.Random(5)
    for _ in range(36):
        x, y, radius = dice.uniform(0, w), dice.uniform(0, h), dice.uniform(3, 15)
        colour = alpha(GOLD, dice.uniform(0.04, 0.14))
        draw.disc(c, x, y, radius, draw.radial(x, y, radius, colour, colour, colour, alpha(GOLD, 0)))


def _strip(c, w, top, height, edge):
    c.rectangle(0, top, w, height)
    draw.fill(c, draw.vertical(top, top + height, alpha(NIGHT, 0.88), alpha(INK, 0.92)))
    draw.rule(c, -w * 0.1, w * 1.1, edge, alpha(GOLD, 0.7))


def put_logo(c, x, y, width):
    with draw.at(c, x, y, width / 360):
        icons.put(c, "crown", 0, -52, 52, alpha(BLACK, 0.4))
        icons.put(c, "crown", 0, -55, 52, draw.vertical(-80, -34, *GOLD_LETTERS))
        for side, suits in ((-1, ("heart", "spade")), (1, ("club", "diamond"))):
            for index, suit in enumerate(suits):
                icons.put(c, suit, side * (48 + 26 * index), -46, 16, GOLD)
            c.rectangle(side * 76, 44.5, side * 90, 1.2)
            draw.fill(c, draw.horizontal(side * 76, side * 166, GOLD, alpha(GOLD, 0)))
        text.gilded(c, NAME, 0, 0, 68, fit=340, spacing=0.04)
        text.write(c, "CARD CLUB", 0, 45, 17, GOLD_LIGHT, spacing=0.25)


@kind
def logo(c, w, h):
    put_logo(c, w / 2, h * 0.58, w)


@kind
def backdrop(c, w, h, tone="blue", lights=0, top=0, bottom=0, stage=0):
    """`top` and `bottom` are the heights of tool bars; `stage` is the x of a spotlight with the logo."""
    _wallpaper(c, w, h, TONES[tone])
    if stage:
        draw.glow(c, stage, h * 0.64, 260, alpha(TONES[tone].light, 0.5))
        draw.rays(c, stage, h * 0.68, 340, alpha(GOLD_LIGHT, 0.24), 22)
        put_logo(c, stage, 118, 330)
    if lights:
        _lights(c, w, h)
    if top:
        _strip(c, w, 0, top, top)
    if bottom:
        _strip(c, w, h - bottom, bottom, h - bottom - 1)


@kind
def table(c, w, h, tone="green", caption=""):
    """Felt in a padded rail, with the game's name woven in."""
    shades, rail = TONES[tone], 22
    area = (14, 10, w - 28, h - 30)
    radius, middle = area[3] / 2, area[1] + area[3] / 2
    draw.shadow(c, 14, 17, *area[2:], radius, 13, 0.9)
    for step in range(12):
        draw.box(c, *area, radius, inset=step * rail / 12)
        shine = 1 - abs(step - 5) / 6
        draw.fill(c, draw.vertical(0, h, mix(mix(LEATHER, BLACK, 0.5), mix(LEATHER, GOLD, 0.2), shine),
                                   mix(mix(LEATHER, BLACK, 0.7), LEATHER, shine)))
    with draw.at(c):
        draw.box(c, *area, radius, inset=rail)
        c.clip()
        draw.paint(c, draw.radial(w / 2, middle - 10, w * 0.56, mix(shades.base, shades.light, 0.12),
                                  mix(shades.base, shades.dark, 0.25), shades.dark, squash=0.62))
        draw.paint(c, draw.grain())
        for blur in range(2, 26, 3):
            draw.box(c, *area, radius, inset=rail)
            draw.stroke(c, alpha(BLACK, 0.06), blur)
    draw.box(c, *area, radius, inset=rail)
    draw.stroke(c, draw.vertical(0, h, GOLD_LIGHT, GOLD, TONES["gold"].dark), 2.5)
    draw.box(c, *area, radius, inset=rail + 34)
    draw.stroke(c, alpha(GOLD_LIGHT, 0.2), 1.5)
    woven = alpha(shades.dark, 0.42)
    icons.put(c, "crown", w / 2, middle - 38, 40, woven)
    text.write(c, caption.upper(), w / 2, middle + 4, 38, woven, text.HEAVY, spacing=0.08, fit=w * 0.5)
    text.write(c, NAME, w / 2, middle + 36, 13, woven, spacing=0.5)
