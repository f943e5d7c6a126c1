"""The table tops at their full size."""

import sys
from pathlib import Path

from _tables import HEIGHT, TABLES, WIDTH

for index, table in enumerate(TABLES):
    Path(sys.argv[1], f"background-{index}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
        f'viewBox="0 0 {WIDTH} {HEIGHT}">{table()}</svg>\n', encoding="utf-8")
