"""Display lettering, and the marking of the part of it that a light sweeps across."""

from _emblems import GOLD
from _svg import downward, edge, element, group, rect, text


def embossed(words, x, baseline, size, colours=GOLD, outline="#3a1c04"):
    """Returns the outlined body of the words, and the bright face that goes on top of it."""
    rim = edge(outline, size * 0.15)
    body = (downward("leaf", *colours)
            + text(words, x, baseline + size * 0.05, size, outline, **rim)
            + text(words, x, baseline, size, outline, **rim))
    return body, text(words, x, baseline, size, "url(#leaf)")


def swept(width, height, rows, *faces):
    """Marks what the resource builder traces: the faces, within rows given per mille from below.

    Accents reach above those rows, so whoever has any also draws the faces whole beneath.
    """
    bands = (rect(0, height * (1 - top / 1000), width, height * (top - bottom) / 1000, "#000")
             for bottom, top in rows)
    return (element("defs", element("clipPath", *bands, id="swept-rows"))
            + group(group(*faces, clip_path="url(#swept-rows)"), id="lettering"))
