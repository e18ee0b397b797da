"""Buttons, tabs, switches, text fields and the bet slider."""

from .. import draw, icons, text
from ..palette import (BLACK, CLEAR, CREAM, GOLD, GOLD_LETTERS, GOLD_LIGHT, GOLD_METAL, INK, MIST, NIGHT, PANEL, STEEL,
                       TONES, WHITE, alpha, mix)
from ..registry import kind
from . import chips


def face(c, x, y, w, h, radius, shades):
    """The raised, glossy surface of a button."""
    draw.shadow(c, x, y + 1, w, h, radius, 2, 0.6)
    draw.box(c, x, y, w, h, radius)
    draw.fill(c, shades.dark)
    draw.box(c, x, y, w, h - 2.5, radius)
    draw.fill(c, draw.vertical(y, y + h, shades.light, shades.base, mix(shades.base, shades.dark, 0.25)))
    draw.box(c, x, y, w, h - 2.5, radius, inset=0.7)
    draw.stroke(c, draw.vertical(y, y + h, alpha(WHITE, 0.55), alpha(WHITE, 0.06)), 1.2)


def legend(c, x, y, room, caption, icon, size, colour, shadow=0):
    """An icon and a caption side by side, centred together."""
    icon_room = (size + 6 if caption else size) if icon else 0
    caption_room = min(text.width(caption, size), room - icon_room)
    left = x - (icon_room + caption_room) / 2
    if icon:
        icons.put(c, icon, left + size / 2, y, size * (1 if caption else 1.3), colour, 2.5)
    text.write(c, caption, left + icon_room, y, size, colour, align=0, fit=caption_room, shadow=shadow)


@kind
def button(c, w, h, caption="", icon="", tone="gold", size=0):
    shades = TONES[tone]
    face(c, 2, 1, w - 4, h - 4, min(12, h / 4), shades)
    legend(c, w / 2, h / 2 - 2, w - 18, caption, icon, size or min(19, h * 0.45), shades.ink, shades.ink == WHITE)


@kind
def round_button(c, w, h, icon="", tone="navy", caption=""):
    """A gold-rimmed disc with an icon ("coin" and "dice" are drawn in colour) or a letter."""
    shades, x, y, radius = TONES[tone], w / 2, h / 2 - 0.5, min(w, h) / 2 - 2.5
    draw.shadow(c, x - radius, y - radius + 1, 2 * radius, 2 * radius, radius, 2, 0.7)
    draw.disc(c, x, y, radius, draw.vertical(y - radius, y + radius, *GOLD_METAL))
    draw.disc(c, x, y, radius - 1.8, draw.vertical(y - radius, y + radius, shades.light, shades.base, shades.dark))
    if icon == "coin":
        chips.put_coin(c, x, y - 1, radius * 0.62)
        draw.disc(c, w - 12, h - 13, 9.5, draw.vertical(h - 22, h - 4, *TONES["green"][:2]))
        icons.put(c, "plus", w - 12, h - 13, 15, WHITE, 4)
    elif icon == "dice":
        chips.put_dice(c, x, y - radius * 0.08, radius * 0.62)
    elif icon:
        icons.put(c, icon, x, y, radius * 1.12, GOLD_LIGHT if tone == "navy" else shades.ink,
                  2.3 if icon not in ("close", "plus") else 3.4)
    text.write(c, caption, x, y, radius * 1.2, shades.ink, text.HEAVY)


@kind
def icon_button(c, w, h, icon="", caption="", tone=""):
    """An icon above a small caption, on a button's face when it has a tone."""
    size = h * (0.4 if tone else 0.56)
    if tone:
        face(c, 2, 1, w - 4, h - 4, 10, TONES[tone])
    icons.put(c, icon, w / 2, h * 0.35, size, WHITE if tone else draw.vertical(0, h * 0.7, *GOLD_LETTERS))
    text.write(c, caption, w / 2, h * (0.73 if tone else 0.83), 13, CREAM, fit=w - (12 if tone else 2), shadow=1)


@kind
def symbol(c, w, h, icon="", caption="", tone="gold"):
    """A bare icon, with a caption to its right."""
    size = min(w, h) - 4
    icons.put(c, icon, 2 + size / 2 if caption else w / 2, h / 2, size, TONES[tone].light)
    text.write(c, caption, size + 10, h / 2, 17, MIST, text.MEDIUM, align=0, fit=w - size - 12)


@kind
def tab(c, w, h, caption="", icon="", selected=0):
    if selected:
        face(c, 2, 2, w - 4, h - 5, 10, TONES["gold"])
    else:
        draw.box(c, 2, 2, w - 4, h - 5, 10, inset=0.5)
        draw.fill(c, alpha(INK, 0.6), keep=True)
        draw.stroke(c, STEEL)
    legend(c, w / 2, h / 2 - 1, w - 16, caption, icon, 17, TONES["gold"].ink if selected else MIST)


@kind
def field(c, w, h, radius=6):
    """Flat inside, so that it may be stretched around any centre."""
    draw.box(c, 0, 0, w, h, radius, inset=0.5)
    draw.fill(c, INK, keep=True)
    draw.stroke(c, STEEL)


@kind
def check_box(c, w, h, checked=0):
    with draw.at(c, w // 2 - 13, h // 2 - 13):
        field(c, 26, 26)
        if checked:
            icons.put(c, "check", 13, 13, 19, GOLD, 3.6)


@kind
def switch(c, w, h, on=0):
    radius = h / 2 - 4
    draw.box(c, 2, 4, w - 4, h - 8, radius)
    draw.fill(c, TONES["green"].base if on else INK, keep=True)
    draw.stroke(c, TONES["green"].light if on else STEEL)
    text.write(c, "ON" if on else "OFF", w * (0.32 if on else 0.68), h / 2, 13, WHITE if on else MIST)
    x = w - 2 - radius if on else 2 + radius
    draw.disc(c, x, h / 2, radius - 3, draw.vertical(0, h, WHITE, MIST))


@kind
def seat_button(c, w, h, caption="", icon=""):
    """An empty place at the table. Without an icon the lower half is left for the bobbing arrow."""
    draw.circle(c, w / 2, h / 2, w / 2 - 2)
    draw.fill(c, draw.vertical(0, h, alpha(PANEL, 0.92), alpha(INK, 0.92)), keep=True)
    draw.stroke(c, alpha(MIST, 0.5) if icon else GOLD, 1.6)
    if icon:
        icons.put(c, icon, w / 2 + 1, h * 0.38, 23, MIST)
    text.write(c, caption, w / 2, h * (0.71 if icon else 0.28), 12 if icon else 15, MIST if icon else CREAM)


@kind
def shop_sign(c, w, h, caption=""):
    draw.shadow(c, 6, 6, w - 12, h, 24, 4)
    draw.box(c, 6, 4, w - 12, h + 30, 26)
    draw.fill(c, draw.vertical(0, h, *TONES["red"][:3]))
    draw.gold_rim(c, 6, 4, w - 12, h + 30, 26, 2.5)
    icons.put(c, "cart", w / 2 - 46, h * 0.64, 27, GOLD_LIGHT, 2.6)
    text.gilded(c, caption, w / 2 + 17, h * 0.64, 28)


@kind
def shop_lights(c, w, h, phase=0):
    """The row of bulbs on the shop sign; the two phases alternate."""
    for bulb in range(11):
        x, lit = w / 2 + (bulb - 5) * 15, bulb % 2 == phase
        if lit:
            draw.glow(c, x, 13, 8, GOLD_LIGHT)
        draw.disc(c, x, 13, 2.2, WHITE if lit else TONES["gold"].dark)


@kind
def slider_track(c, w, h, start=0, above=0):
    """A groove that begins `start` from the left edge, with its middle `above` the bottom edge."""
    y = h - above
    draw.box(c, start - 10, y - 15, w - start + 10, 30, 15, inset=0.5)
    draw.fill(c, alpha(NIGHT, 0.92), keep=True)
    draw.stroke(c, alpha(GOLD, 0.7))
    draw.box(c, start, y - 6, w - start - 10, 12, 6)
    draw.fill(c, draw.vertical(y - 6, y + 6, BLACK, STEEL))


@kind
def slider_knob(c, w, h, tone="red"):
    draw.disc(c, w / 2, h / 2 + 2, w / 2, draw.radial(w / 2, h / 2 + 2, w / 2, BLACK, BLACK, CLEAR))
    chips.put_chip(c, w / 2, h / 2 - 1, w / 2 - 4, tone)


@kind
def bar(c, w, h, tone="gold", caption=""):
    shades = TONES[tone]
    draw.box(c, 0, 0, w, h, h / 2)
    draw.fill(c, draw.vertical(0, h, mix(shades.light, WHITE, 0.3), shades.light, mix(shades.light, shades.base, 0.7)))
    text.write(c, caption, w / 2, h / 2, h * 0.8, shades.dark, text.HEAVY)
