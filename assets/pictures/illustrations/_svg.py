"""A small vocabulary for writing SVG. Every shape is a string, and lengths are in points.

Keyword arguments become attributes, with a hyphen for each underscore.
"""

import math
import sys
from pathlib import Path

# The height of a capital letter in our font, as a share of the font size.
CAP_HEIGHT = 0.711


def element(tag, *children, **attributes):
    def spell(value):
        return f"{round(value, 3):g}" if isinstance(value, float) else value

    listed = "".join(f' {name.replace("_", "-")}="{spell(value)}"'
                     for name, value in attributes.items())
    return f"<{tag}{listed}>{''.join(children)}</{tag}>" if children else f"<{tag}{listed}/>"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def path(outline, fill, **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, **attributes):
    return path(outline, "none", **edge(colour, width), **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, across, down, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=across, ry=down, fill=fill, **attributes)


def rect(x, y, width, height, fill, corner=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=corner, fill=fill, **attributes)


def text(words, x, baseline, size, fill, anchor="middle", **attributes):
    return element("text", words, x=x, y=baseline, font_family="Roboto Condensed",
                   font_weight="bold", font_size=size, text_anchor=anchor, fill=fill, **attributes)


def narrow_text(words, left, baseline, size, fill, share):
    """Words at a share of their width. Set from the left, since librsvg centres them wrongly."""
    return text(words, 0, baseline, size, fill, "start",
                transform=f"matrix({share} 0 0 1 {left} 0)")


def edge(colour, width):
    """The attributes of a soft-cornered outline."""
    return dict(stroke=colour, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def place(x, y, *children, scale=1, turn=0, **attributes):
    transform = f"translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})"
    return group(*children, transform=transform, **attributes)


def mirrored(*children, about=0):
    """The children and their reflection in the vertical line at `about`."""
    return "".join(children) + group(*children, transform=f"matrix(-1 0 0 1 {2 * about} 0)")


def around(count, *children):
    """The children repeated evenly round the origin."""
    return "".join(place(0, 0, *children, turn=360 * i / count) for i in range(count))


def clipped(name, shape, *children):
    return (element("defs", element("clipPath", shape, id=name))
            + group(*children, clip_path=f"url(#{name})"))


def star(points, outer, inner, fill, **attributes):
    """A star round the origin, with one point straight up."""
    corners = []
    for i in range(2 * points):
        radius, angle = (inner if i % 2 else outer), math.pi * i / points
        corners.append(f"{radius * math.sin(angle):.2f} {-radius * math.cos(angle):.2f}")
    return path("M" + "L".join(corners) + "Z", fill, **attributes)


def sparkle(x, y, radius, fill="#fff"):
    return place(x, y, path("M0-1Q.15-.15 1 0Q.15.15 0 1Q-.15.15-1 0Q-.15-.15 0-1Z", fill),
                 scale=radius)


def _stops(colours):
    return (element("stop", offset=i / (len(colours) - 1), stop_color=colour)
            for i, colour in enumerate(colours))


def downward(name, *colours):
    """Defines a gradient that runs from top to bottom through evenly spaced colours."""
    return element("defs", element("linearGradient", *_stops(colours), id=name, x2=0, y2=1))


def outward(name, *colours, **attributes):
    """Defines a gradient that runs from the centre to the rim."""
    return element("defs", element("radialGradient", *_stops(colours), id=name, **attributes))


def shadowed(*children, blur=1.2, drop=1.2, strength=0.45):
    """The children over their own soft shadow. librsvg has no feDropShadow."""
    name = f"shadow-{blur}-{drop}-{strength}"
    shadow = element(
        "filter",
        element("feGaussianBlur", stdDeviation=blur, **{"in": "SourceAlpha"}),
        element("feOffset", dy=drop),
        element("feComponentTransfer", element("feFuncA", type="linear", slope=strength)),
        element("feMerge", element("feMergeNode"),
                element("feMergeNode", **{"in": "SourceGraphic"})),
        id=name, x="-30%", y="-30%", width="160%", height="160%",
        color_interpolation_filters="sRGB")
    return element("defs", shadow) + group(*children, filter=f"url(#{name})")


def save(name, width, height, *children):
    """Writes NAME.svg into the folder given on the command line."""
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    picture = element("svg", *children, xmlns="http://www.w3.org/2000/svg", width=width,
                      height=height, viewBox=f"0 0 {width} {height}")
    (folder / f"{name}.svg").write_text(picture + "\n", encoding="utf-8")
