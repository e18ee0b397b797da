"""Lettering and emoji."""

from functools import cache

import cairo
import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo

from . import draw
from .palette import BLACK, BROWN, GOLD_LETTERS, alpha

MEDIUM = "Roboto Medium"
BOLD = "Roboto Bold"
HEAVY = "Roboto Heavy"
NARROW = "Roboto Condensed, Bold"

# Outlines are taken at one large size and scaled, so that hinting never distorts them.
_EM = 100
_CAP_HEIGHT = 71


def _layout(c, words, font, spacing=0):
    layout = PangoCairo.create_layout(c)
    layout.set_font_description(Pango.FontDescription(f"{font} {_EM}px"))
    attributes = Pango.AttrList()
    attributes.insert(Pango.attr_letter_spacing_new(int(spacing * _EM * Pango.SCALE)))
    layout.set_attributes(attributes)
    layout.set_text(words)
    return layout


@cache
def _outline(words, font, spacing):
    """The path of a line, starting at x 0 with its capitals centred on y 0, and its width."""
    c = cairo.Context(cairo.RecordingSurface(cairo.CONTENT_ALPHA, None))
    layout = _layout(c, words, font, spacing)
    ink = layout.get_pixel_extents()[0]
    c.move_to(-ink.x, _CAP_HEIGHT / 2 - layout.get_baseline() / Pango.SCALE)
    PangoCairo.layout_path(c, layout)
    return c.copy_path(), ink.width


def width(words, size, font=BOLD):
    return _outline(words, font, 0)[1] * size / _EM


def write(c, words, x, y, size, source, font=BOLD, align=0.5, fit=None, edge=None, shadow=0, spacing=0):
    """Writes a line centred on y. It narrows to `fit`; `edge` is the (colour, width) of an outline."""
    path, natural = _outline(words, font, spacing)
    if not natural:
        return
    scale_x = min(size / _EM, (fit or natural * size) / natural)
    scale_y = min(size / _EM, scale_x * 1.2)

    def lay(drop, inside, around):
        with draw.at(c, x - natural * scale_x * align, y + drop):
            c.scale(scale_x, scale_y)
            c.append_path(path)
        if edge:
            draw.stroke(c, around or edge[0], edge[1], keep=True)
        draw.fill(c, inside)

    if shadow:
        lay(shadow, alpha(BLACK, 0.4), alpha(BLACK, 0.4))
    lay(0, source, None)


def gilded(c, words, x, y, size, colours=GOLD_LETTERS, edge=BROWN, **options):
    """Display lettering in polished metal."""
    write(c, words, x, y, size, draw.vertical(y - size * 0.38, y + size * 0.38, *colours), HEAVY,
          edge=(edge, size * 0.13), shadow=size * 0.07, **options)


def emoji(c, symbol, x, y, size):
    """The font holds bitmaps, which shrink more smoothly as a picture than as text."""
    side = _EM * 13 // 10
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, side, side)
    scratch = cairo.Context(surface)
    layout = _layout(scratch, symbol, "Noto Color Emoji")
    w, h = layout.get_pixel_size()
    scratch.move_to((side - w) // 2, (side - h) // 2)
    PangoCairo.show_layout(scratch, layout)
    with draw.at(c, x, y, size / (_EM * 1.2)):
        c.set_source_surface(surface, -side / 2, -side / 2)
        c.paint()
