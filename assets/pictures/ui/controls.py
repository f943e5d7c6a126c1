"""The round buttons, their bare glyphs, and the parts of the on/off switch."""

from _drawing import (CREAM, NIGHT, RIM, circle, downwards, edge, fade, group, inset, path, pen,
                      placed, polar, rect, save, shadowed, star)


def line(outline, width=2.4):
    return path(outline, **pen(CREAM, width))


def solid(outline):
    return path(outline, fill=CREAM, fill_rule="evenodd", **edge(CREAM, 1.2))


def dot(x, y, radius):
    return circle(x, y, radius, fill=CREAM)


def mirrored(glyph):
    return group(glyph, transform="matrix(-1 0 0 1 24 0)")


def gear():
    tooth = ((7.2, -16), (9.8, -10), (9.8, 10), (7.2, 16))
    corners = (polar(12, 12, radius, turn + offset)
               for turn in range(0, 360, 45) for radius, offset in tooth)
    return solid("M" + "L".join(corners) + "ZM8 12a4 4 0 1 0 8 0a4 4 0 1 0-8 0Z")


SPEAKER = solid("M3 9.5H6.5L11.5 5V19L6.5 14.5H3Z")
NOTES = (line("M9 17V6L18.5 4V15M9 7.5L18.5 5.5", 2)
         + dot(6.8, 17.3, 3.2) + dot(16.3, 15.3, 3.2))
STRIKE = path("M4 4L20 20", **pen("#173334", 5.4)) + path("M4 4L20 20", **pen("#ff7a6b", 2.4))
TRIANGLE = solid("M16 5.5V18.5L6 12Z")
UNDO = line("M8.5 4.5L4 9L8.5 13.5M4.5 9H14.5a5.25 5.25 0 0 1 0 10.5H9")

# Each is drawn in a square of 24.
GLYPHS = {
    "back": line("M14.5 4.5L7 12L14.5 19.5", 2.8),
    "menu": line("M4.5 6H19.5M4.5 12H19.5M4.5 18H19.5", 2.6),
    "close": line("M6 6L18 18M18 6L6 18", 2.8),
    "settings": gear(),
    "statistics": line("M5.5 18.5V13M12 18.5V4.5M18.5 18.5V9", 3.6),
    "sound-on": SPEAKER + line("M15.3 9a4.4 4.4 0 0 1 0 6M18.3 6a8.6 8.6 0 0 1 0 12", 2),
    "sound-off": SPEAKER + path("M15.7 9l6 6m0-6l-6 6", **pen("#ff7a6b", 2.2)),
    "music-on": NOTES,
    "music-off": NOTES + STRIKE,
    "help": line("M7.6 8.2a4.4 4.4 0 1 1 6.8 3.7Q12 13.2 12 15", 2.7) + dot(12, 19.8, 1.8),
    "fan-page": dot(9, 7.5, 3.7) + dot(17, 8.5, 2.8) + solid("M2.8 19a6.2 6 0 0 1 12.4 0Z")
                + solid("M16.3 13.6Q21.4 13.6 21.4 19H18Q18 15.8 16.3 13.6Z"),
    "rate": solid(star(12, 12.4, 9.8, 4.5)),
    "share": line("M16.5 5.5L5.5 12L16.5 18.5", 1.8)
             + dot(16.5, 5.5, 3.2) + dot(5.5, 12, 3.2) + dot(16.5, 18.5, 3.2),
    "more-games": "".join(rect(x, y, 7.4, 7.4, 2, fill=CREAM)
                          for x in (3.6, 13) for y in (3.6, 13)),
    "leaderboard": solid("M3.5 19V14.5H7V19ZM10 19V11.5H14V19ZM17 19V16H20.5V19Z")
                   + path(star(12, 5.6, 4.6, 2), fill=CREAM),
    "achievements": solid("M7.5 4H16.5V9.5a4.5 4.5 0 0 1-9 0ZM8 20.5V19H16V20.5Z")
                    + line("M7 6H3.5Q3.5 11 8 11.5M17 6H20.5Q20.5 11 16 11.5M12 14V19", 1.8),
    "language": line("M3 12a9 9 0 0 0 18 0a9 9 0 0 0-18 0H21M12 3Q4.5 12 12 21Q19.5 12 12 3", 1.8),
    "download": line("M12 3.5V14.5M7 10L12 15L17 10M5.5 19.5H18.5"),
    "previous": TRIANGLE,
    "next": mirrored(TRIANGLE),
    "plus": line("M5 12H19M12 5V19", 3),
    "minus": line("M5 12H19", 3),
    "sort": line("M7.5 19V5M3.5 9L7.5 5L11.5 9M16.5 5V19M12.5 15L16.5 19L20.5 15", 2.2),
    "fast-forward": solid("M4.5 6.5L12 12L4.5 17.5ZM13.5 6.5L21 12L13.5 17.5Z"),
    "pause": line("M8 6V18M16 6V18", 3.6),
    "step": solid("M6 6L14.5 12L6 18Z") + line("M18 6V18"),
    "undo": UNDO,
    "redo": mirrored(UNDO),
    "edit": solid("M4.5 19.5L5.5 15.5L13.5 7.5L16.5 10.5L8.5 18.5Z"
                  "M15.5 5.5L17.3 3.7L20.3 6.7L18.5 8.5Z"),
    "debug": solid("M8 11H16V15.5a4 4.5 0 0 1-8 0ZM9 8.3a3 3.2 0 0 1 6 0Z")
             + line("M8 11.5L4.5 9M8 14H3.5M8 16.5L5 19.5M16 11.5L19.5 9M16 14H20.5"
                    "M16 16.5L19 19.5M10.5 6L9 3.5M13.5 6L15 3.5", 1.6),
    "display": line("M2.5 12Q12-.5 21.5 12Q12 24.5 2.5 12Z", 2) + dot(12, 12, 3.2),
    "bind": dot(12, 7.5, 4.2) + solid("M5 19.5a7 5.8 0 0 1 14 0Z"),
    "emotion": line("M3 12a9 9 0 0 0 18 0a9 9 0 0 0-18 0M8 14.3Q12 18.5 16 14.3", 1.9)
               + dot(9, 9.8, 1.4) + dot(15, 9.8, 1.4),
}

# These also stand alone, beside a caption or on a wide button.
BARE = ("settings", "leaderboard", "achievements", "more-games", "fan-page", "rate", "help",
        "sound-on", "music-on", "language", "download", "previous", "next", "sort", "fast-forward")


def round_button(name, glyph, colours="slate"):
    save(f"btn-{name}", 30, 30,
         circle(15, 15.2, 14.8, fill=NIGHT, opacity=0.4),
         circle(15, 14.8, 14.2, fill=fade("rim")),
         circle(15, 14.8, 13, fill=fade(colours), **edge(NIGHT, 0.3)),
         downwards("shine", (0, "#fff", 0.14), (0.6, "#fff", 0)),
         circle(15, 14.8, 11.8, fill=fade("shine")),
         shadowed(placed(6.36, 6.16, glyph, scale=0.72)))


def switch():
    width, height = 52, 26
    radius = height / 2

    def track(name, fill, sign):
        save(name, width, height, inset(width, height, 0, radius, fill=fill),
             downwards("hollow", (0, "#000", 0.35), (0.45, "#000", 0)),
             inset(width, height, 0, radius, fill=fade("hollow")),
             inset(width, height, 0.5, radius, **pen(RIM, 1), opacity=0.7), sign)

    save("switch-mask", width, height, inset(width, height, 0, radius, fill="#fff"))
    track("switch-on", "#25a574", line("M10.5 13.3L14 16.8L20.5 9.5", 2.2))
    track("switch-off", "#2b3837", circle(37, 13, 3.8, **pen("#8d9a98", 1.8)))
    save("switch-button", height, height, shadowed(circle(13, 13, 10.8, fill=fade("gold"))),
         circle(13, 13, 10.4, **pen("#fff3c4", 0.8), opacity=0.8),
         circle(13, 13, 6.5, **pen("#b9800f", 0.8), opacity=0.45))


for name, glyph in GLYPHS.items():
    round_button(name, glyph, "red" if name == "close" else "slate")
for name in BARE:
    save(f"glyph-{name}", 18, 18, placed(0, 0, GLYPHS[name], scale=0.75))
switch()
