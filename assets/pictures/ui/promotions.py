"""The icons of our other games, the tab of the promotion panel, and the banner's placeholder."""

from _drawing import (BRONZE, CHERRY, CREAM, INK, NIGHT, RIM, circle, clipped, edge, element,
                      ellipse, fade, inset, path, pen, placed, rect, save, shadowed, sparkle, star)
from _motifs import SUITS, card, chip_face, suit

GOLDEN = dict(fill=fade("gold"), **edge(BRONZE, 0.8))


def corner_pip(name):
    return placed(-5, -7.6, suit(name), scale=0.4)


def fan(*suits):
    middle = (len(suits) - 1) / 2
    return "".join(placed(0, 20, placed(0, -19, card(name), corner_pip(name)), scale=1.08,
                          turn=16 * (i - middle))
                   for i, name in enumerate(suits))


def die(*pips):
    return rect(-9, -9, 18, 18, 4, fill=fade("ivory"), **edge("#6f6a5c", 0.5)) + "".join(
        circle(4.6 * x, 4.6 * y, 1.8, fill=CHERRY if x == y == 0 else INK) for x, y in pips)


def domino():
    pips = ((-3.2, -11.2), (0, -8), (3.2, -4.8), (-3.2, 4.8), (3.2, 4.8), (-3.2, 11.2), (3.2, 11.2))
    return (rect(-8, -16, 16, 32, 3, fill=fade("ivory"), **edge("#6f6a5c", 0.5))
            + path("M-5.5 0H5.5", **pen(INK, 1))
            + "".join(circle(x, y, 1.7, fill=INK) for x, y in pips))


def lotus():
    petal = path("M0 0C-9-7-7-18 0-25C7-18 9-7 0 0Z", fill=fade("ivory"), **edge("#a51f5c", 0.7))
    petals = (placed(0, 11, petal, turn=turn, scale=scale)
              for turn, scale in ((-72, 0.78), (72, 0.78), (-36, 0.92), (36, 0.92), (0, 1.05)))
    return "".join(petals) + ellipse(0, 12, 5, 2.6, **GOLDEN)


# Each game's background and its emblem, which is drawn round the origin.
GAMES = {
    "mrvk": ("felt", fan("club", "diamond", "spade")),
    "korvesh": ("red", path("M-13 8L-16-9L-7-1L0-13L7-1L16-9L13 8Z", **GOLDEN)
                + rect(-13.5, 8, 27, 5.5, 1.5, **GOLDEN)
                + "".join(circle(x, y, 2.3, fill=CREAM) for x, y in ((-16, -9), (0, -13), (16, -9)))
                + placed(0, 1.5, suit("diamond"), scale=0.8)),
    "qesk": ("blue", placed(-7, -6, die((-1, -1), (0, 0), (1, 1)), turn=-16)
             + placed(7, 7, die((-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)), turn=14)),
    "virn": ("violet", placed(0, 0, suit("spade", fade("gold")), scale=3.3, **edge(BRONZE, 0.25))
             + sparkle(14, -13, 4)),
    "brelix": ("orange", placed(-7, 0, domino(), turn=-14, scale=0.9)
               + placed(7, 1, domino(), turn=16)),
    "jundo": ("rose", lotus()),
    "paxim": ("teal", placed(-6, -5, chip_face(INK), scale=1.15)
              + placed(6, 5, chip_face(CHERRY), scale=1.25, turn=15)),
    "wolmer": ("indigo", path("M2-15A15 15 0 1 0 14.5 6A12.5 12.5 0 0 1 2-15Z", **GOLDEN)
               + path(star(9, -5, 5.5, 2.4), fill=CREAM) + sparkle(16, -14, 2.6)),
    "fostrel": ("lime",
                placed(0, 0, suit("club", fade("ivory")), scale=3.2, **edge("#2c6119", 0.25))),
    "grimbel": ("wood", placed(0, 0, path("M0-16L14-11V1Q13 12 0 17Q-13 12-14 1V-11Z", **GOLDEN),
                               placed(0, 0, suit("heart"), scale=1.7))),
}
LISTED = ("korvesh", "qesk", "mrvk", "virn", "brelix", "jundo", "paxim", "wolmer")
PROMOTED = ("fostrel", "virn", "qesk", "grimbel")


def game_icon(name, size, colours, emblem):
    tile = inset(48, 48, 0.6, 11, fill=fade(colours))
    save(name, size, size,
         placed(0, 0, tile, clipped(tile, ellipse(24, 0, 40, 21, fill="#fff", opacity=0.11)),
                shadowed(placed(24, 24, emblem)), inset(48, 48, 0.6, 11, **pen(fade("rim"), 1.2)),
                scale=size / 48))


def promotion_tab():
    """Its flat side lies against the panel, which comes in from the right."""
    save("promotion-tab", 26, 52,
         rect(0.75, 0.75, 40, 50.5, 11, fill=fade("red"), **edge(fade("rim"), 1.5)))
    save("promotion-arrow", 12, 18, shadowed(path("M8.5 3L3 8.7L8.5 14.4", **pen(CREAM, 2.6))))


def banner_placeholder():
    """The game's name needs no translation, so it is the one picture here with lettering."""
    width, height = 320, 50
    lattice = "".join(f"M{x} 0l{height} {height}m0 -{height}l-{height} {height}"
                      for x in range(-height, width, 10))
    save("ads-background", width, height, rect(0, 0, width, height, fill=fade("panel")),
         path(lattice, **pen(RIM, 0.4), opacity=0.08),
         inset(width, height, 0.5, 0.5, **pen(NIGHT, 1)),
         inset(width, height, 3, 6, **pen(RIM, 0.7), opacity=0.5))
    name = element("text", "MORVANTELISK", x=110, y=21, text_anchor="middle", font_size=17,
                   font_family="Roboto Condensed", font_weight="bold", letter_spacing=1.5,
                   fill=fade("gold"))
    signs = (placed(x, 15, suit(each, RIM), scale=1.1)
             for x, each in zip((10, 26, 194, 210), SUITS))
    save("ads-text", 220, 30, shadowed(name, *signs))


for game in LISTED:
    game_icon(f"game-{game}", 48, *GAMES[game])
for game in PROMOTED:
    game_icon(f"promote-{game}", 60, *GAMES[game])
promotion_tab()
banner_placeholder()
