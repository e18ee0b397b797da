"""Short, soft sounds as 16-bit mono WAV files."""

import io
import math
import random
import struct
import wave

from ..registry import kind

RATE = 22050
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def _pitch(note):
    """The frequency of a note such as C5 or Eb4."""
    return 440 * 2 ** ((SEMITONES[note[0]] - (note[1] == "b")) / 12 + int(note[-1]) - 4)


def _strike(partials, seconds):
    """Sine waves, given as (frequency, strength), that die away; the higher ones first."""
    lowest = partials[0][0]
    return [min(1, i / 40) * sum(strength * math.sin(math.tau * frequency * i / RATE)
                                 * math.exp(-6 * i / RATE / seconds * (frequency / lowest) ** 0.5)
                                 for frequency, strength in partials) for i in range(int(seconds * RATE))]


def _file(sounds, volume):
    """Mixes (start in seconds, samples) pairs and brings the peak to `volume`."""
    mixed = [0.0] * max(int(start * RATE) + len(samples) for start, samples in sounds)
    for start, samples in sounds:
        for index, sample in enumerate(samples, int(start * RATE)):
            mixed[index] += sample
    gain = 32767 * volume / max(map(abs, mixed))
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(mixed)}h", *(round(sample * gain) for sample in mixed)))
    return data.getvalue()


@kind
def chime(notes="C5", step=0.09, ring=0.4, volume=0.3):
    """Notes on a soft bell, `step` seconds apart."""
    return _file([(index * step, _strike(((pitch, 1), (2 * pitch, 0.3), (4 * pitch, 0.08)), ring))
                  for index, pitch in enumerate(map(_pitch, notes.split()))], volume)


@kind
def knock(pitch=180.0, count=1, step=0.13, ring=0.09, volume=0.4):
    """Knuckles on wood when low, a button's tick when high."""
    tap = _strike(((pitch, 1), (pitch * 2.3, 0.5), (pitch * 3.9, 0.25)), ring)
    return _file([(index * step, tap) for index in range(count)], volume)


@kind
def clink(count=1, volume=0.25):
    """Chips falling on each other."""
    dice = random.Random(count)
    pitches = [dice.uniform(2100, 2900) for _ in range(count + 1)]
    return _file([(index * 0.045 + dice.uniform(0, 0.015), _strike(((pitch, 1), (pitch * 1.6, 0.6)), 0.05))
                  for index, pitch in enumerate(pitches)], volume)


@kind
def swish(length=0.09, count=1, step=0.06, bright=0.5, volume=0.25):
    """Cards sliding over felt: noise that is the less muffled the higher `bright` is, up to 1."""
    dice, total, level, samples = random.Random(2), int(length * RATE), 0, []
    for index in range(total):
        level += (dice.uniform(-1, 1) - level) * bright
        samples.append(level * math.sin(math.pi * (index / total) ** 0.5) ** 2)
    return _file([(index * step, samples) for index in range(count)], volume)


@kind
def voice(pitches="600 900 500", length=0.4, count=1, rough=0.0, volume=0.3):
    """An animal's cry that glides through `pitches`, in hertz. Each repeat is a little lower."""
    points, total, dice, cries = [float(pitch) for pitch in pitches.split()], int(length * RATE), random.Random(3), []
    for repeat in range(count):
        phase, samples = 0, []
        for index in range(total):
            leg, share = divmod(index / total * (len(points) - 1), 1)
            pitch = (points[int(leg)] * (1 - share) + points[int(leg) + 1] * share) * 0.95 ** repeat
            phase += math.tau * pitch * (1 + rough * dice.uniform(-1, 1)) / RATE
            # The mouth opens and closes, and the overtones come and go with it.
            opening = math.sin(math.pi * (index / total) ** 0.6)
            samples.append(sum(opening ** overtone * math.sin(overtone * phase) / overtone for overtone in range(1, 6)))
        cries.append((repeat * length * 1.25, samples))
    return _file(cries, volume)
