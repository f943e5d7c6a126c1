"""The portraits of the six players. Each is drawn round the middle of the face."""

from _svg import (around, circle, clipped, edge, ellipse, group, line, mirrored, outward, path,
                  place, rect, save)

SIZE = 64
INK, LIPS = "#2b1b17", "#8f2f2a"

OVAL = "M-14-8Q-14-19 0-19Q14-19 14-8V1Q13 15 0 17Q-13 15-14 1Z"
SQUARE = "M-14.5-8Q-14.5-19 0-19Q14.5-19 14.5-8V5Q14 17 0 17.5Q-14 17-14.5 5Z"
SHOULDERS = "M-28 38Q-28 22-8 19.5H8Q28 22 28 38Z"


def neck(shade):
    return path("M-5.5 12V21Q0 28 5.5 21V12Z", shade)


def head(outline, skin, shade):
    return (mirrored(ellipse(-14.6, 2, 3, 4, skin), line("M-15.6.6Q-14 1.5-15 3.8", shade, 0.8))
            + path(outline, skin) + mirrored(ellipse(-8.8, 6.4, 3, 2, "#f0605a", opacity=0.28))
            + line("M-1.6 5.6Q0 7.2 1.6 5.6", shade, 1.2))


def eye(x, iris):
    return (ellipse(x, 0.6, 2.9, 2.9, "#fff") + circle(x, 0.7, 2.25, iris)
            + circle(x, 0.7, 1.3, INK) + circle(x + 0.8, -0.2, 0.75, "#fff")
            + line(f"M{x - 3} 0Q{x}-4 {x + 3} 0", INK, 0.9))


def eyes(iris="#5a3520"):
    return eye(-6, iris) + eye(6, iris)


def brows(colour, width=1.4):
    return mirrored(line("M-9.4-4.4Q-6.4-6.2-3.2-5", colour, width))


def lashes():
    return mirrored(line("M-8.6-.8L-10.2-1.8", INK, 0.9))


def grin():
    return (path("M-5.4 9Q0 10 5.4 9Q4.4 14.2 0 14.2Q-4.4 14.2-5.4 9Z", LIPS)
            + path("M-4.6 9.4Q0 10.3 4.6 9.4L4 11.3Q0 12-4 11.3Z", "#fff"))


def brad():
    """Fair quiff, dinner jacket, and never in doubt."""
    hair = "#e2a93b"
    return (path(SHOULDERS, "#22304f") + path("M-8 19L0 38L8 19Z", "#fff") + neck("#e3a67e")
            + mirrored(path("M-8 19L-13 25L-9 27L-10 30L0 40Z", "#36497a"),
                       path("M0 26L-5.5 23V29Z", "#d9483b")) + circle(0, 26, 1.6, "#a3241f")
            + head(SQUARE, "#f9c9a2", "#dc9a70") + eyes("#2f7fc1") + brows("#a9741c", 1.7) + grin()
            + path("M-14.5 0Q-19-14-11-19Q-8-28 5-26Q13-25 18-27Q19-21 15.5-18Q18-10 14.5 0"
                   "L12.4-9Q10-12 9-12Q-2-8-11-12Q-13-8-14.5 0Z", hair)
            + line("M-9-16Q-3-24 11-22M-3-14Q5-15 13-19", "#f9d77e", 1.2))


def kevin():
    """Round glasses and a hood: he counts the cards."""
    return (path(SHOULDERS, "#e8902a") + ellipse(0, 21, 15, 7, "#bd6a14") + neck("#dca273")
            + mirrored(line("M-5 27V34", "#fff3dc", 1.2)) + head(OVAL, "#f5c897", "#d59a68")
            + eyes() + mirrored(line("M-9.4-6.4Q-6.4-8-3.2-7", INK, 1.2))
            + line("M-3.8 10.4Q.5 13.6 4.6 9.8", LIPS, 1.3)
            + path("M-14 1Q-20-13-13-19L-15-23L-8-22L-5-26L0-23.5L6-26L8-22Q21-18 14 1L12-10L8-8"
                   "L6-12L1-8.6L-1-12L-7-8.6L-8-12L-12-8Z", "#20222e")
            + line("M-9-18Q-3-21 4-19.6", "#4d536e", 1.3)
            + mirrored(circle(-6.4, 0.8, 5.1, "#fff", fill_opacity=0.16, **edge("#1d3b5a", 1.2)),
                       line("M-11.5 0L-14-1M-1.4 0Q-.8-.8 0-.8", "#1d3b5a", 1.1)))


def wayne():
    """The old hand, in a hat and a fine moustache."""
    grey = "#ecebe6"
    return (path(SHOULDERS, "#efe6d2") + neck("#c4885c")
            + mirrored(path("M-28 38Q-27 23-10 20L-1 38Z", "#6b4430"),
                       path("M-6 18L0 25L-5 28L-9 21Z", "#fff"),
                       path("M-12-10Q-19-8-15.5 1H-12Z", grey))
            + head(SQUARE, "#e5ae80", "#bd7f52")
            + mirrored(ellipse(-6, 1, 1.6, 2, INK), line("M-10 1.4L-11.8 2.4", "#bd7f52", 0.7))
            + circle(-5.5, 0.3, 0.55, "#fff") + circle(6.5, 0.3, 0.55, "#fff") + brows(grey, 2.4)
            + line("M-3 13Q0 14.6 3 13", LIPS, 1.2)
            + mirrored(path("M0 7.6Q-4 5.6-7 9Q-9 10.6-11 8.6Q-10 13.6-4 12Q-1 11.4 0 10Z", grey))
            + path("M-14-11L-12-24Q-6-27 0-24Q6-27 12-24L14-11Z", "#7a5238")
            + path("M-13.4-16Q0-13 13.4-16L14.2-10H-14.2Z", "#a3241f")
            + path("M-23-12Q0-9.6 0-11Q0-9.6 23-12Q21-7 0-7.2Q-21-7-23-12Z", "#553622")
            + path("M8-13Q9-22 16-23Q16-16 8-13Z", "#f3c969"))


def jesse():
    """Curls, a beard and headphones."""
    hair = "#241713"
    curls = "".join(circle(x, y, 5.6, hair) for x, y in
                    ((-12, -12), (-10, -18), (-3.5, -21), (3.5, -21), (10, -18), (12, -12)))
    return (path(SHOULDERS, "#17877d") + neck("#7d4a2c") + curls
            + head(OVAL, "#ac6f45", "#7d4a2c")
            + path("M-14 2Q-12 9-7 8.6Q0 6 7 8.6Q12 9 14 2Q15 18 0 19.6Q-15 18-14 2Z", hair)
            + grin() + eyes() + brows(hair, 1.8)
            + path("M-14-2Q-17-21 0-21Q17-21 14-2L11.4-10.6Q0-13-11.4-10.6Z", hair)
            + line("M-10-18q1-2.5 3.5-2M-2-22q2-1.6 4 0M7-19q2.5-.5 3.5 2", "#56392d", 1)
            + line("M-13 22Q0 35 13 22", "#2a2f36", 2.6)
            + mirrored(place(-12.5, 22.5, rect(-4, -5.5, 8, 11, "#f4f0e6", 3.6),
                             rect(-2, -3.5, 4, 7, "#e2503f", 2), turn=-24)))


def taylor():
    """A red bob, freckles and a wink."""
    hair = "#c9502a"
    freckles = mirrored(*(circle(x, y, 0.45, "#c9784a")
                          for x, y in ((-9.6, 5.4), (-7.4, 6.2), (-9, 7.4))))
    return (path("M-18 16Q-24-23 0-24Q24-23 18 16Q10 21 0 17Q-10 21-18 16Z", "#a03a1c")
            + path(SHOULDERS, "#3d6aa8") + path("M-9 19H9L7 38H-7Z", "#fff8e7") + neck("#eab394")
            + line("M-7 29H7M-7 33H7", "#d9483b", 1.5)
            + mirrored(path("M-8 19L-15 25L-7 30Z", "#5d8bc9"))
            + head(OVAL, "#fdd9bd", "#e3a582") + freckles + eye(-6, "#3b8f55")
            + line("M3.2 1.4Q6-1.8 9 1.2L10.4.2M-8.6-.8L-10.2-1.8", INK, 1.2)
            + brows("#a03a1c", 1.1) + grin()
            + path("M6-14Q-2-6-13-6Q-13 6-16 12Q-25-22 0-23.5Q25-22 16 12Q14-6 6-14Z", hair)
            + line("M-13-13Q-8-20 1-19.6", "#ee8a56", 1.4)
            + line("M10-13L15-10M11.4-15.6L16-13", "#ffd54f", 1.3))


def emma():
    """Long dark hair, a silk collar and an apricot blossom."""
    hair = "#2a1c26"
    blossom = around(5, ellipse(0, -3, 2.3, 2.9, "#ffd54f")) + circle(0, 0, 1.5, "#e2692a")
    return (path("M-21 36Q-19 18-19.5-2Q-20-24 0-24Q20-24 19.5-2Q19 18 21 36Z", hair)
            + path("M-24 38Q-24 23-6 20H6Q24 23 24 38Z", "#cf2f55") + neck("#e6ae88")
            + path("M-6 18Q0 21 6 18V23Q0 26-6 23Z", "#cf2f55", **edge("#f3c969", 0.8))
            + line("M0 24.6Q-4 30-14 30", "#f3c969", 0.8)
            + head(OVAL, "#fbd3b0", "#dfa37a") + eyes() + lashes() + brows(hair, 1)
            + path("M-4.2 10Q-1.5 9.2 0 10Q1.5 9.2 4.2 10Q0 15.6-4.2 10Z", "#d23a4e")
            + line("M-3.6 10.3Q0 12 3.6 10.3", "#8f2030", 0.5)
            + path("M-3-14Q-7-6-14-3Q-19-22 0-22Q19-22 14-2Q4-5-3-14Z", hair)
            + line("M2-18.6Q10-17 13.4-10", "#5d4258", 1.4)
            + mirrored(circle(-14.8, 7, 1.4, "#fff")) + place(-13, -13, blossom))


# In the order of the personas, each with the light and the dark of its backdrop.
PORTRAITS = (
    (brad, "#a9dcf7", "#3f8fd0"),
    (kevin, "#c9f0c0", "#55ad6b"),
    (wayne, "#ffe3a3", "#e29a3c"),
    (jesse, "#ffc7a8", "#e8694d"),
    (taylor, "#dccdf9", "#8a6cd0"),
    (emma, "#ffdfe4", "#ee8aa4"),
)


def main():
    for number, (portrait, light, dark) in enumerate(PORTRAITS, 1):
        tile = rect(0.5, 0.5, SIZE - 1, SIZE - 1, "url(#backdrop)", 13)
        rays = group(around(12, path("M0 0L-7-52H7Z", "#fff")), opacity=0.13)
        save(f"avatar-{number}", SIZE, SIZE, outward("backdrop", light, dark, r=0.72), tile,
             clipped("tile", tile, place(32, 30.5, rays, portrait())),
             rect(1, 1, SIZE - 2, SIZE - 2, "none", 12.5, **edge("#fff8e7", 1.6)))


if __name__ == "__main__":
    main()
