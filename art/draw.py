"""Shapes and paints that all kinds share. The origin is the top left corner, as usual in cairo."""

import math
import random
import re
from contextlib import contextmanager
from functools import cache

import cairo

from .palette import BLACK, GOLD_METAL, WHITE, alpha


@contextmanager
def at(c, x=0, y=0, scale=1, degrees=0):
    """Draws with the origin moved, and puts the whole state back afterwards."""
    c.save()
    c.translate(x, y)
    c.rotate(math.radians(degrees))
    c.scale(scale, scale)
    yield
    c.restore()


@contextmanager
def faded(c, opacity):
    c.push_group()
    yield
    c.pop_group_to_source()
    c.paint_with_alpha(opacity)


def _with_stops(gradient, colours):
    for index, colour in enumerate(colours):
        gradient.add_color_stop_rgba(index / (len(colours) - 1), *colour)
    return gradient


def vertical(top, bottom, *colours):
    return _with_stops(cairo.LinearGradient(0, top, 0, bottom), colours)


def horizontal(left, right, *colours):
    return _with_stops(cairo.LinearGradient(left, 0, right, 0), colours)


def radial(x, y, radius, *colours, squash=1):
    gradient = _with_stops(cairo.RadialGradient(0, 0, 0, 0, 0, radius), colours)
    gradient.set_matrix(cairo.Matrix(1, 0, 0, 1 / squash, -x, -y / squash))
    return gradient


def use(c, source):
    c.set_source(source if isinstance(source, cairo.Pattern) else cairo.SolidPattern(*source))


def paint(c, source):
    use(c, source)
    c.paint()


def fill(c, source, keep=False):
    use(c, source)
    c.fill_preserve() if keep else c.fill()


def stroke(c, source, width=1, keep=False):
    use(c, source)
    c.set_line_width(width)
    c.set_line_cap(cairo.LINE_CAP_ROUND)
    c.set_line_join(cairo.LINE_JOIN_ROUND)
    c.stroke_preserve() if keep else c.stroke()


def box(c, x, y, w, h, radius=0, inset=0):
    x, y, w, h = x + inset, y + inset, w - 2 * inset, h - 2 * inset
    r = max(0, min(radius - inset, w / 2, h / 2))
    c.new_sub_path()
    corners = ((x + w - r, y + h - r), (x + r, y + h - r), (x + r, y + r), (x + w - r, y + r))
    for quarter, (cx, cy) in enumerate(corners):
        c.arc(cx, cy, r, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
    c.close_path()


def circle(c, x, y, radius):
    c.new_sub_path()
    c.arc(x, y, radius, 0, math.tau)


def disc(c, x, y, radius, source):
    circle(c, x, y, radius)
    fill(c, source)


def polygon(c, *points):
    c.new_sub_path()
    for point in points:
        c.line_to(*point)
    c.close_path()


def polar(x, y, radius, turns):
    """The point at a share of a full turn, clockwise from straight up."""
    return x + radius * math.sin(turns * math.tau), y - radius * math.cos(turns * math.tau)


def star(c, x, y, radius, points=5, waist=0.45):
    polygon(c, *(polar(x, y, radius * (waist if i % 2 else 1), i / points / 2) for i in range(2 * points)))


def outline(c, commands):
    """Adds a path in a short notation: M move, L lines, C curves, Z close, O circle, R rounded box."""
    steps = {"M": (2, c.move_to), "L": (2, c.line_to), "C": (6, c.curve_to),
             "O": (3, lambda *values: circle(c, *values)), "R": (5, lambda *values: box(c, *values))}
    for letter, numbers in re.findall(r"([A-Z])([^A-Z]*)", commands):
        if letter == "Z":
            c.close_path()
            continue
        count, step = steps[letter]
        values = [float(number) for number in numbers.split()]
        for start in range(0, len(values), count):
            step(*values[start:start + count])


def shape(c, commands, source):
    outline(c, commands)
    fill(c, source)


def shadow(c, x, y, w, h, radius, blur, opacity=0.5):
    steps = max(2, min(12, int(blur * 1.5)))
    for step in range(steps):
        box(c, x, y, w, h, radius, inset=blur * (1.5 * step / steps - 1))
        fill(c, alpha(BLACK, opacity / steps))


def gold_rim(c, x, y, w, h, radius, width=2):
    box(c, x, y, w, h, radius, inset=width / 2)
    stroke(c, vertical(y, y + h, *GOLD_METAL), width)


def rule(c, left, right, y, colour):
    """A hairline that fades towards both ends."""
    c.rectangle(left, y, right - left, 1)
    fill(c, horizontal(left, right, alpha(colour, 0), colour, colour, alpha(colour, 0)))


def glow(c, x, y, radius, colour, squash=1):
    paint(c, radial(x, y, radius, colour, alpha(colour, colour[3] * 0.4), alpha(colour, 0), squash=squash))


def rays(c, x, y, radius, colour, count=16, turn=0):
    for index in range(count):
        polygon(c, (x, y), *(polar(x, y, radius * 1.1, turn + (index + side) / count) for side in (-0.22, 0.22)))
    fill(c, radial(x, y, radius, colour, alpha(colour, 0)))


def sparkle(c, x, y, radius, colour=WHITE):
    disc(c, x, y, radius * 0.8, radial(x, y, max(radius * 0.8, 0.1), alpha(colour, 0.5), alpha(colour, 0)))
    star(c, x, y, radius, 4, 0.22)
    fill(c, colour)


@cache
def grain():
    """A faint repeating noise, which turns a flat colour into cloth."""
    side, dice = 64, random.Random(1)
    pixels = bytearray(b"".join(bytes((0, 0, 0, dice.randrange(16))) for _ in range(side * side)))
    pattern = cairo.SurfacePattern(cairo.ImageSurface.create_for_data(pixels, cairo.FORMAT_ARGB32, side, side))
    pattern.set_extend(cairo.EXTEND_REPEAT)
    return pattern
