"""The background music: a slow pentatonic tune for zither and flute over a harp, as one loop."""

from functools import cache

from _instruments import flute, harp, zither
from _synth import looped, mix, save

BEAT = 0.75
BAR = 4 * BEAT

# The harp's bass note and the three notes that it spreads above.
CHORDS = {
    "C": "C3 G3 D4 E4",
    "Am": "A2 E3 C4 E4",
    "Dsus": "D3 A3 D4 E4",
    "Gsus": "G2 G3 A3 D4",
}
# Within a bar: the beat, which note of the chord, how loud.
PICKING = ((0, 0, 0.5), (0.5, 1, 0.22), (1, 2, 0.22), (1.5, 3, 0.18), (2.5, 2, 0.15), (3, 1, 0.16))

# A bar to a row: the chord, who has the tune, and its notes as pitch:beats, with "-" for a rest.
SCORE = (
    ("C", zither, "E5:1.5 G5:.5 A5:1 G5:1"),
    ("Am", zither, "E5:1 D5:.5 C5:.5 A4:2"),
    ("Dsus", zither, "D5:1.5 E5:.5 G5:1 E5:1"),
    ("Gsus", zither, "D5:4"),
    ("C", zither, "E5:1.5 G5:.5 A5:1 C6:1"),
    ("Am", zither, "A5:1 G5:.5 E5:.5 G5:2"),
    ("Gsus", zither, "D5:1 E5:.5 D5:.5 A4:1 G4:1"),
    ("C", zither, "C5:4"),
    ("Am", flute, "-:1 A4:1 C5:1 D5:1"),
    ("C", flute, "E5:3 G5:1"),
    ("Dsus", flute, "A5:2 G5:1 E5:1"),
    ("Gsus", flute, "D5:3 -:1"),
    ("Am", flute, "C5:1 D5:1 E5:2"),
    ("Dsus", flute, "D5:1 C5:1 A4:2"),
    ("Gsus", zither, "G4:1 A4:.5 C5:.5 D5:1 E5:1"),
    ("C", zither, "C5:4"),
)

# The delay in seconds and the gain of each echo. The two sides differ, which widens the room.
LEFT_ECHOES = ((0.043, 0.2), (0.75 * BEAT, 0.17))
RIGHT_ECHOES = ((0.061, 0.2), (BEAT, 0.17))


@cache
def played(instrument, note, length):
    return instrument(note, length)


def accompaniment(start, chord):
    notes = CHORDS[chord].split()
    for beat, which, gain in PICKING:
        yield start + beat * BEAT, gain, played(harp, notes[which], 1.6 if which else 3.6)


def tune(start, instrument, notes):
    for word in notes.split():
        note, beats = word.split(":")
        length = float(beats) * BEAT
        if note != "-" and instrument is flute:
            yield start, 0.24, played(flute, note, length + 0.2)
        elif note != "-":
            yield start, 0.42, played(zither, note, 2.6 if length > BEAT else 1.4)
        start += length


def side(dry, echoes):
    wet = mix((0, 1, dry), *((delay, gain, dry) for delay, gain in echoes))
    return looped(wet, len(SCORE) * BAR)


parts = []
for bar, (chord, instrument, notes) in enumerate(SCORE):
    parts += accompaniment(bar * BAR, chord)
    parts += tune(bar * BAR, instrument, notes)
dry = mix(*parts)
save("background", -12, side(dry, LEFT_ECHOES), side(dry, RIGHT_ECHOES))
