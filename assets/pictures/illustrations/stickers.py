"""The nineteen emotion stickers: one round face, put together from a kit of features."""

from _svg import (circle, edge, ellipse, line, mirrored, outward, path, place, rect, save, sparkle,
                  star, text)

SIZE = 48
INK, WATER, TONGUE = "#4a2508", "#4fb8f5", "#f2626b"
YELLOW = ("#fff08c", "#ffd23f", "#f5a21b")
FLUSHED = ("#ffab6b", "#f4623a", "#cf2b25")
PURPLE = ("#d3a5f7", "#a566e0", "#7236b5")
PALE = ("#b7e2f7", "#f3e58a", "#f5b73b")


def face(colours=YELLOW):
    return (outward("skin", *colours, cx=0.42, cy=0.25, r=0.8) + circle(0, 0, 19.6, "#fff")
            + circle(0, 0, 18, "url(#skin)", **edge(INK, 0.9)))


def stroke(outline, width=1.9):
    return line(outline, INK, width)


def drop(x, y, scale=1, turn=0):
    return place(x, y, path("M0-5Q3.4-.6 3.4 1.6A3.4 3.4 0 0 1-3.4 1.6Q-3.4-.6 0-5Z",
                            WATER, **edge("#fff", 0.8)), scale=scale, turn=turn)


def wide_eyes(pupil, look=0):
    return "".join(ellipse(x, -3.5, 4.6, 5.2, "#fff", **edge(INK, 0.8))
                   + circle(x + look, -3.2, pupil, INK)
                   + circle(x + look + pupil / 3, -3.2 - pupil / 3, pupil / 3, "#fff")
                   for x in (-6.5, 6.5))


def caption(words, x, y, size, colour):
    return text(words, x, y, size, "#fff", **edge("#fff", 2.6)) + text(words, x, y, size, colour)


DOT_EYES = mirrored(ellipse(-6.5, -2.5, 2, 2.8, INK))
HAPPY_EYES = mirrored(stroke("M-10.5-2.5Q-7-8-3.5-2.5"))
SHUT_EYES = mirrored(stroke("M-10.5-2.5Q-7 1-3.5-2.5"))
SCREWED_EYES = mirrored(stroke("M-10.5-7L-4-3.6L-10.5-1"))
WORRIED_BROWS = mirrored(stroke("M-12-9Q-7-9.5-4-12.5", 1.4))
CROSS_BROWS = mirrored(stroke("M-12-9L-3-4.6", 2.4))
BLUSH = mirrored(ellipse(-11, 3.6, 3.8, 2.5, "#f2545b", opacity=0.55))
FROWN = stroke("M-5.5 10.5Q0 5 5.5 10.5")
LAUGH = (path("M-10 3H10Q9 14 0 14Q-9 14-10 3Z", INK) + path("M-8.6 4H8.6L8 6.6H-8Z", "#fff")
         + path("M-5 12Q0 7.6 5 12Q0 14.6-5 12Z", TONGUE))
WAIL = path("M-6.5 12Q-7 3 0 3Q7 3 6.5 12Q0 14-6.5 12Z", INK) + ellipse(0, 11, 4, 1.8, TONGUE)
TEETH = (rect(-8.5, 5, 17, 7, "#fff", 3, **edge(INK, 1.2))
         + stroke("M-8 8.5H8M-4 5V12M0 5V12M4 5V12", 0.7))
SPIRAL = stroke("M0 0a1 1 0 0 1 2 0a2 2 0 0 1-4 0a3 3 0 0 1 6 0a4 4 0 0 1-8 0", 1.2)
VEIN = line("M-4-1.4Q-1.4-1.4-1.4-4M1.4-4Q1.4-1.4 4-1.4M4 1.4Q1.4 1.4 1.4 4"
            "M-1.4 4Q-1.4 1.4-4 1.4", "#b3121b", 1.6)
HORNS = mirrored(path("M-16-8Q-22-15-18-22Q-15-16-8-16Z", "#7236b5", **edge("#fff", 1.2)))
SUNGLASSES = mirrored(path("M0-6.5Q-8-9-16-7Q-16 2-8.5 2Q-2.5 2-1.5-4H0Z", "#1c2226"),
                      line("M-12-2L-9-5.4", "#8fa3ad", 1))
WHITE_FLAG = (line("M14 20L17-20", "#7a4a22", 1.6)
              + path("M17-20Q10-23 7-20Q4-18 0-20L0-10Q4-8 7-10Q10-13 16.3-10Z", "#fff",
                     **edge(INK, 0.7)))
CLUB = place(15, 19, path("M-1.4 0L-4-27Q0-33 4-27L1.4 0Z", "#b9783c", **edge(INK, 0.9)),
             line("M-1-25L-.5-17", "#e0ab72", 1), circle(0, -4, 3.8, "#ffd23f", **edge(INK, 0.9)),
             turn=8)
HANDS = mirrored(place(-10, 13, rect(-4.6, -5, 9.2, 11, "#ffd23f", 4.2, **edge(INK, 0.9)),
                       stroke("M-1.5-4.6V-1M1.5-4.6V-1", 0.7), turn=22))

STICKERS = {
    "ahhh": (face(PALE), wide_eyes(1.2), WORRIED_BROWS, ellipse(0, 9.5, 4.2, 6, INK), HANDS),
    "angry": (face(FLUSHED), DOT_EYES, CROSS_BROWS, TEETH, place(10, -12, VEIN)),
    "chongmat": (face(), place(-7, -3, SPIRAL), place(7, -3, SPIRAL, turn=180),
                 stroke("M-8 9q2-3 4 0t4 0t4 0t4 0"),
                 *(place(x, y, star(5, 4.2, 2, "#ff8f1f", **edge("#fff", 0.9)))
                   for x, y in ((-15, -15), (1, -19), (16, -14)))),
    "cry": (face(), mirrored(path("M-12.5-2H-7.5V16.4Q-11 15-12.5 13Z", WATER)), SHUT_EYES,
            WORRIED_BROWS, WAIL),
    "cry-2": (face(), HAPPY_EYES, LAUGH, mirrored(drop(-16.5, 3, 1.3, 45))),
    "cry-3": (face(), wide_eyes(3.4), WORRIED_BROWS, stroke("M-4 10q2-2.4 4-1q2-1.4 4 1", 1.6),
              mirrored(line("M-10 1.4Q-6.5 3-3 1.4", WATER, 2)), drop(11, 7)),
    "gg": (face(), mirrored(stroke("M-9.5-6l5 5m0-5l-5 5")), stroke("M-4 5H4"), WHITE_FLAG,
           caption("GG", -3, 21, 16, "#c62828")),
    "hehe": (face(), BLUSH, HAPPY_EYES, LAUGH),
    "hehe-2": (face(), SUNGLASSES, stroke("M-6 8.5Q2 13 8.5 6"), sparkle(16, -15, 6.5),
               sparkle(16, -15, 4, "#ffc400")),
    "hehe-3": (face(), BLUSH, stroke("M3.5-3Q7-7 10.5-3"), ellipse(-6.5, -4, 2.2, 3.2, INK),
               path("M-3 8V12A4.2 4.2 0 0 0 5.4 12V7Z", TONGUE, **edge(INK, 0.9)),
               stroke("M-8.5 4.5Q0 11.5 8.5 4.5")),
    "killyou": (HORNS, face(PURPLE), wide_eyes(1.7), CROSS_BROWS,
                path("M-10 4Q0 9 10 4Q7 14 0 14Q-7 14-10 4Z", INK),
                mirrored(path("M-7 5.4L-5 10L-3 6.4Z", "#fff"))),
    "killyou-2": (face(), mirrored(path("M-11-4H-2.5Q-3 1-6.8 1Q-10.5 1-11-4Z", "#fff",
                                        **edge(INK, 0.9))),
                  circle(-5, -2.2, 1.7, INK), circle(8.4, -2.2, 1.7, INK),
                  mirrored(stroke("M-12-6L-2.5-4", 2.2)), stroke("M-5 10Q1 7 6 8.5"),
                  place(9, -12, VEIN, scale=0.85)),
    "oops": (face(), BLUSH, wide_eyes(2, -1.4), ellipse(1, 9, 2.4, 2.8, INK),
             caption("!", 18, -7, 20, "#c62828")),
    "pokerface": (face(), mirrored(stroke("M-11-4H-3.5"), ellipse(-7, -2.4, 1.9, 1.9, INK)),
                  stroke("M-6.5 8H6.5")),
    "pudency": (face(), BLUSH, BLUSH, SHUT_EYES, stroke("M-3.5 6Q0 9.5 3.5 6"), HANDS,
                place(15, -14, path("M0 6C-9 0-5-8 0-3C5-8 9 0 0 6Z", TONGUE, **edge("#fff", 1)),
                      turn=18)),
    "sad": (face(), DOT_EYES, WORRIED_BROWS, FROWN),
    "sleepy": (face(), SHUT_EYES, ellipse(-1, 9, 2.6, 3, INK),
               circle(7.5, 5.5, 4.2, WATER, opacity=0.7, **edge("#fff", 0.8)),
               caption("z", 10, -10, 11, "#2f62c4"), caption("Z", 17.5, -12, 14, "#2f62c4")),
    "stick": (face(), DOT_EYES, CROSS_BROWS, FROWN, CLUB),
    "sweat": (face(), SCREWED_EYES, TEETH, drop(15, -10, 1.6), drop(-16, -12, 0.9, -25)),
}


def main():
    for name, features in STICKERS.items():
        save(name, SIZE, SIZE, place(SIZE / 2, SIZE / 2, *features))


if __name__ == "__main__":
    main()
