"""The marks round a seat, the arrow that points at a button, and the streak of a light sweep."""

from _emblems import bomb, lucky_star
from _svg import circle, downward, edge, element, line, path, place, rect, save, shadowed


def raised_hand():
    """A pass, in any language."""
    fingers = "M-4.2 2V-6M-1.2 1V-8M1.8 1V-7.4M4.7 2V-4.6M-3.6 5.4L-7.6 1"
    return (downward("disc", "#d9483b", "#a3241f")
            + circle(0, 0, 12.4, "url(#disc)", **edge("#fff8e7", 1.3))
            + place(0.7, 0, line(fingers, "#fff8e7", 2.4),
                    path("M-5.4 0H5.9V3Q5.9 9 .4 9Q-3.6 9-5.4 5Z", "#fff8e7")))


def streak():
    """A broad band of light with a thin one after it, fading to nothing at both sides."""
    strengths = (0, 0.25, 0.8, 1, 0.8, 0.2, 0.05, 0.7, 0.1, 0)
    stops = (element("stop", offset=i / (len(strengths) - 1), stop_color="#fff",
                     stop_opacity=strength) for i, strength in enumerate(strengths))
    return (element("defs", element("linearGradient", *stops, id="streak"))
            + rect(1, 0, 14, 72, "url(#streak)"))


def main():
    save("pass-mark", 30, 30, shadowed(place(15, 14.4, raised_hand()), blur=0.7, drop=0.8))
    save("special-indicator", 32, 32, shadowed(place(16, 16, bomb()), blur=0.7, drop=0.8))
    save("lucky-star", 32, 32, shadowed(place(16, 16.5, lucky_star()), blur=0.7, drop=0.8))
    # Nearly white, since the seat tints it as it pulses.
    save("indicator-arrow", 16, 16, downward("arrow", "#fff", "#ffe082"),
         path("M5 1.2H11V7H14.6L8 14.8L1.4 7H5Z", "url(#arrow)", **edge("#4a2a05", 1)))
    save("light", 16, 72, streak())


if __name__ == "__main__":
    main()
