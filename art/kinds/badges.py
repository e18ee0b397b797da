"""Result banners, medals, marks, rings and the digit strip."""

from .. import draw, icons, text
from ..palette import (BLACK, BROWN, CREAM, GOLD, GOLD_LETTERS, GOLD_LIGHT, GOLD_METAL, INK, MIST, PAPER, RAINBOW,
                       TONES, WHITE, alpha, mix)
from ..registry import kind


@kind
def banner(c, w, h, caption="", tone="red", icon=""):
    """A ribbon, with an icon resting on it for the winners."""
    shades, band = TONES[tone], 28
    top = (h - band) / 2 + (6 if icon else -2)
    if icon:
        icons.put(c, icon, w / 2, top - 8.5, 29, BROWN)
        icons.put(c, icon, w / 2, top - 9, 26, draw.vertical(top - 22, top, *GOLD_LETTERS))
    for edge, inward in ((1, 1), (w - 1, -1)):
        draw.polygon(c, (edge, top + 7), (edge + 22 * inward, top + 7), (edge + 22 * inward, top + band + 5),
                     (edge, top + band + 5), (edge + 7 * inward, top + band / 2 + 6))
        draw.fill(c, mix(shades.base, shades.dark, 0.5), keep=True)
        draw.stroke(c, shades.dark)
    draw.shadow(c, 12, top + 1, w - 24, band, 4, 2)
    draw.box(c, 12, top, w - 24, band, 4)
    draw.fill(c, draw.vertical(top, top + band, shades.light, shades.base, shades.base))
    draw.gold_rim(c, 12, top, w - 24, band, 4, 1.4)
    letters = GOLD_LETTERS if icon else (WHITE, CREAM)
    text.gilded(c, caption, w / 2, top + band / 2, 19, letters, shades.dark, fit=w - 36)


@kind
def tag(c, w, h, caption="", tone="navy", icon=""):
    """A small gold-rimmed label."""
    shades = TONES[tone]
    draw.box(c, 0, 0, w, h, h / 2, inset=0.5)
    draw.fill(c, draw.vertical(0, h, shades.base, shades.dark))
    draw.gold_rim(c, 0, 0, w, h, h / 2, 1.2)
    left = h * 0.7 if icon else 0
    if icon:
        icons.put(c, icon, h * 0.65, h / 2, h * 0.58, GOLD_LIGHT, 3.2)
    text.write(c, caption, (w + left) / 2, h / 2, h * 0.62, CREAM, fit=w - left - h * 0.6)


@kind
def level(c, w, h, number=0, caption=""):
    """The badge of a payment level. Level 0 shows only its caption, or nothing."""
    if number:
        tag(c, w, h, f"VIP {number}", ("teal", "blue", "purple", "red")[min(3, (number - 1) // 3)], "star" * (w > 60))
    elif caption:
        tag(c, w, h, caption)


@kind
def medal(c, w, h, caption="", tone="gold"):
    shades, radius = TONES[tone], w * 0.36
    y = h - radius - 1
    for side, ribbon in ((-1, RAINBOW[0]), (1, RAINBOW[4])):
        draw.polygon(c, (w / 2 + side * 12, 0), (w / 2 + side * 3, 0), (w / 2 - side * 4, y), (w / 2 + side * 5, y))
        draw.fill(c, ribbon.base)
    draw.circle(c, w / 2, y, radius)
    draw.fill(c, draw.vertical(y - radius, y + radius, shades.light, shades.base), keep=True)
    draw.stroke(c, shades.dark, 1.4)
    text.write(c, caption, w / 2, y, radius * 1.35, shades.ink, text.HEAVY)


@kind
def ring(c, w, h, width=3.0, tone="gold", radius=0.0):
    """Open in the middle, because the client lays avatars under it. A `radius` puts it at the left end."""
    shades = TONES[tone]
    draw.circle(c, h / 2, h / 2, (radius or h / 2) - width / 2 - 0.5)
    draw.stroke(c, alpha(BLACK, 0.5), width + 1, keep=True)
    bottom = shades.dark if tone == "gold" else shades.light
    draw.stroke(c, draw.vertical(0, h * 1.2, shades.light, mix(shades.light, shades.base, 0.7), bottom), width)


@kind
def counter(c, w, h, tone=""):
    """The disc under a count: white for red figures, or in a tone for light ones."""
    draw.circle(c, w / 2, h / 2, w / 2 - 1.5)
    draw.fill(c, TONES[tone].dark if tone else PAPER, keep=True)
    draw.stroke(c, GOLD if tone else TONES["red"].base, 1.6)


@kind
def status(c, w, h, caption="", tone="green"):
    shades = TONES[tone]
    draw.glow(c, 10, h / 2, 10, alpha(shades.light, 0.7))
    draw.disc(c, 10, h / 2, 5, shades.light)
    text.write(c, caption, 24, h / 2, 16, mix(shades.light, MIST, 0.3), text.MEDIUM, align=0)


@kind
def clock(c, w, h):
    """An alarm clock whose dial takes the client's dark figures."""
    x, y, radius = w / 2, h / 2, w / 2 - 7
    gold = draw.vertical(y - radius - 8, y + radius, *GOLD_METAL)
    for turns in (-0.11, 0.11):
        draw.disc(c, *draw.polar(x, y, radius, turns), 10, gold)
    draw.circle(c, x, y, radius)
    draw.stroke(c, BROWN, 2, keep=True)
    draw.fill(c, gold)
    draw.disc(c, x, y, radius - 4, PAPER)
    for hour in range(12):
        draw.disc(c, *draw.polar(x, y, radius - 7, hour / 12), 0.9, BROWN)


@kind
def digits(c, w, h, glyphs="+,-./0123456789"):
    """White glyphs in equal cells, which the client tints."""
    cell = w / len(glyphs)
    for index, glyph in enumerate(glyphs):
        text.write(c, glyph, (index + 0.5) * cell, h / 2 - 1, h * 0.98, draw.vertical(0, h, WHITE, WHITE, MIST),
                   text.HEAVY, fit=cell - 4, edge=(INK, 3.4))
