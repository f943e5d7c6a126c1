"""The jack, queen and king of the classic style: a scholar, an empress and an emperor."""

from _deck import BLACK, CLUB, DIAMOND, GOLD, HEART, PAPER, RED, SPADE, pip
from _svg import circle, clipped, edge, ellipse, group, line, mirrored, path, place, rect

SKIN, INK = "#f8d5b0", "#3a2418"
PEN = edge(INK, 0.45)

# The robe, its trim and the wall behind the figure.
COLOURS = {
    HEART: (RED, "#1f6f63", "#fdeadb"),
    DIAMOND: ("#e0662a", "#8e1f3a", "#fdf0cf"),
    CLUB: ("#1f7a5a", RED, "#e6f1dc"),
    SPADE: ("#28488c", RED, "#e2ebf5"),
}

# The frame steps round the two corner indices.
FRAME = "M20 4.5H53.5Q55.5 4.5 55.5 6.5V47H42V77.5Q42 79.5 40 79.5H6.5Q4.5 79.5 4.5 77.5V37H18" \
        "V6.5Q18 4.5 20 4.5Z"


def _robe(suit, robe, trim):
    """Figures are drawn round the middle of the face."""
    return (path("M-19 23Q-18 11-5 8.5H5Q18 11 19 23Z", robe, **PEN)
            + mirrored(line("M-11 10.8Q-13.5 16-12.5 22", GOLD, 1.2),
                       circle(-15.3, 17.5, 0.8, GOLD))
            + rect(-2.6, 5, 5.2, 6, SKIN)
            + path("M-7.5 9L-3 7.4L0 11L3 7.4L7.5 9Q7 17 0 21Q-7 17-7.5 9Z", trim, **PEN)
            + line("M-6.6 9.6Q-6 16.4 0 20Q6 16.4 6.6 9.6", GOLD, 0.9)
            + pip(suit, 0, 15.4, 4.6, fill=PAPER))


def _face():
    return (path("M-6-4Q-6.6 7 0 7.8Q6.6 7 6-4Q0-9-6-4Z", SKIN, **PEN)
            + mirrored(ellipse(-2.6, 0.2, 0.75, 0.95, INK),
                       line("M-4-1.8Q-2.7-2.7-1.4-2", INK, 0.5),
                       circle(-3.9, 2.9, 1.2, "#ee8f7a", opacity=0.55))
            + line("M-.6 2.6Q0 3.1.6 2.6", "#b9795a", 0.5))


def _jack(suit, robe, trim):
    spear = (line("M14 22V-6", "#7a4a22", 1.3)
             + path("M14-15L16.4-8L14-5L11.6-8Z", "#cfd8dc", **PEN)
             + path("M14-5Q17.5-2 16.5 2L14 0L11.5 2Q10.5-2 14-5Z", RED))
    hat = (mirrored(path("M-6-6Q-13-10-13-6.5Q-12-3.5-6-5Z", BLACK))
           + path("M-4-9Q-4.5-15 0-15Q4.5-15 4-9Z", trim, **PEN)
           + path("M-7-3.4Q-7.6-11 0-11Q7.6-11 7-3.4Q0-5.6-7-3.4Z", robe, **PEN)
           + line("M-6.6-4.4Q0-6.6 6.6-4.4", GOLD, 1.1) + circle(0, -8.2, 1.2, GOLD))
    return (spear + _robe(suit, robe, trim) + ellipse(0, -1, 7.2, 5.6, BLACK) + _face()
            + line("M-1.7 4.6Q0 6 1.9 4.4", "#a23a2e", 0.6) + hat)


def _queen(suit, robe, trim):
    lotus = place(14, 3, line("M0 0Q1 8-1 16", "#2f7d4a", 0.9),
                  mirrored(path("M0 1Q-5 1-5-4Q-1-4 0 1Z", "#ef7f9f", **PEN)),
                  path("M0 1Q-4-3 0-7.5Q4-3 0 1Z", "#f9b4c8", **PEN))
    turban = (ellipse(0, -4.4, 11.4, 10.4, GOLD, **PEN) + ellipse(0, -4, 9.6, 8.6, robe)
              + ellipse(0, -3.6, 8.2, 7.2, "none", **edge(GOLD, 0.5)))
    return (turban + path("M-7-3Q-9 7-7 11H7Q9 7 7-3Q0-14-7-3Z", BLACK) + _robe(suit, robe, trim)
            + _face() + mirrored(path("M0-5.6Q-3-2.4-6.6-1.4Q-7.6-8.6 0-8.8Z", BLACK),
                                 circle(-6.4, 4.2, 0.9, GOLD))
            + path("M-1.7 4.8Q0 4 1.7 4.8Q0 6.8-1.7 4.8Z", RED)
            + circle(0, -12.4, 1.6, trim, **edge(PAPER, 0.5)) + lotus)


def _king(suit, robe, trim):
    sword = (path("M12.8 9V-10L14.3-13.5L15.8-10V9Z", "#dde5e8", **PEN)
             + line("M14.3-9V8", "#90a4ae", 0.4) + rect(10.5, 8.4, 7.6, 1.9, GOLD, 0.9, **PEN))
    beard = (path("M-6.2 1Q-7 9 0 13.4Q7 9 6.2 1Q5 5 0 4Q-5 5-6.2 1Z", "#f1eee6", **PEN)
             + line("M-1.2 6.2Q0 7 1.2 6.2", "#a23a2e", 0.6)
             + mirrored(path("M0 3.4Q-3 2.6-5 6Q-1.6 6.2 0 4.6Z", "#fff", **PEN)))
    crown = (ellipse(0, -9, 6, 4.6, robe, **PEN)
             + path("M-6.8-3.6L-8.8-12.4L-4-8.4L0-14L4-8.4L8.8-12.4L6.8-3.6Q0-5.2-6.8-3.6Z", GOLD,
                    **PEN)
             + mirrored(circle(-8.8, -12.6, 1, PAPER, **PEN), circle(-4.2, -6, 0.8, trim))
             + circle(0, -14.2, 1, PAPER, **PEN) + circle(0, -7.2, 1.4, RED))
    return (ellipse(0, 1, 8, 7, "#dcd8ce", **PEN) + _robe(suit, robe, trim) + _face() + beard
            + crown + sword)


FIGURES = {"J": _jack, "Q": _queen, "K": _king}


def court(rank, suit):
    """The framed double figure that fills a court card."""
    robe, trim, wall = COLOURS[suit]
    half = place(34.5, 22, FIGURES[rank](suit, robe, trim))
    upper = clipped("upper", rect(0, 0, 60, 42, "#000"), half)
    sash = rect(0, 40.3, 60, 3.4, GOLD, **PEN) + "".join(
        circle(x, 42, 0.75, trim) for x in range(6, 56, 4))
    return clipped("frame", path(FRAME, "#000"), rect(0, 0, 60, 84, wall), upper,
                   group(upper, transform="rotate(180 30 42)"), sash) + line(FRAME, "#c79a3a", 0.7)
