"""Panels, plates, buttons and frames that stretch as nine-slice pictures.

A picture is cut in equal thirds both ways, so each corner stays within its outer third, and the
colour changes little across the middle third, which may be squeezed to nothing.
"""

from _drawing import (BRONZE, CREAM, FADES, MONEY, NIGHT, RIM, blurred, downwards, element, fade,
                      inset, pen, rect, save, stops)

STAKE_WIDTH, STAKE_HEIGHT = 56, 30


def mixed(first, second, share):
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def dialog_panel():
    size, radius = 96, 15
    top, bottom = FADES["panel"]
    # The middle third grows tenfold in a dialog, so here it carries most of the fade.
    body = downwards("body", (0, "#244847", 1), (1 / 3, top, 1), (2 / 3, bottom, 1))
    save("panel", size, size, body,
         inset(size, size, 0, radius, fill=NIGHT, opacity=0.55),
         inset(size, size, 0.5, radius, fill=fade("rim")),
         inset(size, size, 2.25, radius, fill=fade("body")),
         inset(size, size, 2.5, radius, **pen(NIGHT, 0.5), opacity=0.7),
         inset(size, size, 5.25, radius, **pen(RIM, 0.5), opacity=0.22))


def plate(name, size, radius, colour, opacity, line, line_opacity):
    save(name, size, size,
         inset(size, size, 0, radius, fill=colour, opacity=opacity),
         inset(size, size, 0.375, radius, **pen(line, 0.75), opacity=line_opacity))


def button(name, colours, lip, line, line_opacity, gloss):
    """A pill at 24 points high, and a well-rounded slab from there up to 40."""
    width, height = 48, 36
    top, bottom = FADES[colours]
    face = downwards("face", (0, top, 1), (1 / 3, mixed(top, bottom, 0.42), 1),
                     (2 / 3, mixed(top, bottom, 0.6), 1), (1, bottom, 1))
    shine = downwards("shine", (0, "#fff", gloss), (1, "#fff", 0))

    def slab(margin, y, tall, **style):
        return rect(margin, y, width - 2 * margin, tall, 13 - margin, ry=12 - margin, **style)

    save(name, width, height, face, shine,
         slab(0, 0, height, fill=NIGHT, opacity=0.4),
         slab(0.5, 1, height - 1.5, fill=lip),
         slab(0.5, 0.5, height - 2.5, fill=fade("face")),
         element("path", d="M2.5 12A11 10 0 0 1 13.5 2H34.5A11 10 0 0 1 45.5 12Z",
                 fill=fade("shine")),
         slab(0.9, 0.9, height - 3.3, **pen(line, 0.8), opacity=line_opacity))


def stake_tile(name, colours, lip, line_opacity):
    width, height = STAKE_WIDTH, STAKE_HEIGHT
    save(name, width, height,
         inset(width, height, 0, 7, fill=lip),
         inset(width, height - 1.5, 0, 7, fill=fade(colours)),
         inset(width, height - 1.5, 0.375, 7, **pen(CREAM, 0.75), opacity=line_opacity))


def glowing_frame(name, width, height, radius):
    """A gold line whose inner edge lies 4 points inside the picture, round what it marks."""
    save(name, width, height,
         blurred(1, inset(width, height, 3, radius, **pen(MONEY, 2.5), opacity=0.8)),
         inset(width, height, 3, radius, **pen(BRONZE, 2.75), opacity=0.6),
         inset(width, height, 3, radius, **pen(fade("gold"), 2)))


def stake_glint():
    """Three of these are added to the chosen stake's colour at once, so one alone is faint."""
    glow = element("radialGradient", stops((0, MONEY, 0.3), (0.5, MONEY, 0.16), (1, MONEY, 0)),
                   id="glow")
    save("yellow-button", 46, 8, glow, rect(0, 0, 46, 8, fill=fade("glow")))


def divider():
    line = element("linearGradient",
                   stops((0, RIM, 0), (1 / 3, RIM, 0.6), (2 / 3, RIM, 0.6), (1, RIM, 0)), id="line")
    save("divider", 120, 3, line, rect(0, 1, 120, 1, fill=fade("line")))


dialog_panel()
plate("well", 30, 8, NIGHT, 0.55, CREAM, 0.1)
plate("name-plate", 21, 6, NIGHT, 0.62, CREAM, 0.12)
plate("row-highlight", 21, 6, MONEY, 0.2, RIM, 0.8)
plate("money-pill", 33, 11, NIGHT, 0.66, RIM, 0.4)
plate("tag", 21, 7, NIGHT, 0.72, CREAM, 0.2)
button("button-gold", "gold", "#a86f0e", "#fff3c4", 0.8, gloss=0.45)
button("button-red", "red", "#6e1512", "#ffb3a7", 0.55, gloss=0.25)
button("button-green", "felt", "#0b402d", "#a5e8cb", 0.5, gloss=0.2)
button("button-dark", "slate", NIGHT, RIM, 0.55, gloss=0.1)
button("button-disabled", "ash", "#18201f", CREAM, 0.16, gloss=0.04)
stake_tile("stake-tile", "felt", "#0b402d", 0.25)
stake_tile("stake-tile-locked", "ash", "#18201f", 0.07)
glowing_frame("stake-selection", STAKE_WIDTH + 6, STAKE_HEIGHT + 6, 10)
glowing_frame("selection-frame", 36, 36, 9)
glowing_frame("turn-border", 54, 54, 14)
stake_glint()
divider()
