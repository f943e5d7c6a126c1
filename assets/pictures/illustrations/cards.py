"""Both styles of the 52 faces, the two backs with their counter badges, and the highlight."""

from _courts import FIGURES, court
from _deck import GOLD, HEIGHT, SUITS_BY_STRENGTH, WIDTH, glossy_pip, large_face, paper, pip
from _svg import (around, circle, clipped, edge, group, line, mirrored, narrow_text, outward, path,
                  place, rect, save, sparkle, star, text)

RANKS = "3 4 5 6 7 8 9 10 J Q K A 2".split()


def _sides(*rows):
    return [(x, y) for y in rows for x in (-1, 1)]


# Pip positions, from -1 to 1 across and down the field between the indices.
PIPS = {
    "2": [(0, -1), (0, 1)],
    "3": [(0, -1), (0, 0), (0, 1)],
    "4": _sides(-1, 1),
    "5": _sides(-1, 1) + [(0, 0)],
    "6": _sides(-1, 0, 1),
    "7": _sides(-1, 0, 1) + [(0, -0.5)],
    "8": _sides(-1, 0, 1) + [(0, -0.5), (0, 0.5)],
    "9": _sides(-1, -1 / 3, 1 / 3, 1) + [(0, 0)],
    "10": _sides(-1, -1 / 3, 1 / 3, 1) + [(0, -2 / 3), (0, 2 / 3)],
}


def classic_face(rank, suit):
    figure = (narrow_text(rank, 2, 19, 20, suit.colour, 0.75) if rank == "10"
              else text(rank, 9.8, 19, 20, suit.colour))
    index = figure + pip(suit, 9.8, 28.5, 11.5)
    if rank in FIGURES:
        middle = court(rank, suit)
    elif rank == "A":
        wreath = circle(0, 0, 15.5, "none", **edge("#d9ad4a", 0.6)) + around(
            24, circle(0, -17.3, 0.55, "#d9ad4a"))
        middle = (place(30, 42, wreath, scale=0.92) + glossy_pip(suit, 30, 42, 20)
                  + sparkle(30, 20.5, 3.5, "#d9ad4a") + sparkle(30, 63.5, 3.5, "#d9ad4a"))
    else:
        height = 16 if len(PIPS[rank]) <= 3 else 11.5 if len(PIPS[rank]) <= 7 else 9.8
        middle = "".join(pip(suit, 30 + 7.2 * x, 42 + 28 * y, height, 180 if y > 0 else 0)
                         for x, y in PIPS[rank])
    return paper() + middle + index + group(index, transform="rotate(180 30 42)")


def back(light, dark, pattern, emblem):
    field = rect(3.5, 3.5, 53, 77, "url(#field)", 3)
    corner = path("M6 6H15Q14 14 6 15Z", dark, **edge(GOLD, 0.6)) + circle(9.4, 9.4, 1.1, GOLD)
    corners = mirrored(corner, about=30)
    return (paper() + outward("field", light, dark, r=0.75) + field
            + clipped("inside", rect(6, 6, 48, 72, "#000"), group(pattern, opacity=0.42))
            + corners + group(corners, transform="rotate(180 30 42)")
            + rect(6, 6, 48, 72, "none", 1, **edge(GOLD, 0.9))
            + place(30, 42, circle(0, 0, 17, dark, **edge(GOLD, 0.9)), emblem))


def coin_back():
    """Red, with interlocking coins and the sun of a bronze drum."""
    coins = "".join(circle(6 + 8 * i, 2 + 8 * j, 5.66, "none", **edge(GOLD, 0.45))
                    for i in range(7) for j in range(11))
    sun = (around(28, path("M-1.2-13.2L0-15.6L1.2-13.2Z", GOLD))
           + circle(0, 0, 12.4, "none", **edge(GOLD, 0.6)) + star(14, 11.4, 4.4, GOLD)
           + circle(0, 0, 2.2, "#8c1a18"))
    return back("#d23b30", "#8c1a18", coins, sun)


def lotus_back():
    """Royal blue, with waves and a lotus seen from above."""
    waves = "".join(circle(6 + 12 * i + 6 * (j % 2), 4 + 4 * j, radius, "#1d3577",
                           **edge("#cfe0ff", 0.45))
                    for j in range(21) for i in range(-1, 5) for radius in (6, 3.6))
    petal = path("M0 0Q-7-8 0-15Q7-8 0 0Z", GOLD, **edge("#14235a", 0.6))
    lotus = (place(0, 0, around(8, petal), turn=22.5, opacity=0.7)
             + place(0, 0, around(8, petal + line("M0-5V-11", "#14235a", 0.4)), scale=0.82)
             + circle(0, 0, 3, "#fff3cf", **edge("#14235a", 0.6)))
    return back("#3458b8", "#14235a", waves, lotus)


def badge(light, dark):
    return (outward("badge", light, dark, cy=0.3, r=0.7) + circle(11, 11, 11, "#000", opacity=0.35)
            + circle(11, 11, 9.7, "url(#badge)", **edge(GOLD, 1.3)))


def main():
    for suit in SUITS_BY_STRENGTH:
        for rank in RANKS:
            save(f"big-icon-{rank}-{suit.digit}", WIDTH, HEIGHT, large_face(rank, suit))
            save(f"classic-icon-{rank}-{suit.digit}", WIDTH, HEIGHT, classic_face(rank, suit))
    save("card-back-0", WIDTH, HEIGHT, coin_back())
    save("card-back-1", WIDTH, HEIGHT, lotus_back())
    save("number-bg-classic", 22, 22, badge("#6d1614", "#330908"))
    save("number-bg-royal", 22, 22, badge("#1d3275", "#0a1233"))
    # The wash is faint, so that black suits stay black under it.
    save("card-hilight", WIDTH, HEIGHT,
         rect(1, 1, WIDTH - 2, HEIGHT - 2, "#ffc400", 4.8, opacity=0.13),
         rect(2.4, 2.4, WIDTH - 4.8, HEIGHT - 4.8, "none", 3.6, opacity=0.35, **edge("#ffd54f", 2)),
         rect(1, 1, WIDTH - 2, HEIGHT - 2, "none", 4.8, **edge("#ffb300", 2)))


if __name__ == "__main__":
    main()
