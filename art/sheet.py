"""Lays pictures out on one contact sheet, for looking at many at once."""

import re

import cairo

from . import draw, palette, registry, text

WIDTH = 1640
GAP = 10
LABEL_HEIGHT = 14


def _matches(row, word):
    if ids := re.fullmatch(r"(\d+)(?:-(\d+))?", word):
        return row.id is not None and int(ids[1]) <= row.id <= int(ids[2] or ids[1])
    return row.kind == word or row.name.startswith(word)


def write(rows, filters, output):
    chosen = [row for row in rows if row.size and (not filters or any(_matches(row, word) for word in filters))]
    places, x, y, bottom = [], GAP, GAP, GAP
    for row in sorted(chosen, key=lambda row: row.size[1] // 40):
        width, height = row.size
        if x + width > WIDTH:
            x, y = GAP, bottom
        places.append((row, x, y))
        x += max(width, 24) + GAP
        bottom = max(bottom, y + height + LABEL_HEIGHT + GAP)

    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, bottom)
    c = cairo.Context(surface)
    draw.paint(c, palette.SHEET)
    for row, x, y in places:
        c.set_source_surface(registry.picture_of(row), x, y + LABEL_HEIGHT)
        c.paint()
        text.write(c, row.name if row.id is None else str(row.id), x, y + 6, 11, palette.WHITE, align=0)
    surface.write_to_png(str(output))
