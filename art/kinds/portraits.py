"""Avatars, emotions and the croupier."""

from .. import draw, text
from ..palette import BLACK, GOLD, INK, RAINBOW, TONES, WHITE, alpha
from ..registry import kind
from . import cards


@kind
def avatar(c, w, h, symbol="", hue=0, square=0):
    shades = RAINBOW[hue % len(RAINBOW)]
    draw.box(c, 0, 0, w, h, 0 if square else w / 2)
    c.clip()
    draw.paint(c, draw.radial(w / 2, h * 0.3, w * 0.95, shades.light, shades.base, shades.dark))
    draw.rays(c, w / 2, h / 2, w * 0.7, alpha(WHITE, 0.3), 12)
    draw.glow(c, w / 2, h * 0.85, w * 0.34, alpha(BLACK, 0.5), squash=0.25)
    text.emoji(c, symbol, w / 2, h / 2, w * 0.72)


@kind
def emoji(c, w, h, symbols="", scale=0.92, drop=0):
    """One emoji, or a strip of several that are separated by blanks, `drop` below the middle."""
    cells = symbols.split()
    for index, symbol in enumerate(cells):
        text.emoji(c, symbol, (index + 0.5) * w / len(cells), h / 2 + drop, h * scale)


@kind
def croupier(c, w, h):
    """She stands behind her tray of chips."""
    tray = h - 44
    with draw.at(c, w / 2 - 24 * 1.5, tray - 63 * 1.5, 1.5):
        cards.bust(c, "D", TONES["red"])
    draw.box(c, 2, tray - 3, w - 4, 24, 5)
    draw.fill(c, INK, keep=True)
    draw.stroke(c, GOLD, 1.2)
    for column, shades in enumerate(RAINBOW[:6]):
        for chip in range(6):
            draw.box(c, 7 + column * (w - 13) / 6, tray + chip * 3, (w - 13) / 6 - 2, 2.4, 1)
            draw.fill(c, shades.light if chip % 2 else shades.base)
