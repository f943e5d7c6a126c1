"""What every picture of a card shares: the paper, the suit signs and the large-index face."""

from typing import NamedTuple

from _svg import downward, edge, line, narrow_text, path, place, rect, text

WIDTH, HEIGHT = 60, 84
RED, BLACK, GOLD, PAPER = "#c62828", "#1c2226", "#f3c969", "#fffdf6"


class Suit(NamedTuple):
    digit: int  # as it appears in frame names
    colour: str
    sheen: str
    outline: str  # twenty units high, centred on the origin
    glint: str


HEART = Suit(1, RED, "#ea5545",
             "M0 9.6C-2.4 5.6-9.6 1.6-9.6-3.9C-9.6-10-2-11 0-4.9C2-11 9.6-10 9.6-3.9"
             "C9.6 1.6 2.4 5.6 0 9.6Z", "M-7.6-3.6Q-7.6-6.6-5-7")
DIAMOND = Suit(2, RED, "#ea5545",
               "M0-10.4Q3.4-4.6 8.2 0Q3.4 4.6 0 10.4Q-3.4 4.6-8.2 0Q-3.4-4.6 0-10.4Z",
               "M-5-.6Q-2.8-3-1-5.6")
CLUB = Suit(3, BLACK, "#4a5962",
            "M-2.9-1.9A4.6 4.6 0 1 1 2.9-1.9A4.6 4.6 0 1 1 .9 3.6Q1.1 8 3.8 10H-3.8"
            "Q-1.1 8-.9 3.6A4.6 4.6 0 1 1-2.9-1.9Z", "M-2.8-5.6Q-2.6-7.8-.6-8.3")
SPADE = Suit(4, BLACK, "#4a5962",
             "M0-10.2C2.6-5.8 9-2.6 9 2.2C9 7 3 8 .8 4.2Q1.2 8.2 3.8 10H-3.8Q-1.2 8.2-.8 4.2"
             "C-3 8-9 7-9 2.2C-9-2.6-2.6-5.8 0-10.2Z", "M-7 1.8Q-6.8-.6-4-3")
SUITS_BY_STRENGTH = (SPADE, CLUB, DIAMOND, HEART)


def pip(suit, x, y, height, turn=0, fill=None):
    return place(x, y, path(suit.outline, fill or suit.colour), scale=height / 20, turn=turn)


def glossy_pip(suit, x, y, height):
    name = f"suit{suit.digit}"
    return downward(name, suit.sheen, suit.colour, suit.colour) + place(
        x, y, path(suit.outline, f"url(#{name})"), line(suit.glint, "#fff", 0.9, opacity=0.45),
        scale=height / 20)


def paper():
    """The blank card. Its dark rim keeps overlapping cards apart."""
    return (downward("paper", "#fff", PAPER, "#f4eddb")
            + rect(0, 0, WIDTH, HEIGHT, "#1d160a", 5.6, opacity=0.42)
            + rect(0.7, 0.5, WIDTH - 1.2, HEIGHT - 1.3, "url(#paper)", 5))


def large_index(rank, suit):
    figure = (narrow_text(rank, 2.4, 25, 28, suit.colour, 0.78) if rank == "10"
              else text(rank, 15, 25, 28, suit.colour))
    return figure + pip(suit, 15, 39, 18)


# The headgear that marks a court card in the large style, standing on the origin.
_HEADGEAR = {
    "J": "M-6.5 0V-3Q-12-3-11-6.5Q-8-7-6-5Q-6-8-3-8Q-3-11.5 0-11.5Q3-11.5 3-8Q6-8 6-5Q8-7 11-6.5"
         "Q12-3 6.5-3V0Z",
    "Q": "M-6 0L-8.5-7Q-4-3-3.5-8Q-1.5-6 0-11Q1.5-6 3.5-8Q4-3 8.5-7L6 0Z",
    "K": "M-7 0L-9-9.5L-4-5.5L0-11.5L4-5.5L9-9.5L7 0Z",
}


def large_face(rank, suit):
    """The face that is easiest to read: a big index and one big suit sign."""
    headgear = ""
    if rank in _HEADGEAR:
        headgear = downward("brass", "#ffe082", "#e9a820") + place(
            40, 43, path(_HEADGEAR[rank], "url(#brass)", **edge("#a86f10", 0.7)),
            line("M-6.4-2.2H6.4", "#a86f10", 0.7))
    return paper() + large_index(rank, suit) + glossy_pip(suit, 40, 62.5, 31) + headgear
