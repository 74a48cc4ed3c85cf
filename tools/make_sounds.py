#!/usr/bin/env python3
"""Synthesises the sounds in apps/lumoswitch/sound. Run it after changing a recipe and commit the result."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
FOLDER = Path(__file__).resolve().parent.parent / "apps" / "lumoswitch" / "sound"


def sampled(seconds, signal):
    """Samples signal(t), with ramps at both ends so that the sound neither starts nor stops with a crack."""
    times = (i / RATE for i in range(int(seconds * RATE)))
    return [signal(t) * min(1, t / 0.001, (seconds - t) / 0.015) for t in times]


def struck(seconds, *partials):
    """A struck body; each partial is (hertz, level, seconds in which it decays to 1/e)."""
    return sampled(seconds, lambda t: sum(level * math.sin(math.tau * hertz * t) * math.exp(-t / decay)
                                          for hertz, level, decay in partials))


def noise(seconds, level, decay):
    source = random.Random(1)
    return sampled(seconds, lambda t: level * (2 * source.random() - 1) * math.exp(-t / decay))


def mixed(*tracks):
    """Adds up tracks given as (start in seconds, samples)."""
    result = [0.0] * max(int(start * RATE) + len(samples) for start, samples in tracks)
    for start, samples in tracks:
        for i, sample in enumerate(samples, int(start * RATE)):
            result[i] += sample
    return result


def typewriter():
    return mixed((0, noise(0.04, 0.5, 0.004)),
                 (0.018, noise(0.06, 1, 0.006)),
                 (0.018, struck(0.08, (190, 0.6, 0.015), (1850, 0.5, 0.01), (3100, 0.3, 0.007))))


def pop():
    """A bubble: the pitch rises as it fades."""
    return sampled(0.09, lambda t: math.sin(math.tau * (380 + 6000 * t) * t) * math.exp(-t / 0.018))


def hollow():
    """A wood block."""
    return struck(0.14, (430, 1, 0.028), (1090, 0.45, 0.014), (1960, 0.2, 0.006))


def failure():
    """Two soft falling notes; short, because sound switches are deaf while it plays."""
    def note(hertz, seconds):
        return struck(seconds, (hertz, 1, 0.11), (2 * hertz, 0.35, 0.07), (3 * hertz, 0.12, 0.04))

    return mixed((0, note(392, 0.16)), (0.14, note(294, 0.28)))


def alarm():
    """Two rising calls and a rest, made to be looped.

    The fundamentals carry through doors and reach ears that have lost their treble; the overtones carry on small
    loudspeakers.
    """
    def note(hertz):
        return struck(0.22, (hertz, 1, 0.6), (2 * hertz, 0.5, 0.4), (3 * hertz, 0.4, 0.3), (4 * hertz, 0.2, 0.2))

    notes = [(call + 0.21 * i, note(hertz)) for call in (0, 0.8) for i, hertz in enumerate((659, 831, 988))]
    return mixed(*notes, (1.8, []))


def write(name, samples, peak):
    gain = 32767 * peak / max(map(abs, samples))
    with wave.open(str(FOLDER / name), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * gain) for sample in samples)))


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    write("keyPress.wav", typewriter(), peak=0.7)
    write("keyPress2.wav", pop(), peak=0.6)
    write("keyPress3.wav", hollow(), peak=0.6)
    write("failureSound.wav", failure(), peak=0.6)
    write("alarm.wav", alarm(), peak=0.95)
