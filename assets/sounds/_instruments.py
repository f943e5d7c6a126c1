"""The game's little band. Each instrument takes a note and how long it may ring."""

import math

from _synth import hertz, mix, noise, tone


def vibrato(time):
    """Sets in after the pluck, as when a player leans on the string."""
    return 0.16 * min(1, max(0, time - 0.15) * 3) * math.sin(2 * math.pi * 5.2 * time)


def slide(semitones, start, end):
    """A bend that moves smoothly by this much between two times."""
    def bend(time):
        progress = min(1, max(0, (time - start) / (end - start)))
        return semitones * (0.5 - 0.5 * math.cos(math.pi * progress))
    return bend


def zither(note, length=0.6, bend=vibrato):
    return tone(hertz(note), length, length / 3, brightness=2.1, mellowing=length / 5, bend=bend)


def harp(note, length):
    return tone(hertz(note), length, length / 3, brightness=0.9, mellowing=0.3, attack=0.006)


def flute(note, length, bend=vibrato):
    return tone(hertz(note), length, 2 * length, brightness=0.55, mellowing=2,
                attack=min(0.12, length / 5), bend=bend)


def reed(note, length, bend=None):
    """Nasal and a little rude."""
    return tone(hertz(note), length, length, ratio=2, brightness=1.5, attack=0.015, bend=bend)


def marimba(note, length=0.3):
    return tone(hertz(note), length, length / 4, ratio=3, brightness=1.2, mellowing=0.018)


def bell(note, length=0.8):
    return tone(hertz(note), length, length / 4, ratio=3.5, brightness=0.6, mellowing=0.12)


def gong(note, length=1.1):
    return tone(hertz(note), length, length / 3, ratio=1.41, brightness=2, mellowing=0.45,
                attack=0.008, bend=slide(-0.5, 0, length))


def thump(pitch, length):
    """A drum or a table top: a low tone that drops at once, with overtones for small speakers."""
    return tone(pitch, length, length / 4, brightness=1.2, mellowing=0.02, attack=0.001,
                bend=slide(-7, 0, length / 2))


def woodblock(pitch):
    return mix((0, 1, tone(pitch, 0.06, 0.012, attack=0.001)),
               (0, 0.3, noise(2 * pitch, 2 * pitch, 0.015, 0.004, sharpness=3)))


def clink(pitch):
    """One chip landing on another."""
    return mix((0, 1, tone(pitch, 0.07, 0.012, attack=0.0005)),
               (0, 0.5, tone(1.58 * pitch, 0.04, 0.007, attack=0.0005)))


def run(instrument, notes, gap, *, start=0, gain=1):
    """The parts, for mix(), of notes played evenly one after another."""
    return [(start + i * gap, gain, instrument(note)) for i, note in enumerate(notes.split())]
