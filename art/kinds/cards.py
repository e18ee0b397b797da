"""Playing cards. The index runs down the left edge, which stays in view when cards overlap."""

from .. import draw, icons, text
from ..palette import (BLACK, BROWN, GOLD, GOLD_DARK, GOLD_METAL, PAPER, PAPER_SHADE, SKIN, SUIT_BLACK, SUIT_RED, TONES,
                       WHITE, alpha, mix)
from ..registry import kind

SUIT_OF_LETTER = {suit[0]: suit for suit in icons.SUITS}


def bust(c, role, robe):
    """A king, queen, jack or croupier ("K", "Q", "J", "D") in a space 48 wide and 64 high."""
    hair = {"K": TONES["silver"].base, "Q": TONES["orange"].dark, "J": GOLD_DARK, "D": BROWN}[role]
    gold = draw.vertical(0, 24, *GOLD_METAL)
    long_hair = "M24 13 C6 13 11 32 6 46 C14 52 34 52 42 46 C37 32 42 13 24 13 Z"
    draw.shape(c, long_hair if role in "QD" else "R11 16 26 23 8", hair)
    draw.shape(c, "M1 64 C1 49 10 45 24 43 C38 45 47 49 47 64 Z", draw.vertical(43, 64, robe.base, robe.dark))
    draw.shape(c, "M14 45 L24 42 34 45 24 64 Z", PAPER)
    draw.outline(c, "M13.5 45.5 L23 64 M34.5 45.5 L25 64")
    draw.stroke(c, GOLD, 2.4)
    draw.shape(c, "R20.5 36 7 11 3.5", mix(SKIN, BROWN, 0.15))
    draw.shape(c, "M15 20 L33 20 33 30 C33 44 15 44 15 30 Z", SKIN)
    if role == "K":
        draw.shape(c, "M14 29 C17 37 20 32 24 33 C28 32 31 37 34 29 C36 42 28 48 24 52 C20 48 12 42 14 29 Z", hair)
    else:
        draw.shape(c, "M13 29 C11 12 37 12 35 29 C31 26 28 24 26 20 C23 24 17 26 13 29 Z", hair)
    draw.shape(c, "O20.2 28.6 1.25 O27.8 28.6 1.25", SUIT_BLACK)
    draw.outline(c, "M21.5 35.4 C23 36.8 25 36.8 26.5 35.4")
    draw.stroke(c, SUIT_RED, 1.3)
    if role == "K":
        draw.shape(c, "M13 22 L9 6 17.5 13 24 2 30.5 13 39 6 35 22 Z O9 6 2 O24 2.5 2 O39 6 2", gold)
        draw.shape(c, "O24 17 2.2 O17 18 1.4 O31 18 1.4", robe.base)
    elif role == "Q":
        draw.shape(c, "M15 18 L12 8 19 12 24 4 29 12 36 8 33 18 C28 15.5 20 15.5 15 18 Z O24 4 2", gold)
        draw.shape(c, "O24 12.5 1.7 O24 51 2", robe.base)
    elif role == "J":
        draw.shape(c, "M28 14 C30 4 38 1 45 2 C43 9 38 14 28 14 Z", gold)
        draw.shape(c, "M12 21 C2 12 22 6 32 10 C40 13 39 18 36 21 Z", robe.base)
        draw.shape(c, "R12 19 24 3.4 1.5", GOLD)
    else:
        draw.shape(c, "M18.5 45.5 L29.5 51.5 29.5 45.5 18.5 51.5 Z O24 48.5 1.6", SUIT_RED)


def _blank(c, w, h):
    radius = w * 0.1
    draw.box(c, 0, 0, w, h, radius)
    draw.fill(c, alpha(BLACK, 0.5))
    draw.box(c, 0, 0, w, h - 0.5, radius, inset=0.9)
    draw.fill(c, draw.vertical(0, h, PAPER, PAPER, PAPER_SHADE))


@kind
def card(c, w, h, face="As"):
    """`face` is a rank and the first letter of a suit, such as 10h."""
    rank, suit = face[:-1], SUIT_OF_LETTER[face[-1]]
    is_red = suit in ("diamond", "heart")
    colour = SUIT_RED if is_red else SUIT_BLACK
    _blank(c, w, h)
    index = h * (0.36 if w < 60 else 0.3)
    column = index * 0.42 + 1.5
    if rank in ("J", "Q", "K"):
        scale = w * (0.56 if w < 60 else 0.63) / 48
        with draw.at(c, w * 0.95 - 48 * scale, h * 0.96 - 64 * scale, scale):
            bust(c, rank, TONES["red" if is_red else "blue"])
    else:
        size = w * (0.5 if w < 60 else 0.54)
        x, y = w * 0.93 - size / 2, h * 0.93 - size / 2
        icons.put(c, suit, x, y, size, draw.vertical(y - size / 2, y + size / 2, mix(colour, WHITE, 0.16), colour))
        if rank == "A":
            draw.star(c, x, y - size * 0.02, size * 0.2, 4, 0.35)
            draw.fill(c, GOLD)
    text.write(c, rank, column + (rank == "10"), index * 0.6, index, colour, text.NARROW, fit=index * 0.78)
    icons.put(c, suit, column, index * 1.4, index * 0.56, colour)


@kind
def card_back(c, w, h, tone="red"):
    shades, margin, step = TONES[tone], w * 0.075, w / 7
    _blank(c, w, h)
    with draw.at(c):
        draw.box(c, 0, 0, w, h, w * 0.13, inset=margin)
        c.clip()
        draw.paint(c, draw.radial(w / 2, h / 2, h * 0.8, shades.base, shades.dark))
        for line in range(-12, 13):
            for slope in (-1, 1):
                c.move_to(w / 2 + line * step - slope * h * 0.4, 0)
                c.line_to(w / 2 + line * step + slope * h * 0.4, h)
        draw.stroke(c, alpha(GOLD, 0.3), w / 90)
    draw.box(c, 0, 0, w, h, w * 0.15, inset=margin * 1.7)
    draw.stroke(c, alpha(GOLD, 0.85), w / 70)
    draw.circle(c, w / 2, h / 2, w * 0.23)
    draw.fill(c, shades.dark, keep=True)
    draw.stroke(c, GOLD, w / 45)
    icons.put(c, "crown", w / 2, h / 2 - w * 0.01, w * 0.28, GOLD)


def fan(c, faces, x, y, width, spread=16, reach=1.5):
    """Cards held as a hand, the middle one centred on (x, y). A face of "-" lies face down."""
    w, h = 75, 98
    for index, face in enumerate(faces):
        with draw.at(c, x, y + width * reach, width / w, (index - (len(faces) - 1) / 2) * spread):
            c.translate(-w / 2, -h / 2 - w * reach)
            draw.shadow(c, 0, 2, w, h, 8, 5, 0.45)
            card_back(c, w, h) if face == "-" else card(c, w, h, face)
