"""Spinners, glows and the frames of animations."""

import math
import random

from .. import draw
from ..palette import GOLD, GOLD_LIGHT, INK, MIST, RAINBOW, WHITE, alpha
from ..registry import kind
from . import cards, chips


@kind
def spinner(c, w, h, plate=0):
    """A plate makes it stand out from whatever it turns over."""
    count, radius = 14, w / 2 - w / (5.5 if plate else 14)
    if plate:
        draw.disc(c, w / 2, h / 2, w / 2 - 1, alpha(INK, 0.85))
    for dot in range(count):
        share = (dot + 1) / count
        draw.disc(c, *draw.polar(w / 2, h / 2, radius, dot / count), w / 18 * (0.4 + 0.6 * share), alpha(GOLD, share))


@kind
def spark(c, w, h):
    draw.sparkle(c, w / 2, h / 2, w / 2)


@kind
def halo(c, w, h):
    """Rays around a winner's seat; the middle stays clear for the avatar."""
    c.push_group()
    draw.glow(c, w / 2, h / 2, w / 2, GOLD)
    draw.rays(c, w / 2, h / 2, w / 2, GOLD_LIGHT, 18)
    c.pop_group_to_source()
    c.mask(draw.radial(w / 2, h / 2, w * 0.28, *[alpha(WHITE, 0)] * 4, WHITE))


@kind
def confetti(c, w, h, frame=1, frames=12):
    dice, time = random.Random(7), frame / frames
    with draw.faded(c, min(1, 3 * (1.08 - time))):
        for piece in range(44):
            reach = (0.24 + dice.uniform(0.04, 0.21) * (1 - (1 - time) ** 2)) * w
            x, y = draw.polar(w / 2, h / 2 + 10 * time * time - 5, reach, dice.random())
            phase = dice.random() * math.tau + frame * 1.3
            if piece % 3 == 0:
                draw.sparkle(c, x, y, 6 + 3 * math.sin(phase), GOLD_LIGHT)
                continue
            with draw.at(c, x, y, 1, math.degrees(phase)):
                c.rectangle(-3.5, -2, 7, 4)
                draw.fill(c, RAINBOW[piece % len(RAINBOW)].light)


@kind
def twinkle(c, w, h, frame=1, frames=14):
    """A quiet circle of stars for those who did not win."""
    with draw.faded(c, min(1, 3 * (1.08 - frame / frames))):
        for index in range(7):
            x, y = draw.polar(w / 2, h / 2, w * 0.39, index / 7 + frame / 90)
            draw.sparkle(c, x, y, 6 + 2.5 * math.sin(index * 2 + frame), MIST)


@kind
def royal_flush(c, w, h, frame=1, frames=37):
    """The hand on the login screen. It lies still while glints wander over it, which suits a slow frame rate."""
    angle = frame / frames * math.tau
    cards.fan(c, ("10s", "Js", "Qs", "Ks", "As"), w / 2, h - 166, 104, 14, 1.45)
    for x, y, radius, tone in ((-108, 84, 26, "blue"), (104, 82, 27, "green"), (-62, 68, 31, "black"),
                               (58, 66, 31, "purple"), (-2, 62, 37, "red")):
        draw.shadow(c, w / 2 + x - radius, h - y - radius + 5, 2 * radius, 2 * radius, radius, 6)
        chips.put_chip(c, w / 2 + x, h - y, radius, tone, turn=x / 300)
    dice = random.Random(3)
    for index in range(11):
        x, y = draw.polar(w / 2, h - 150, dice.uniform(112, 142), (index - 5) / 17)
        draw.sparkle(c, x, y, max(0, 11 * math.sin(2 * angle + dice.random() * math.tau)), GOLD_LIGHT)
