"""The cat and the dog of AnimalWar: one jointed figure in two coats, and a pose for each moment of a series.

The figure faces right and stands on the origin, about 210 pixels tall.
"""

import math
from typing import NamedTuple

from .. import draw
from ..cartoon import BLUSH, CHERRY, IVORY, LINE, SUN, WATER, blob, ink, limb, line, lit, oval, put_prop, spot
from ..palette import BLACK, WHITE, alpha, mix, rgb
from ..registry import kind

# The share of a frame's height that lies below the feet.
FOOT_LINE = 0.165


class Coat(NamedTuple):
    fur: tuple
    marks: tuple
    collar: tuple
    toy: str


COATS = {
    "cat": Coat(rgb("ffa63d"), rgb("d8691c"), rgb("22b8b0"), "yarn"),
    "dog": Coat(rgb("9fb4d4"), rgb("53668c"), CHERRY, "bone"),
}


class Pose(NamedTuple):
    """Angles are degrees clockwise. An arm hangs straight down at 0."""

    lean: float = 0
    squash: float = 0
    jump: float = 0
    nod: float = 0
    throwing_arm: float = 18
    other_arm: float = -22
    tail: float = 0
    droop: float = 0
    eyes: str = "open"
    mouth: str = "smile"
    holds_toy: bool = False
    # How far the stars have circled the head and the tears have fallen, from 0 to 1.
    stars: float | None = None
    tears: float | None = None


def _wave(time, cycles=1):
    return math.sin(time * cycles * math.tau)


def _idle(time):
    sway = _wave(time)
    return Pose(squash=0.03 * sway, nod=3 * _wave(time + 0.2), throwing_arm=18 + 6 * sway, other_arm=-32 - 6 * sway,
                tail=14 * _wave(time, 2), droop=4 * sway, eyes="shut" if 0.74 < time < 0.8 else "open")


def _prepare(time):
    """Whirls the toy twice, then draws it back and takes aim."""
    whirl = min(1, time / 0.8)
    eased = whirl * whirl * (3 - 2 * whirl)
    return Pose(lean=-7 * eased, squash=0.04 * _wave(whirl, 2), nod=6 * eased, throwing_arm=18 + 822 * eased,
                other_arm=-22 - 60 * eased, tail=16 * _wave(time, 3), eyes="keen", holds_toy=True,
                mouth="tongue" if time > 0.5 else "smile")


def _throw(time):
    lean, arm = ((-2, 175), (10, 255), (14, 300), (6, 335))[int(time * 4)]
    return Pose(lean=lean, nod=-lean / 3, throwing_arm=arm, other_arm=-50 + 3 * lean, tail=2 * lean, eyes="keen",
                mouth="laugh")


def _smile(time):
    """Points at the thrower and shakes with laughter."""
    shake = _wave(time, 4)
    return Pose(lean=-5 + 3 * shake, squash=0.05 * shake, nod=-11 - 4 * shake, throwing_arm=-40,
                other_arm=-92 + 10 * shake, tail=22 * shake, eyes="happy", mouth="laugh")


def _hurt(time, force):
    reel = math.sin(math.pi * min(1, time * 0.95 + 0.12)) ** 0.7
    dazed = force > 1 and time > 0.2
    flail = 25 * _wave(time, force + 1)
    return Pose(lean=reel * (-3 * force + 2 * force * _wave(time, force)), squash=0.05 * force * reel * _wave(time, 2),
                jump=max(0, 14 * (force - 1) * _wave(time, 1.5)) if time < 0.34 else 0, nod=-8 * reel + flail / 4,
                throwing_arm=18 + reel * (30 * force + flail), other_arm=-22 - reel * (30 * force - flail),
                tail=flail, droop=12 * force * reel, eyes="dizzy" if dazed and force == 3 else "wince",
                mouth="wobble" if dazed else "yelp", stars=time * 1.5 if dazed else None)


def _lose(time):
    sob = _wave(time, 2)
    return Pose(lean=3, squash=0.15 + 0.03 * sob, nod=9 + 3 * sob, throwing_arm=5, other_arm=-8, tail=-22, droop=38,
                eyes="shut", mouth="yelp", tears=time * 2 % 1)


def _win(time):
    hop = abs(_wave(time))
    return Pose(lean=5 * _wave(time), squash=0.1 - 0.16 * hop, jump=38 * hop, nod=-6 * _wave(time),
                throwing_arm=95 + 35 * hop, other_arm=-95 - 35 * hop, tail=24 * _wave(time, 3), droop=-12 * hop,
                eyes="happy", mouth="laugh")


# Each series with its number of frames.
SERIES = {
    "idle": (16, _idle), "prepare": (24, _prepare), "throw": (4, _throw), "smile": (16, _smile),
    "hurt1": (10, lambda time: _hurt(time, 1)), "hurt2": (14, lambda time: _hurt(time, 2)),
    "hurt3": (18, lambda time: _hurt(time, 3)), "lose": (12, _lose), "win": (14, _win),
}

_CLOSED_EYES = {
    "shut": "M-9 1 C-5 7 5 7 9 1",
    "happy": "M-9 4 C-6 -8 6 -8 9 4",
    "wince": "M-8 -7 L7 0 -8 7",
    "dizzy": "M0 0 C4 -3 6 4 0 5 C-8 5 -7 -7 1 -7 C11 -7 12 8 2 10",
}


def _eyes(c, look):
    for x, inward in ((-13, 1), (27, -1)):
        with draw.at(c, x, -6):
            if look in _CLOSED_EYES:
                c.scale(inward, 1)
                line(c, _CLOSED_EYES[look], width=3.6)
                continue
            oval(c, 0, 0, 10, 12.5)
            ink(c, WHITE, 1.6)
            spot(c, 2.5, 0.5, 7, 9.5, LINE)
            draw.disc(c, 4.5, -3.5, 3, WHITE)
            draw.disc(c, 0, 5, 1.4, WHITE)
            if look == "keen":
                line(c, f"M{-11 * inward} -18 L{11 * inward} -10", width=5)


def _mouth(c, look):
    throat = rgb("8e1f2f")
    if look == "laugh":
        blob(c, "M-13 0 C-6 3 6 3 13 0 C13 23 -13 23 -13 0 Z", throat, 2)
        spot(c, 0, 12.5, 7, 4.5, BLUSH)
    elif look == "yelp":
        blob(c, "M-11 15 C-12 -3 12 -3 11 15 C5 12 -5 12 -11 15 Z", throat, 2)
    elif look == "wobble":
        line(c, "M-13 8 C-9 1 -7 1 -4 7 C-2 11 2 11 4 7 C7 1 9 1 13 8")
    else:
        if look == "tongue":
            blob(c, "M-1 4 C-3 19 13 19 10 5 Z", BLUSH, 1.6)
        line(c, "M-14 1 C-11 9 -2 8 0 -2 C2 8 11 9 14 1", width=2.6)


def _cat_head(c, coat, pose):
    for side in (-1, 1):
        with draw.at(c, 31 * side, -27, degrees=side * (16 + pose.droop)):
            blob(c, "M-20 6 C-16 -16 -8 -32 0 -41 C8 -32 16 -16 20 6 Z", coat.fur)
            draw.shape(c, "M-10 -2 C-8 -14 -4 -22 0 -27 C4 -22 8 -14 10 -2 Z", BLUSH)
    blob(c, "M0 -44 C32 -44 50 -26 53 0 L61 8 54 12 59 21 49 23 C40 38 22 43 0 43 C-22 43 -40 38 -49 23"
            " L-59 21 -54 12 -61 8 -53 0 C-50 -26 -32 -44 0 -44 Z", lit(coat.fur, -44, 44))
    line(c, "M6 -41 L6 -28 M-8 -40 L-6 -30 M20 -39 L18 -30 M-49 -6 L-39 -4 M-46 -17 L-38 -13", coat.marks, 5)
    spot(c, 8, 22, 27, 18, IVORY)
    line(c, "M-24 16 L-48 12 M-24 23 L-46 29 M40 16 L68 9 M40 22 L67 27", width=1.7)
    blob(c, "M2 8 L14 8 8 15 Z", BLUSH, 1.8)


def _dog_head(c, coat, pose):
    blob(c, "M0 -50 C32 -50 48 -30 50 -2 C54 30 30 43 0 43 C-30 43 -54 30 -50 -2 C-48 -30 -32 -50 0 -50 Z",
         lit(coat.fur, -50, 44))
    draw.shape(c, "M1 -49 L13 -48 C10 -30 12 -10 20 6 L-4 6 C4 -10 4 -30 1 -49 Z", IVORY)
    spot(c, -14, -8, 17, 20, mix(coat.fur, coat.marks, 0.6))
    oval(c, 11, 23, 32, 21)
    ink(c, IVORY, 1.5)
    blob(c, "M-1 5 C2 0 18 0 21 5 C22 11 14 16 10 16 C6 16 -2 11 -1 5 Z", LINE, 1)
    spot(c, 7, 5, 4, 1.8, alpha(WHITE, 0.7))
    for side in (-1, 1):
        with draw.at(c, 36 * side, -42, degrees=side * (pose.droop * 0.45 - 20)):
            c.scale(side, 1)
            blob(c, "M-8 -2 C2 -12 20 -2 21 22 C23 48 16 60 6 58 C-6 55 -2 24 -8 -2 Z", lit(coat.marks, -10, 60))


def put_head(c, animal, pose):
    """Draws a head centred on the origin."""
    (_cat_head if animal == "cat" else _dog_head)(c, COATS[animal], pose)
    spot(c, -29, 13, 8, 5, alpha(BLUSH, 0.6))
    _eyes(c, pose.eyes)
    with draw.at(c, 9, 20):
        _mouth(c, pose.mouth)
    if pose.tears is not None:
        for x, outward in ((-20, -1), (34, 1)):
            for drop in range(3):
                fall = (pose.tears + drop / 3) % 1
                with draw.at(c, x + outward * 44 * fall, 2 - 30 * fall + 75 * fall * fall):
                    blob(c, "M0 -8 C9 3 4 7 0 7 C-4 7 -9 3 0 -8 Z", WATER, 1.2)
    if pose.stars is not None:
        for star in range(3):
            angle = (pose.stars + star / 3) * math.tau
            draw.star(c, 46 * math.cos(angle), -62 + 10 * math.sin(angle), 11 + 3 * math.sin(angle))
            ink(c, SUN, 1.5)


def _arm(c, coat, x, degrees, holds_toy=False):
    with draw.at(c, x, -86, degrees=degrees):
        limb(c, "M0 0 L0 36", coat.fur, 18)
        if holds_toy:
            put_prop(c, coat.toy, 0, 58, 54)
        blob(c, "O0 40 10.5", IVORY, 2.5)


def _tail(c, animal, coat, degrees):
    with draw.at(c, -32, -34, degrees=degrees):
        if animal == "cat":
            limb(c, "M0 0 C-40 8 -28 -34 -44 -56", coat.fur, 14)
            line(c, "M-40 -49 L-44 -56", IVORY, 14)
            line(c, "M-27 -27 L-37 -25 M-21 -11 L-29 -5", coat.marks, 5)
        else:
            blob(c, "M2 8 C-30 10 -46 -14 -38 -42 C-28 -22 -16 -14 2 -12 Z", draw.vertical(-36, -14, IVORY, coat.marks))


def put_pet(c, animal, pose):
    coat = COATS[animal]
    spot(c, 0, 0, 56 - pose.jump / 2, 10, alpha(BLACK, 0.2))
    with draw.at(c, 0, -pose.jump, degrees=pose.lean):
        c.scale(1 + pose.squash * 0.6, 1 - pose.squash)
        _tail(c, animal, coat, pose.tail)
        _arm(c, coat, 32, pose.other_arm)
        blob(c, "M-26 -108 C-44 -80 -52 -44 -40 -22 C-30 -6 30 -6 40 -22 C52 -44 44 -80 26 -108 Z",
             lit(coat.fur, -108, -8))
        spot(c, 8, -48, 26, 32, IVORY)
        line(c, "M-42 -46 L-31 -44 M-39 -32 L-29 -32" if animal == "cat" else "O-31 -36 3", coat.marks, 6)
        for x in (-20, 25):
            oval(c, x, -8, 21, 11)
            ink(c, IVORY)
            line(c, f"M{x + 4} -5 L{x + 4} 2 M{x + 12} -6 L{x + 12} 0", width=2)
        limb(c, "M-27 -103 C-12 -92 16 -92 29 -103", coat.collar, 8)
        blob(c, "O7 -87 6.5", SUN, 2)
        with draw.at(c, 2, -104, degrees=pose.nod), draw.at(c, 0, -39):
            put_head(c, animal, pose)
        _arm(c, coat, -30, pose.throwing_arm, pose.holds_toy)


def pose_of(series, frame):
    frames, pose_at = SERIES[series]
    return pose_at((frame - 1) / frames)


@kind
def pet(c, w, h, animal="cat", series="idle", frame=1):
    with draw.at(c, w / 2, h * (1 - FOOT_LINE)):
        put_pet(c, animal, pose_of(series, frame))


@kind
def pet_head(c, w, h, animal="cat"):
    with draw.at(c, w / 2, h * (0.6 if animal == "cat" else 0.53), w / 142):
        put_head(c, animal, Pose())
