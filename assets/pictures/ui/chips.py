"""The chip that stands for money, and five piles of it for rewards of growing size."""

from _drawing import (CHERRY, CREAM, blurred, ellipse, group, path, pen, placed, save, shadowed,
                      sparkle)
from _motifs import chip_face

RED, BLUE, GREEN, BLACK, GOLD = CHERRY, "#2470c2", "#23a06f", "#30383e", "#e9a820"
THICKNESS = 3
SQUASH = 0.45  # A chip on the table is seen from the side, a little above.
LEAN = (0, 0.5, -0.3, 0.3, -0.5)  # No stack is quite straight.

# The stacks of each pile from back to front: x, y of the foot, number of chips, colour.
PILES = (
    ((29, 36, 3, RED),),
    ((22, 34, 5, BLUE), (39, 39, 3, RED)),
    ((32, 31, 6, GREEN), (19, 38, 4, BLUE), (41, 40, 3, RED)),
    ((25, 31, 8, BLACK), (44, 33, 6, GREEN), (14, 39, 4, BLUE), (35, 42, 3, RED)),
    ((32, 31, 8, GOLD), (15, 34, 6, BLACK), (49, 35, 7, GREEN), (21, 42, 4, BLUE),
     (42, 42, 3, RED)),
)


def lying_chip(colour, turned):
    def on_rim(x):
        return SQUASH * (100 - x * x) ** 0.5

    def band(left, right, **style):
        curve = f"A10 {10 * SQUASH} 0 0"
        return path(f"M{left} {on_rim(left):.2f}{curve} 0 {right} {on_rim(right):.2f}v-{THICKNESS}"
                    f"{curve} 1 {left} {on_rim(left) - THICKNESS:.2f}Z", **style)

    spots = ((-5.6, -2.2), (2.2, 5.6)) if turned else ((-8.2, -5.7), (-1.9, 1.9), (5.7, 8.2))
    return group(
        band(-10, 10, fill=colour),
        *(band(left, right, fill=CREAM) for left, right in spots),
        band(-10, 10, fill="#000", opacity=0.16),
        band(6.5, 10, fill="#000", opacity=0.16),
        band(-10, 10, **pen("#000", 0.4), opacity=0.45),
        group(chip_face(colour), transform=f"translate(0 -{THICKNESS}) scale(1 {SQUASH})"))


def stack(x, y, count, colour):
    chips = (placed(x + LEAN[i % len(LEAN)], y - i * THICKNESS,
                    lying_chip(colour, (count - i) % 2 == 0))
             for i in range(count))
    return blurred(1, ellipse(x, y + 1.2, 11, 5, opacity=0.45)) + "".join(chips)


def pile(stacks):
    pieces = [stack(*each) for each in stacks]
    if len(stacks) == 1:
        pieces.append(shadowed(placed(39, 34, chip_face(RED), scale=0.9, turn=12)))
    sparkles = ((10, 7, 2.5), (55, 4, 2.5), (3, 14, 1.8))[:max(0, len(stacks) - 2)]
    return "".join(pieces + [sparkle(*each) for each in sparkles])


save("chip", 20, 20, shadowed(placed(10, 9.6, chip_face(RED), scale=0.88)))
save("chip-large", 44, 44, shadowed(placed(22, 21.5, chip_face(RED), scale=2.05)))
for size, stacks in enumerate(PILES, start=1):
    save(f"chip-pile-{size}", 80, 64, placed(0, 1, pile(stacks), scale=1.25))
