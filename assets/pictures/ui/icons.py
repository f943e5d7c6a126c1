"""Coloured icons for rewards, statistics and notices, the language flags, and the two spinners."""

from _drawing import (BRONZE, CHERRY, CREAM, MONEY, circle, clipped, edge, element, fade, group,
                      inset, path, pen, placed, polar, rect, save, shadowed, sparkle, star, stops)
from _motifs import card, suit

GOLDEN = dict(fill=fade("gold"), **edge(BRONZE, 0.8))
SCARLET = dict(fill=fade("red"), **edge("#6e1512", 0.8))
STAR = star(16, 16.7, 14, 6.8)
BOLT = "M19.5 2L6.5 18H14L11.5 29.5L25.5 12.5H17.5Z"


def badge(colours):
    return circle(16, 15.7, 13.8, fill=fade("rim")) + circle(16, 15.7, 12.2, fill=fade(colours))


# Each is drawn in a square of 32.
ICONS = {
    "gift": (
        rect(5.5, 15, 21, 14, 1.5, **SCARLET), rect(5.5, 16, 21, 2, opacity=0.25),
        path("M16 10C13 0 5 3 8.5 7.8Q10.5 10 16 10Q21.5 10 23.5 7.8C27 3 19 0 16 10Z",
             **GOLDEN),
        rect(3.5, 10, 25, 6, 1.5, **SCARLET), rect(13.5, 9.5, 5, 19.5, 0.6, **GOLDEN),
        sparkle(28.5, 4, 2.6)),
    "video": (
        rect(2, 5, 28, 22, 4, fill=fade("rim")), rect(3.3, 6.3, 25.4, 19.4, 2.8, fill=fade("red")),
        *(rect(x, y, 2.4, 2.6, 0.6, fill=CREAM, opacity=0.8)
          for x in (5, 24.6) for y in (8.4, 12.6, 16.8, 21)),
        path("M13 11.5L20.5 16L13 20.5Z", fill=CREAM, **edge(CREAM, 1.5))),
    "star": (
        path(STAR, **GOLDEN),
        *(path(f"M16 16.7L{polar(16, 16.7, 13.4, turn)}L{polar(16, 16.7, 6.5, turn + 36)}Z",
               fill=BRONZE, opacity=0.2) for turn in range(0, 360, 72))),
    "tick": (badge("felt"), path("M9.8 16.2L14.2 20.6L22.4 11.2", **pen(CREAM, 3.4))),
    "trophy": (
        path("M9 6.5H3.8Q3.5 14.5 11 15.5M23 6.5H28.2Q28.5 14.5 21 15.5",
             **pen("#e9a820", 2)),
        path("M14.3 18H17.7Q17.7 23 21 25H11Q14.3 23 14.3 18Z", **GOLDEN),
        path("M8 3H24V10Q24 18 16 19.8Q8 18 8 10Z", **GOLDEN),
        rect(8.5, 24.5, 15, 4.5, 1.2, fill=fade("wood"), **edge("#45250d", 0.8)),
        path(star(16, 10.8, 4.6, 2), fill=BRONZE, opacity=0.75)),
    "medal": (
        path("M7 2H13.5L19 13H12.5Z", **SCARLET), path("M25 2H18.5L13 13H19.5Z", **SCARLET),
        circle(16, 20, 9.3, **GOLDEN), circle(16, 20, 6.8, **pen(BRONZE, 0.6), opacity=0.6),
        path(star(16, 20.3, 5, 2.2), fill=BRONZE, opacity=0.75)),
    "loss": (
        placed(16, 16, suit("heart", fade("red")), scale=2.7, **edge("#ffb3a7", 0.25)),
        path("M16 9L13.2 14L18.2 17.5L14.6 22L16 28", **pen("#3a0c0a", 1.7))),
    "chop": (
        placed(13, 16, card("heart"), path("M-6.4-8.3c.2-1.7 3-1.5 2.5.2L-6.4-5.5h2.7",
                                           **pen(CHERRY, 0.8)), scale=1.1, turn=-12),
        placed(23, 17, path("M-1.3-11H1.3V12H-1.3Z", fill=fade("wood"), **edge("#45250d", 0.7)),
               path("M2.5-9V-4H-2Q-5-4-7.5-.5Q-11-6.5-7.5-12.5Q-5-9-2-9Z", fill=fade("silver"),
                    **edge("#3d4a50", 0.7)), turn=14)),
    "instant-win": (path(BOLT, **GOLDEN), sparkle(6.5, 7, 3.2), sparkle(25.5, 23.5, 3.6)),
    "globe": (
        badge("blue"),
        path("M16 3.8Q6 15.7 16 27.6Q26 15.7 16 3.8V27.6M4.2 15.7H27.8"
             "M6.8 8.3Q16 12 25.2 8.3M6.8 23.1Q16 19.4 25.2 23.1", **pen(CREAM, 1.1))),
    "notice": (badge("blue"), path("M16 14.8V22.5", **pen(CREAM, 3.4)),
               circle(16, 9.3, 2.1, fill=CREAM)),
    "clock": (badge("ivory"), path("M16 8V16L21 19", **pen("#1d3b3a", 2.2))),
    "no-ads": (
        circle(16, 15.7, 12.5, fill=fade("ivory")),
        path("M7.8 20.2L11.3 11.2L14.8 20.2M9 17.7H13.6M17.8 11.2V20.2H19.5"
             "a4.2 4.5 0 0 0 0-9Z", **pen("#1d3b3a", 1.9)),
        path("M7.3 7L24.7 24.4", **pen(CHERRY, 2.2)), circle(16, 15.7, 12.5, **pen(CHERRY, 2.8))),
}


def flag(name, *cloth):
    width, height = 42, 28
    save(name, width, height, clipped(inset(width, height, 0.5, 4), *cloth),
         inset(width, height, 0.5, 4, **pen(fade("rim"), 1)))


def spinner():
    """Twelve dots, brightest at the head, for a clockwise turn."""
    dots = (placed(20, 20, circle(0, -15.5, 1.6 + i * 0.14, fill=MONEY, opacity=(i + 1.5) / 12.5),
                   turn=30 * (i + 1)) for i in range(12))
    save("spinner", 40, 40, *dots)


def round_light():
    """The rays that turn behind a reward."""
    radius = 70
    glow = element("radialGradient", stops((0, "#fff3c4", 0.9), (0.45, MONEY, 0.4), (1, MONEY, 0)),
                   id="glow", gradientUnits="userSpaceOnUse", cx=radius, cy=radius, r=radius)
    rays = (path(f"M{radius} {radius}L{polar(radius, radius, radius, turn - 7)}"
                 f"L{polar(radius, radius, radius, turn + 7)}Z") for turn in range(0, 360, 30))
    save("round-light", 2 * radius, 2 * radius, glow,
         group(circle(radius, radius, radius, opacity=0.3), *rays, fill=fade("glow")))


for name, shapes in ICONS.items():
    save(f"icon-{name}", 32, 32, shadowed(*shapes))
for name in ("gift", "video", "star"):
    save(f"icon-{name}-large", 64, 64, shadowed(placed(0, 0, *ICONS[name], scale=2)))

SALTIRE, CROSS = "M0 0L42 28M42 0L0 28", "M21 0V28M0 14H42"
flag("flag-vi", rect(0, 0, 42, 28, fill="#da251d"), path(star(21, 14.6, 9, 3.44), fill="#ffde00"))
flag("flag-en", rect(0, 0, 42, 28, fill="#1b3a85"),
     path(SALTIRE, **pen("#fff", 5.4)), path(SALTIRE, **pen("#c8102e", 1.9)),
     path(CROSS, **pen("#fff", 9)), path(CROSS, **pen("#c8102e", 5.4)))
spinner()
round_light()
