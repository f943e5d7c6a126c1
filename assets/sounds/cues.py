"""What the game tells the player: your turn, a pass, hurry up, and the result.

All are in the music's scale (C D E G A), since they sound over it.
"""

from _instruments import bell, clink, flute, harp, marimba, run, slide, woodblock, zither
from _synth import in_room, mix, save


def cue(name, peak_decibels, *parts):
    save(name, peak_decibels, in_room(mix(*parts)))


# Your turn: two chimes, upwards like a question.
cue("toi_luot", -13, (0, 0.7, bell("G5", 0.35)), (0.1, 1, bell("C6", 0.55)))

# A pass: two knuckles on the table.
cue("bo_qua", -13, (0, 1, marimba("G4", 0.14)), (0.11, 0.85, marimba("D4", 0.2)))

# The player has thought for two minutes: a clock ticks, and somebody yawns.
cue("lau_ba_co_luon", -12,
    *((0.2 * i, 0.8, woodblock(pitch)) for i, pitch in enumerate((900, 700, 900, 700))),
    (0.8, 0.6, flute("E5", 0.55, slide(-7, 0.12, 0.5))))

# "Hurry up": drumming fingers and a short whistle.
cue("le_di", -12, *((0.06 * i, 0.8, woodblock(650 + 70 * i)) for i in range(4)),
    (0.28, 0.6, flute("G5", 0.2, slide(5, 0.03, 0.14))))

# A win: a run up to a ringing chord, and chips pouring in.
cue("win", -6, *run(zither, "C5 D5 E5 G5 A5", 0.085, gain=0.7),
    *run(lambda note: harp(note, 1.4), "C4 G4 E5", 0.02, start=0.48, gain=0.5),
    (0.48, 0.9, zither("C6", 1.4)), *run(bell, "E6 G6", 0.14, start=0.7, gain=0.25),
    *((0.62 + 0.05 * i + 0.004 * i * i, 0.3 - 0.025 * i, clink(2900 + 230 * (i * 3 % 5)))
      for i in range(8)))

# A loss: a sigh, not a scolding.
cue("thua", -10, *run(zither, "E5 D5 C5", 0.2, gain=0.8), (0.64, 1, zither("A4", 1.0)),
    *run(lambda note: harp(note, 1.0), "A3 E4", 0.02, start=0.64, gain=0.5))
