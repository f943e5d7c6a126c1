"""The palette of the interface and the few SVG shapes that its pictures are made of.

Sizes are in points. Keyword arguments become attributes, with hyphens for underscores.
"""

import math
import sys
from pathlib import Path

CREAM = "#fff8e7"
RIM = "#f3c969"
MONEY = "#ffd54f"
BRONZE = "#8a5a0b"
NIGHT = "#06181a"
CHERRY = "#c62828"
INK = "#1c2226"

# Top and bottom colours of the fills that fade("name") refers to.
FADES = {
    "panel": ("#1d3b3a", "#0e2223"),
    "slate": ("#2c5250", "#10282a"),
    "ash": ("#364342", "#283332"),
    "felt": ("#27946c", "#17664a"),
    "gold": ("#ffe082", "#e9a820"),
    "rim": ("#ffe9a8", "#d9a23c"),
    "red": ("#d9483b", "#a3241f"),
    "ivory": ("#fffdf6", "#dfd5bb"),
    "silver": ("#eef3f5", "#9fb0b8"),
    "blue": ("#3f9be0", "#1a4f9c"),
    "teal": ("#2cc0c0", "#0d6a78"),
    "violet": ("#9563d8", "#4a2590"),
    "orange": ("#ffa53a", "#d1541a"),
    "rose": ("#f0679b", "#a51f5c"),
    "lime": ("#8fcb4a", "#3b7f26"),
    "wood": ("#b57a43", "#6b3c19"),
    "indigo": ("#40509e", "#161c4a"),
}


def element(tag, *children, **attributes):
    def written(value):
        return f"{round(value, 3):g}" if isinstance(value, float) else value

    listed = "".join(f' {key.replace("_", "-")}="{written(value)}"'
                     for key, value in attributes.items())
    return f"<{tag}{listed}>{''.join(children)}</{tag}>"


def group(*children, **style):
    return element("g", *children, **style)


def placed(x, y, *children, scale=1, turn=0, **style):
    """Draws the children with their origin at (x, y), turned clockwise by degrees."""
    where = f"translate({x:.3f} {y:.3f}) rotate({turn}) scale({scale})"
    return group(*children, transform=where, **style)


def rect(x, y, width, height, radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, **style)


def inset(width, height, margin, radius, **style):
    """The outline of a rounded picture, moved inwards by the margin and still parallel to it."""
    return rect(margin, margin, width - 2 * margin, height - 2 * margin, radius - margin, **style)


def circle(x, y, radius, **style):
    return element("circle", cx=x, cy=y, r=radius, **style)


def ellipse(x, y, radius_x, radius_y, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **style)


def path(outline, **style):
    return element("path", d=outline, **style)


def pen(colour, width):
    """The style of an unfilled line with round ends."""
    return dict(fill="none", **edge(colour, width), stroke_linecap="round")


def edge(colour, width):
    """The style of a filled shape's contour."""
    return dict(stroke=colour, stroke_width=width, stroke_linejoin="round")


def polar(x, y, radius, degrees):
    """The point at a bearing from (x, y), clockwise from straight up, as path coordinates."""
    angle = math.radians(degrees)
    return f"{x + radius * math.sin(angle):.2f} {y - radius * math.cos(angle):.2f}"


def star(x, y, outer, inner, points=5):
    corners = (polar(x, y, inner if i % 2 else outer, i * 180 / points) for i in range(2 * points))
    return "M" + "L".join(corners) + "Z"


def sparkle(x, y, radius):
    return path(star(x, y, radius, radius / 4, points=4), fill=CREAM)


def fade(name):
    return f"url(#{name})"


def stops(*entries):
    """Gradient stops from (offset, colour, opacity) triples."""
    return "".join(element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
                   for offset, colour, opacity in entries)


def downwards(name, *entries):
    return element("linearGradient", stops(*entries), id=name, x2=0, y2=1)


def blurred(radius, *children):
    name = f"blur-{radius}"
    blur = element("feGaussianBlur", stdDeviation=radius)
    area = dict(x="-50%", y="-50%", width="200%", height="200%")
    return element("filter", blur, id=name, **area) + group(*children, filter=f"url(#{name})")


def shadowed(*children):
    """Lifts the children off the background. The shadow needs two points of room below them."""
    shadow = ('<filter id="shadow" filterUnits="userSpaceOnUse">'
              '<feGaussianBlur in="SourceAlpha" stdDeviation=".55"/><feOffset dy=".7"/>'
              '<feComponentTransfer><feFuncA type="linear" slope=".5"/></feComponentTransfer>'
              '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')
    return shadow + group(*children, filter="url(#shadow)")


def clipped(outline, *children):
    return element("clipPath", outline, id="clip") + group(*children, clip_path="url(#clip)")


def save(name, width, height, *children):
    """Writes NAME.svg into the folder named on the command line."""
    body = "".join(children)
    fades = (downwards(key, (0, top, 1), (1, bottom, 1))
             for key, (top, bottom) in FADES.items() if fade(key) in body)
    picture = element("svg", *fades, body, xmlns="http://www.w3.org/2000/svg", width=width,
                      height=height, viewBox=f"0 0 {width} {height}")
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"{name}.svg").write_text(picture + "\n", encoding="utf-8")
