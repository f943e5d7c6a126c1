"""Small emblems for banners and marks. Each is centred on the origin and about 24 across."""

from _svg import (around, circle, downward, edge, ellipse, group, line, mirrored, outward, path,
                  place, rect, sparkle, star, text)

BROWN = "#4a2a05"
GOLD = ("#fff2b0", "#ffd54f", "#e9a820")
SILVER = ("#ffffff", "#d5dde3", "#94a3ae")
BRONZE = ("#ffd9b0", "#e29a5a", "#b0642a")
IRON = ("#c3ccd1", "#93a1a9", "#65747d")


def crown():
    return (downward("crown", *GOLD)
            + path("M-11 9L-14-6L-6.5 0L0-9.5L6.5 0L14-6L11 9Z", "url(#crown)", **edge(BROWN, 1))
            + line("M-11 5.5H11", "#b97a10", 0.9)
            + "".join(circle(x, y, 2, "#fff2b0", **edge(BROWN, 0.9))
                      for x, y in ((-14, -6.5), (0, -10), (14, -6.5)))
            + path("M0-2.5L2.4.8L0 4L-2.4.8Z", "#d9283b"))


def medal(figure, metal):
    return (downward("medal", *metal) + star(16, 12, 10.6, metal[2], **edge("#2a2420", 0.9))
            + circle(0, 0, 9, "url(#medal)", **edge(metal[0], 0.8))
            + text(str(figure), 0, 5, 14, "#3a2f28"))


def lucky_star():
    return (downward("star", *GOLD) + star(5, 13, 6.8, "url(#star)", **edge(BROWN, 1.1))
            + mirrored(ellipse(-2.6, -0.6, 0.9, 1.3, BROWN),
                       circle(-4.6, 2, 1.2, "#f2545b", opacity=0.6))
            + line("M-2 2.4Q0 4.4 2 2.4", BROWN, 0.9))


def rain_cloud():
    return (path("M-9 4A5 5 0 0 1-8.5-6A7.5 7.5 0 0 1 5.5-7A5.6 5.6 0 1 1 8 4Z", "#c3ced6",
                 **edge("#232d34", 1))
            + mirrored(circle(-3.2, -3, 0.9, "#232d34")) + line("M-2 1Q0-1 2 1", "#232d34", 0.9)
            + line("M-7 7l-1 3M0 7l-1 3M7 7l-1 3", "#7fd0ff", 1.5))


def snowflake():
    arm = "M0 0V-11M-3.2-9L0-6L3.2-9"
    return around(6, line(arm, "#123f66", 3.8)) + around(6, line(arm, "#eaf9ff", 1.7))


def bomb():
    return (outward("bomb", "#71828d", "#2a343b", "#11171b", cx=0.35, cy=0.3, r=0.75)
            + line("M4-6Q6-12 10-9.5", "#e8d3a0", 1.5)
            + place(-2, 3, place(0, 0, rect(-3, -12.4, 6, 5, "#56646d", 1, **edge("#f3c969", 0.9)),
                                 turn=35),
                    circle(0, 0, 9.6, "url(#bomb)", **edge("#f3c969", 1.1)),
                    line("M-6.4-1.5Q-5.6-5.4-2-6.4", "#fff", 1.3, opacity=0.7))
            + place(10.5, -10, star(8, 4.8, 2.2, "#ff7a1a"), sparkle(0, 0, 3.2, "#fff2b0")))


def chip(colour):
    return (circle(0, 0, 12, colour, **edge("#1c1210", 0.8))
            + around(6, rect(-2.2, -11.5, 4.4, 3.6, "#fff8e7"))
            + circle(0, 0, 6.4, "none", **edge("#fff8e7", 0.9)))


def rays(radius, colour="#ffe082"):
    """A sunburst that fades out before its rim."""
    fade = (f'<defs><radialGradient id="rays" gradientUnits="userSpaceOnUse" cx="0" cy="0" '
            f'r="{radius}"><stop offset=".3" stop-color="{colour}" stop-opacity=".85"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>')
    ray = path(f"M0 0L{-radius / 9:.1f} {-radius}H{radius / 9:.1f}Z", "url(#rays)")
    return fade + group(around(16, ray))
