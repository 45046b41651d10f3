"""Synthesises assets/Sounds: a music box, a spring and a few knocks, all in C major."""

import wave

import numpy as np

RATE = 22050
PEAK = 0.8

# Semitones above middle C.
C4, F4, G4, C5, D5, E5, G5, C6, E6, G6 = 0, 5, 7, 12, 14, 16, 19, 24, 28, 31


def hertz(note):
    return 261.63 * 2 ** (note / 12)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def struck(samples, decay):
    """Lets the samples die away at that rate, and rounds off both ends so that they do not click."""
    t = np.arange(len(samples)) / RATE
    return samples * np.exp(-decay * t) * np.minimum(t / 0.002, 1) * np.minimum((t[-1] - t) / 0.02, 1)


def chime(note, seconds=0.5):
    """A tine of a music box: its overtones fade faster than its pitch."""
    phase = 2 * np.pi * hertz(note) * times(seconds)
    partials = ((1, 1.0, 4), (2, 0.35, 7), (3, 0.12, 11), (5.4, 0.08, 24))
    return sum(level * struck(np.sin(phase * ratio), decay / seconds) for ratio, level, decay in partials)


def glide(start, end, seconds, wobble=0.0):
    """A tone that slides between two notes, quivering by `wobble` semitones."""
    t = times(seconds)
    notes = start + (end - start) * t / seconds + wobble * np.sin(2 * np.pi * 24 * t)
    phase = 2 * np.pi * np.cumsum(hertz(notes)) / RATE
    return struck(np.sin(phase) + 0.2 * np.sin(2 * phase), 3 / seconds)


def knock(seconds):
    noise = np.random.RandomState(1).uniform(-1, 1, len(times(seconds)))
    return struck(np.convolve(noise, np.ones(6) / 6, "same"), 6 / seconds)


def mix(*parts):
    """Each part is its starting time and its samples."""
    placed = [np.concatenate([np.zeros(round(start * RATE)), samples]) for start, samples in parts]
    length = max(map(len, placed))
    return sum(np.pad(samples, (0, length - len(samples))) for samples in placed)


def tune(notes, step, seconds=0.5):
    return mix(*((i * step, chime(note, seconds)) for i, note in enumerate(notes)))


def chord(notes, seconds):
    return tune(notes, 0.015, seconds) / np.sqrt(len(notes))


def win():
    return mix((0, tune([C5, E5, G5, C6, G5], 0.11)), (0.6, chord([C5, G5, C6, E6], 1.1)))


def lose():
    """A spring that runs down."""
    notes = [(0, chime(G5)), (0.16, chime(E5)), (0.38, chime(D5)), (0.68, chime(G4, 0.7))]
    return mix(*notes, (0.7, 0.5 * glide(G4, C4, 0.7, wobble=0.4)))


SOUNDS = {
    "Click": lambda: mix((0, glide(G5, C6, 0.07)), (0, 0.5 * knock(0.03))),
    "Tick": lambda: mix((0, chime(G4, 0.35)), (0, 0.6 * knock(0.04))),
    "Go": lambda: chord([C5, E5, G5, C6], 0.8),
    "Tile": lambda: mix((0, chime(C5, 0.16)), (0, 0.5 * knock(0.03))),
    "Jump": lambda: glide(C4, G5, 0.24, wobble=1.2),
    "Bump": lambda: mix((0, glide(F4, -C5, 0.16)), (0, knock(0.08)), (0.01, 0.3 * chime(E5, 0.2))),
    "Win": win,
    "Lose": lose,
    "Wind": lambda: mix(*((i / 12, glide(C5 + i, C5 + i + 2, 0.06) + knock(0.06)) for i in range(12))),
    "Cog": lambda: tune([C6, E6, G6], 0.07, 0.6),
    "Flash": lambda: tune([E5, G5], 0.06, 0.45),
    "Drop": lambda: mix((0, knock(0.15)), (0, chime(C4, 0.3)), (0.08, 0.6 * glide(C6, C4, 1.1))),
}


def write(folder):
    for name, make in SOUNDS.items():
        samples = make()
        with wave.open(str(folder / f"{name}.wav"), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(np.rint(samples * (PEAK * 32767 / np.abs(samples).max())).astype("<i2").tobytes())
