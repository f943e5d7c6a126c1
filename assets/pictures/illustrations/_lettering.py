"""Display lettering, and the marking of the part of it that a light sweeps across."""

from _emblems import GOLD
from _svg import downward, edge, element, group, rect, text

# The lengths, in ems, of the words that get traced. librsvg centres text wrongly when a picture is
# stretched, as it may be for tracing, so these are set from their left end.
LENGTHS = {
    "THẮNG": 2.96,
    "TỚI TRẮNG": 4.50,
    "TỨ QUÝ": 3.12,
    "BA ĐÔI THÔNG": 6.00,
    "BỐN ĐÔI THÔNG": 6.62,
    "MORVANTELISK": 6.52,
}


def embossed(words, x, baseline, size, colours=GOLD, outline="#3a1c04"):
    """Returns the outlined body of the words, and the bright face that goes on top of it."""
    anchor = "middle"
    if words in LENGTHS:
        x, anchor = x - LENGTHS[words] * size / 2, "start"
    body = "".join(text(words, x, y, size, outline, anchor, **edge(outline, size * 0.15))
                   for y in (baseline + size * 0.05, baseline))
    return body, downward("leaf", *colours) + text(words, x, baseline, size, "url(#leaf)", anchor)


def swept(width, height, rows, *faces):
    """Marks what the resource builder traces: the faces, within rows given per mille from below.

    Accents reach above those rows, so whoever has any also draws the faces whole beneath.
    """
    bands = (rect(0, height * (1 - top / 1000), width, height * (top - bottom) / 1000, "#000")
             for bottom, top in rows)
    return (element("defs", element("clipPath", *bands, id="swept-rows"))
            + group(group(*faces, clip_path="url(#swept-rows)"), id="lettering"))
