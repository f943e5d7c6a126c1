"""The boasts that go with strong plays, each a short musical sting with a voice of its own.

The cards land 0.12 s after a sting starts, so its main note comes later than that.
"""

from _instruments import bell, flute, gong, marimba, reed, run, slide, thump, woodblock, zither
from _synth import in_room, mix, save


def sting(name, *parts, peak_decibels=-10):
    save(name, peak_decibels, in_room(mix(*parts)))


def oink(note, start):
    """A two is called a pig, so it grunts."""
    return start, 1, reed(note, 0.15, slide(5, 0, 0.1))


# A two, a pair of twos, four of a kind: each grander than the last.
sting("heo_ne", oink("G3", 0), (0.2, 0.9, zither("C5")), (0.2, 0.4, bell("G5", 0.5)))
sting("doi_heo_ne", oink("G3", 0), oink("A3", 0.18),
      *run(zither, "E5 A5", 0.11, start=0.37, gain=0.8), (0.48, 0.35, bell("E6", 0.5)))
sting("tu_quy_ne", *run(marimba, "C5 E5 G5 A5", 0.07, gain=0.7), (0.32, 0.8, gong("C3")),
      (0.32, 0.7, thump(130, 0.3)), (0.32, 0.6, zither("C6", 0.9)), peak_decibels=-7)

# "Take that!": three steps down and a drum.
sting("chet_may_ne_con", *run(lambda note: zither(note, 0.25), "A5 E5 C5", 0.09),
      (0.3, 1, zither("A3")), (0.3, 0.8, thump(150, 0.2)))

# "Give up": a smug slide.
sting("chiu_thua_di", *run(marimba, "E5 G5", 0.1, gain=0.8),
      (0.24, 1, zither("E5", 0.7, slide(-4, 0.1, 0.28))))

# "Playing the tiger?": a growl that ends in a question.
sting("ho_bao_ha_may", *run(lambda note: reed(note, 0.11), "A3 A3 C4", 0.11),
      (0.35, 1, reed("D4", 0.3, slide(5, 0.06, 0.24))), peak_decibels=-13)

# "Is that all?": a playground taunt.
sting("may_ha_buoi", *run(lambda note: flute(note, 0.13), "G5 E5 A5 G5", 0.115),
      (0.46, 1, flute("E5", 0.26)), peak_decibels=-14)

# "Beat that if you can": a roll and a dare upwards.
sting("ngon_do_di", *((0.05 * i, 0.5, woodblock(780)) for i in range(3)),
      *run(marimba, "D5 G5", 0.1, start=0.18),
      (0.38, 0.9, zither("G5", 0.55, slide(2, 0.04, 0.14))))
