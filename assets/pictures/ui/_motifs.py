"""Things that appear in several pictures: suit signs, small cards and chips.

Each is drawn round the origin.
"""

from _drawing import (CHERRY, CREAM, INK, circle, edge, fade, group, path, pen, placed, rect, star)

# Ten points across.
SUITS = {
    "spade": "M0-5C1.5-3 4.6-1.3 4.6 1.1C4.6 3.4 1.9 4 .6 2.4Q.8 4.2 1.9 5"
             "H-1.9Q-.8 4.2-.6 2.4C-1.9 4-4.6 3.4-4.6 1.1C-4.6-1.3-1.5-3 0-5Z",
    "club": "M-1.9-1.1A2.4 2.4 0 1 1 1.9-1.1A2.4 2.4 0 1 1 .6 2.4Q.8 4.2 1.9 5"
            "H-1.9Q-.8 4.2-.6 2.4A2.4 2.4 0 1 1-1.9-1.1Z",
    "diamond": "M0-5Q1.7-2.2 4 0Q1.7 2.2 0 5Q-1.7 2.2-4 0Q-1.7-2.2 0-5Z",
    "heart": "M0 4.8C-1.5 2.7-4.8.8-4.8-1.9C-4.8-4.9-1-5.4 0-2.5"
             "C1-5.4 4.8-4.9 4.8-1.9C4.8.8 1.5 2.7 0 4.8Z",
}


def suit(name, fill=None):
    return path(SUITS[name], fill=fill or (CHERRY if name in ("heart", "diamond") else INK))


def card(suit_name):
    """A card of 16 by 22 points with one large pip."""
    return rect(-8, -11, 16, 22, 2, fill=fade("ivory"), **edge("#6f6a5c", 0.5)) + suit(suit_name)


def chip_face(colour):
    """A chip seen from above, 20 points across."""
    spot = path("M-1.9-9.8Q0-10.2 1.9-9.8L1.5-7.3H-1.5Z", fill=CREAM)
    return group(
        circle(0, 0, 10, fill=colour),
        *(placed(0, 0, spot, turn=turn) for turn in range(0, 360, 45)),
        circle(0, 0, 6.1, fill="#000", opacity=0.18),
        circle(0, 0, 6.1, **pen(CREAM, 0.6)),
        path(star(0, 0.3, 4, 1.9), fill=fade("gold")),
        circle(0, 0, 9.8, **pen("#000", 0.4), opacity=0.3))
