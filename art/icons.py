"""Line icons and solid symbols, each on a grid of 24 by 24 in the notation of `draw.outline`."""

from . import draw

_GEAR = "M" + " L".join("{:.2f} {:.2f}".format(*draw.polar(12, 12, radius, (tooth + offset) / 8)) for tooth in range(8)
                        for radius, offset in ((7.4, -0.3), (10, -0.16), (10, 0.16), (7.4, 0.3))) + " Z"
_PERSON = "O10 8 4 M3 21 C3 13 17 13 17 21"

LINES = {
    "back": "M20 12 L4 12 M11 5 L4 12 11 19",
    "bank": "M3 9 L12 3 21 9 Z M6 12 L6 17 M12 12 L12 17 M18 12 L18 17 M3 21 L21 21",
    "bell": "M4 17 C7 14 5 4 12 4 C19 4 17 14 20 17 Z M10 21 L14 21 M12 2 L12 4",
    "calendar": "R3 5 18 16 2 M3 10 L21 10 M8 3 L8 6 M16 3 L16 6 M9 15.5 L11 17.5 15 13.5",
    "camera": "M3 8 L7 8 9 5 15 5 17 8 21 8 21 19 3 19 Z O12 13 3",
    "card": "R2 5 20 14 2 M2 10 L22 10 M6 15 L10 15",
    "cart": "M2 4 L5 4 8 16 18 16 21 8 6 8 O9 20 1 O17 20 1",
    "chair": "M7 12 L7 6 C7 2 17 2 17 6 L17 12 R4 12 16 4 1.5 M7 16 L6 22 M17 16 L18 22",
    "chat": "M6 4 L18 4 C20 4 21 5 21 7 L21 14 C21 16 20 17 18 17 L11 17 6 21 6 17 C4 17 3 16 3 14 L3 7 C3 5 4 4 6 4"
            " M8 9 L16 9 M8 12.5 L13 12.5",
    "check": "M4 13 L10 18 20 6",
    "close": "M6 6 L18 18 M18 6 L6 18",
    "down": "M5 9 L12 16 19 9",
    "eye": "M2 12 C7 3 17 3 22 12 C17 21 7 21 2 12 Z O12 12 3",
    "flag": "M5 22 L5 3 M5 4 L20 4 16 9 20 14 5 14",
    "friends": "O9 8 3.6 M2 20 C2 13 16 13 16 20 M16 4.6 C20 5 20 11 16 11.4 M18.5 15 C21 16 22 18 22 20",
    "gear": _GEAR + " O12 12 3",
    "gift": "R3 8 18 4 1 M5 12 L5 21 19 21 19 12 M12 8 L12 21 M12 8 C4 8 8 -1 12 8 C16 -1 20 8 12 8",
    "id": "R2 4 20 16 2 O8.5 10 2 M5.5 16 C6 13.5 11 13.5 11.5 16 M15 10 L19 10 M15 14 L18 14",
    "info": "O12 12 9.5 M12 11 L12 17 M12 7.2 L12 7.3",
    "left": "M15 5 L8 12 15 19",
    "lock": "R5 11 14 10 2 M8 11 L8 8 C8 2 16 2 16 8 L16 11 M12 15 L12 17",
    "mail": "R2 5 20 14 2 M3 7 L12 14 21 7",
    "megaphone": "M3 10 L8 10 18 4 18 20 8 15 3 15 Z M7 15 L8 20 M21 10 L21 14",
    "person": "O12 8 4 M4 21 C4 13 20 13 20 21",
    "person_add": _PERSON + " M20 7 L20 13 M17 10 L23 10",
    "person_remove": _PERSON + " M17 10 L23 10",
    "phone": "R6 2 12 20 2 M11 18 L13 18",
    "plus": "M12 5 L12 19 M5 12 L19 12",
    "right": "M9 5 L16 12 9 19",
    "safe": "R3 3 18 16 2 O12 11 4 M12 11 L14 9 M7 19 L7 21 M17 19 L17 21",
    "search": "O10 10 6.5 M15 15 L21 21",
    "send": "M3 11 L21 3 14 21 11 13 Z M11 13 L21 3",
    "smile": "O12 12 9.5 M8 14 C10 18 14 18 16 14 M9 9 L9 10 M15 9 L15 10",
    "sound": "M3 9 L7 9 12 5 12 19 7 15 3 15 Z M16 9 C17.5 11 17.5 13 16 15 M19 6 C22.5 10 22.5 14 19 18",
    "stand": "M12 16 L12 4 M6 10 L12 4 18 10 M5 21 L19 21",
    "trash": "M4 7 L20 7 M9 7 L9 3 15 3 15 7 M6 7 L7 21 17 21 18 7 M10 11 L10 17 M14 11 L14 17",
    "trophy": "M7 3 L17 3 17 9 C17 16 7 16 7 9 Z M7 5 L3 5 C3 9 4 11 7 11 M17 5 L21 5 C21 9 20 11 17 11"
              " M12 15 L12 20 M8 21 L16 21",
}

SOLIDS = {
    "spade": "M12 0 C15 5 23 9 23 14.5 C23 20 16 21.5 13.2 17.3 C13.4 20 14.4 22.5 16.5 24 L7.5 24"
             " C9.6 22.5 10.6 20 10.8 17.3 C8 21.5 1 20 1 14.5 C1 9 9 5 12 0 Z",
    "club": "O12 5.8 5.6 O5.7 14.3 5.6 O18.3 14.3 5.6 O12 12.5 3"
            " M13 13 C13 19 14 22 16.5 24 L7.5 24 C10 22 11 19 11 13 Z",
    "diamond": "M12 0 C15 4.5 18 8.5 22 12 C18 15.5 15 19.5 12 24 C9 19.5 6 15.5 2 12 C6 8.5 9 4.5 12 0 Z",
    "heart": "M12 23.5 C9 18 0.5 13.5 0.5 7.2 C0.5 0 10 -1 12 6 C14 -1 23.5 0 23.5 7.2 C23.5 13.5 15 18 12 23.5 Z",
    "crown": "M1.5 7 L7.5 12 12 4 16.5 12 22.5 7 20 20 4 20 Z O2 6.5 1.8 O12 3.5 2 O22 6.5 1.8",
    "arrow_down": "M8 3 L16 3 16 11 22 11 12 22 2 11 8 11 Z",
    "star": "M12 1 L15.3 8.3 23 9.2 17.3 14.6 18.8 22.4 12 18.5 5.2 22.4 6.7 14.6 1 9.2 8.7 8.3 Z",
}

# In the order in which the card pictures are numbered.
SUITS = ("spade", "club", "diamond", "heart")


def put(c, name, x, y, size, source, weight=2.2):
    """Draws an icon centred on (x, y)."""
    with draw.at(c, x - size / 2, y - size / 2, size / 24):
        draw.outline(c, SOLIDS.get(name) or LINES[name])
    if name in SOLIDS:
        draw.fill(c, source)
    else:
        draw.stroke(c, source, weight * size / 24)
