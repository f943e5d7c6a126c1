"""A very small synthesiser. A sound is a list of samples at RATE; times are in seconds."""

import math
import random
import struct
import sys
import wave
from operator import add
from pathlib import Path

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def hertz(note):
    """The pitch of a note such as "A4"."""
    semitone = SEMITONES[note[0]] + 12 * (int(note[1]) - 4)
    return 440 * 2 ** ((semitone - 9) / 12)


def shaped(sound, attack, release):
    """Fades both ends, so that the sound starts and stops without a click."""
    sound = list(sound)
    for seconds, end, step in ((attack, 0, 1), (release, -1, -1)):
        count = min(samples(seconds), len(sound))
        for i in range(count):
            sound[end + step * i] *= 0.5 - 0.5 * math.cos(math.pi * i / count)
    return sound


def tone(pitch, length, decay, *, ratio=1, brightness=0, mellowing=1, attack=0.003, bend=None):
    """A sine whose phase is shaken by a second one at `ratio` times its pitch.

    Loudness falls by e every `decay` seconds, and the overtones, which start at `brightness`,
    every `mellowing` seconds. `bend` gives the semitones off pitch at a time.
    """
    sin = math.sin
    step = turn = 2 * math.pi * pitch / RATE
    fall, dull = math.exp(-1 / (decay * RATE)), math.exp(-1 / (mellowing * RATE))
    phase, level, sound = 0.0, 1.0, []
    for i in range(samples(length)):
        if bend and i % 16 == 0:
            step = turn * 2 ** (bend(i / RATE) / 12)
        sound.append(level * sin(phase + brightness * sin(ratio * phase)))
        phase += step
        level *= fall
        brightness *= dull
    return shaped(sound, attack, length / 3)


def noise(start, end, length, decay, *, attack=0.001, sharpness=1.0, seed=0):
    """Hiss through a band filter whose centre glides from `start` to `end` hertz, peaking at 1."""
    chance = random.Random(seed)
    count = samples(length)
    low = band = soft = 0.0
    sound = []
    for i in range(count):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (i / count) / RATE)
        low += tuning * band
        band += tuning * (2 * chance.random() - 1 - low - band / sharpness)
        soft += 0.5 * (band - soft)
        sound.append(soft * math.exp(-i / RATE / decay))
    return levelled(shaped(sound, attack, length / 3), 0)


def mix(*parts):
    """Adds up (start, gain, sound) triples."""
    total = [0.0] * max(samples(start) + len(sound) for start, _, sound in parts)
    for start, gain, sound in parts:
        span = slice(samples(start), samples(start) + len(sound))
        total[span] = map(add, total[span], [gain * sample for sample in sound])
    return total


def in_room(sound):
    """Adds the faint early echoes of a small room."""
    return mix((0, 1, sound), (0.031, 0.14, sound), (0.067, 0.1, sound), (0.113, 0.06, sound))


def looped(sound, length):
    """Cuts a loop of this length, with whatever rings past its end sounding over its start."""
    count = samples(length)
    loop, tail = sound[:count], sound[count:]
    loop += [0.0] * (count - len(loop))
    loop[:len(tail)] = map(add, loop, tail)
    return loop


def levelled(sound, peak_decibels):
    gain = 10 ** (peak_decibels / 20) / max(map(abs, sound))
    return [gain * sample for sample in sound]


def save(name, peak_decibels, *channels):
    """Writes NAME.wav, of one channel or two, into the folder named on the command line."""
    frames = [0.0] * sum(map(len, channels))
    for i, channel in enumerate(channels):
        frames[i::len(channels)] = channel
    words = [round(32767 * sample) for sample in levelled(frames, peak_decibels)]
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    with wave.open(str(folder / f"{name}.wav"), "wb") as file:
        file.setnchannels(len(channels))
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(words)}h", *words))
