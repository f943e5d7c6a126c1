"""The sounds of hands at work: the click, the deal, and cards drawn and laid down.

They are heard hundreds of times in a sitting, so they are the shortest and the quietest.
"""

from _instruments import clink, thump, woodblock
from _synth import mix, noise, save


def snap(pitch, seed):
    """The edge of a card meeting the felt."""
    return noise(pitch, 0.6 * pitch, 0.07, 0.012, seed=seed)


def swish(start, end, length, seed):
    return noise(start, end, length, length, attack=0.6 * length, sharpness=1.4, seed=seed)


save("button_click", -14, woodblock(1050))

# Once for each of the 52 cards dealt, so it is a mere flick.
save("chia_bai", -14, mix((0, 0.5, swish(2000, 4200, 0.04, seed=1)),
                          (0.022, 1, snap(3400, seed=2))))

# A play leaves the hand, and lands 0.12 s later.
save("rut_bai_0", -16, swish(1300, 3800, 0.13, seed=3))
save("rut_bai_1", -16, mix((0, 1, swish(3600, 1700, 0.11, seed=4)), (0, 0.5, snap(4200, seed=5))))

# A light play lands.
save("downcards", -9, mix((0, 1, snap(2600, seed=6)), (0, 0.5, thump(230, 0.08))))
save("downcardssoft", -12, mix((0, 1, noise(1500, 800, 0.1, 0.022, attack=0.004, seed=7)),
                               (0, 0.45, thump(190, 0.09))))

# A heavy play lands and the table shakes: a slap, or a slam that makes the chips jump.
save("downcardshard", -6, mix((0, 1, snap(2100, seed=8)), (0.012, 0.5, snap(3000, seed=9)),
                              (0, 0.9, thump(150, 0.2))))
save("dung_lai", -6, mix((0, 0.8, snap(1500, seed=10)), (0, 1, thump(115, 0.28)),
                         (0.07, 0.16, clink(3100)), (0.115, 0.12, clink(3600)),
                         (0.18, 0.07, clink(3300))))
