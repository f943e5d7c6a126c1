"""A corner of each table top, for the settings to offer without loading four whole backgrounds."""

import sys
from pathlib import Path

from _svg import clipped, edge, group, rect, save

sys.path.append(str(Path(__file__).resolve().parents[2] / "backgrounds"))
from _tables import TABLES

WIDTH, HEIGHT, RADIUS = 52, 38, 7

for index, table in enumerate(TABLES):
    tile = rect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, "#000", RADIUS)
    save(f"table-{index}", WIDTH, HEIGHT,
         clipped("tile", tile, group(table(), transform="scale(.18) translate(-50 0)")),
         rect(1, 1, WIDTH - 2, HEIGHT - 2, "none", RADIUS - 0.5, **edge("#fff8e7", 1)))
