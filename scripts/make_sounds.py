#!/usr/bin/env python3
"""Synthesises the game's effects and music as WAV files: make_sounds.py OUTPUT_DIR.

Everything is built from a few struck and sustained voices, placed on a timeline by note name.
Effects stay in C major pentatonic so that they agree with each other and with the music.
"""

import array
import cmath
import functools
import itertools
import math
import operator
import pathlib
import random
import sys
import wave

RATE = 24000
TAU = 2 * math.pi

# A voice is (attack seconds, partials); a partial is (frequency ratio, level, decay speed).
WOOD = (0.002, ((1, 1, 1), (3.9, 0.25, 4), (9.2, 0.05, 8)))
BELL = (0.003, ((1, 1, 1), (2, 0.3, 1.6), (3, 0.12, 2.5), (5.4, 0.05, 5)))
KEYS = (0.008, ((1, 1, 1), (2, 0.35, 1.5), (3, 0.08, 2.5)))
BASS = (0.015, ((1, 1, 1), (2, 0.3, 1.5)))
PAD = (0.7, ((1, 1, 0.3), (1.004, 0.6, 0.3), (2, 0.15, 0.5)))


def hertz(name):
    semitone = "C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(name[-1]) - 4)


def shaped(samples, attack):
    """Fades both ends, so that nothing clicks."""
    rise, fall = int(attack * RATE), len(samples) // 4
    samples[:rise] = [s * i / rise for i, s in enumerate(samples[:rise])]
    samples[-fall:] = [s * (1 - i / fall) for i, s in enumerate(samples[-fall:], start=1)]
    return samples


@functools.cache
def note(voice, name, seconds):
    (attack, partials), frequency, count = voice, hertz(name), int(seconds * RATE)
    samples = [0.0] * count
    for ratio, level, decay in partials:
        step, fade = TAU * frequency * ratio / RATE, -4.5 * decay / count
        if step < math.pi:
            # A decaying sine is one complex number multiplied by itself over and over.
            turns = itertools.repeat(cmath.exp(complex(fade, step)))
            partial = itertools.accumulate(turns, operator.mul, initial=level)
            samples = list(map(operator.add, samples, partial))
    return shaped([s.imag for s in samples], attack)


def glide(start, end, seconds):
    """A sine that slides between two frequencies: a pop, a thud or a hop."""
    count, phase, samples = int(seconds * RATE), 0.0, []
    for i in range(count):
        phase += TAU * start * (end / start) ** (i / count) / RATE
        samples.append(math.sin(phase) * math.exp(-3 * i / count))
    return shaped(samples, 0.003)


def air(start, end, seconds, attack=None):
    """Noise through a band that slides between two frequencies: a swish, a crack or the wind."""
    noise, count = random.Random(start + end), int(seconds * RATE)
    low, band, samples = 0.0, 0.0, []
    for i in range(count):
        tune = 2 * math.sin(math.pi * start * (end / start) ** (i / count) / RATE)
        low += tune * band
        band += tune * (noise.uniform(-1, 1) - low - 0.5 * band)
        samples.append(band)
    peak = max(map(abs, samples))
    return shaped([s / peak for s in samples], attack or seconds * 0.45)


def mix(*layers):
    """Sums layers of (start seconds, level, samples)."""
    total = [0.0] * max(int(at * RATE) + len(samples) for at, _, samples in layers)
    for at, level, samples in layers:
        span = slice(int(at * RATE), int(at * RATE) + len(samples))
        total[span] = [t + level * s for t, s in zip(total[span], samples)]
    return total


@functools.cache
def run(voice, names, step, ring):
    """Notes one after another; a dot is a rest."""
    return mix(*[(i * step, 1, note(voice, name, ring))
                 for i, name in enumerate(names.split()) if name != "."])


def together(*sounds):
    return mix(*[(0, 1, sound) for sound in sounds])


def echo(samples, delay=0.11):
    return mix((0, 1, samples), (delay, 0.22, samples), (delay * 2.3, 0.08, samples))


def looped(samples, seconds):
    """Folds what rings past the end back onto the start, which makes the loop seamless."""
    count = int(seconds * RATE)
    return together([0.0] * count, *[samples[i:i + count] for i in range(0, len(samples), count)])


def tune(beat, lead, bars):
    """A loop of four-beat bars, each (bass note, three chord notes, eight melody steps)."""
    layers = []
    for index, (root, chord, melody) in enumerate(bars):
        at, (low, middle, high) = index * 4 * beat, chord.split()
        layers += [
            (at, 0.5, run(BASS, f"{root} . . {root}", beat * 5 / 6, beat * 2.5)),
            (at, 0.11, run(PAD, chord, 0, beat * 4.8)),
            (at, 0.13, run(WOOD, f". {low} {middle} {high} . {middle} {high} {middle}",
                           beat / 2, 0.5)),
            (at, 0.33, run(lead, melody, beat / 2, beat * 2.5)),
        ]
    return looped(echo(mix(*layers), beat * 0.75), len(bars) * 4 * beat)


C, F, G, AM, EM, DM = [("C3", "C4 E4 G4"), ("F2", "A3 C4 F4"), ("G2", "B3 D4 G4"),
                       ("A2", "A3 C4 E4"), ("E2", "B3 E4 G4"), ("D3", "A3 D4 F4")]

# name: (peak level, samples)
SOUNDS = {
    "button_press": (0.30, together(glide(520, 380, 0.06), note(WOOD, "G5", 0.05))),
    "select": (0.32, run(WOOD, "G5 C6", 0.055, 0.16)),
    "deselect": (0.28, run(WOOD, "E5 C5", 0.055, 0.14)),
    "popup_show": (0.26, mix((0, 0.5, air(500, 2200, 0.16)), (0.08, 1, glide(390, 660, 0.13)))),
    "popup_hide": (0.20, mix((0, 0.5, air(1800, 450, 0.15)), (0.02, 1, glide(520, 330, 0.11)))),
    "menu_show": (0.14, air(400, 1800, 0.24)),
    "menu_hide": (0.14, air(1700, 380, 0.22)),
    "pickup_tile": (0.30, glide(420, 760, 0.07)),
    "drop_tile": (0.42, together(glide(260, 150, 0.08), note(WOOD, "G4", 0.1))),
    "letter_score": (0.42, together(glide(220, 130, 0.09), note(WOOD, "C5", 0.25))),
    "turn_score": (0.22, note(BELL, "G6", 0.16)),
    "total_score": (0.42, echo(run(BELL, "C5 G5 C6 E6", 0.035, 0.5))),
    "hint_button": (0.34, echo(run(BELL, "A5 C6 E6 A6", 0.06, 0.4))),
    "swap_button": (0.30, together(air(700, 2400, 0.26), run(WOOD, "G5 D5 A5 E5", 0.06, 0.1))),
    "end_turn_button": (0.40, together(glide(200, 140, 0.1), run(WOOD, "C5 G5", 0.08, 0.28))),
    "starter_letters": (0.34, echo(run(WOOD, "C5 D5 E5 G5 A5 C6", 0.05, 0.22))),
    "booster_intro": (0.40, echo(together(air(500, 3500, 0.4),
                                          run(BELL, "G4 C5 E5 G5 C6", 0.07, 0.6)))),
    "ice_touch": (0.22, run(BELL, "A6 D7", 0.02, 0.12)),
    "ice_break": (0.38, together(air(4200, 1800, 0.16, 0.002),
                                 run(BELL, "E7 A6 D7 G6 C7", 0.03, 0.16))),
    "blocker_touch": (0.30, mix((0, 1, glide(330, 250, 0.09)), (0.1, 1, glide(290, 200, 0.12)))),
    "blocker_jump": (0.26, glide(240, 720, 0.2)),
    "search_opponent": (0.20, looped(run(WOOD, "C5 G5 E5 G5 D5 G5 E5 A5", 0.15, 0.14), 1.2)),
    "found_opponent": (0.42, echo(run(BELL, "G5 C6 . G6", 0.07, 0.55))),
    "victory": (0.52, echo(mix((0, 1, run(BELL, "C5 E5 G5 C6 . G5", 0.11, 0.5)),
                               (0.66, 0.8, run(KEYS, "C4 G4 E5 C6 E6", 0.015, 1.6))))),
    "defeat": (0.34, echo(mix((0, 1, run(KEYS, "E5 D5 C5", 0.2, 0.6)),
                              (0.6, 0.7, run(KEYS, "A3 E4 A4", 0.02, 1.4))))),
    "bar_progress": (0.24, run(WOOD, "C5 D5 E5 G5 A5 C6 D6 E6", 0.07, 0.12)),
    "feature_unlock": (0.46, echo(together(run(BELL, "G5 A5 C6 E6 G6", 0.08, 0.8),
                                           run(KEYS, "C4 G4 E5", 0.02, 1.2)))),
    "gift_shake": (0.30, run(WOOD, "D4 G4 D4 A4 E4 A4", 0.07, 0.08)),
    "gift_open": (0.46, echo(together(glide(200, 620, 0.12),
                                      run(BELL, ". C6 E6 G6 C7", 0.06, 0.6)))),
    "reward_collect": (0.26, run(BELL, "E6 A6", 0.06, 0.3)),
    "spinner_spin": (0.22, together(air(300, 1500, 0.9, 0.15), glide(200, 520, 0.5))),
    "spinner_tick": (0.22, note(WOOD, "D6", 0.04)),
    "double_rewards": (0.44, echo(run(BELL, "C5 E5 G5 . C6 E6 G6", 0.07, 0.5))),
    "task_complete": (0.44, echo(mix((0, 0.9, run(WOOD, "G3 G3", 0.13, 0.1)),
                                     (0.28, 1, run(BELL, "E5 G5 C6", 0.05, 0.7))))),
    "glitter": (0.20, echo(run(BELL, "G6 C7 A6 E7 D7 G7", 0.055, 0.25))),
    "coin_spawn": (0.24, glide(600, 1100, 0.08)),
    "coin_drop": (0.24, glide(900, 420, 0.16)),
    "coin_hit": (0.18, note(BELL, "A6", 0.09)),
    "coin_land": (0.36, echo(run(BELL, "G5 E6 G6", 0.06, 0.4))),
    "league_ambience": (0.07, looped(mix((0, 1, air(250, 600, 6)), (4, 1, air(520, 220, 6))), 8)),
    "menu_music": (0.22, tune(0.75, KEYS, [
        (*C, "E5 . . G5 . . D5 ."), (*EM, "E5 . . . B4 . . ."),
        (*F, "A4 . C5 . E5 . . D5"), (*G, ". . . . . . G4 A4"),
        (*AM, "C5 . . E5 . . A5 ."), (*F, "G5 . E5 . C5 . . ."),
        (*DM, "D5 . . F5 E5 . C5 ."), (*G, "D5 . . . . . . .")])),
    "puzzle_music": (0.15, tune(1.0, KEYS, [
        (*F, ". . A4 . . . E5 ."), (*C, ". . . . G4 . . ."),
        (*DM, ". . D5 . . . A4 ."), (*AM, "C5 . . . . . . ."),
        (*F, ". . C5 . . . G5 ."), (*C, "E5 . . . . . . ."),
        (*DM, ". . A4 . C5 . . ."), (*G, "D5 . . . . . . .")])),
    "league_music": (0.22, tune(0.6, BELL, [
        (*AM, "A4 . E5 . . D5 E5 ."), (*F, "C5 . . A4 . . C5 D5"),
        (*C, "E5 . G5 . . E5 C5 ."), (*G, "D5 . . . . . B4 ."),
        (*AM, "A4 . E5 . . G5 A5 ."), (*F, "G5 . . E5 . . C5 ."),
        (*DM, "D5 . F5 . E5 . D5 ."), (*EM, "B4 . . . . . . .")])),
    "victory_music": (0.20, tune(0.5, BELL, [
        (*C, "G5 . E5 G5 . . C6 ."), (*F, "A5 . . F5 . . A5 ."),
        (*C, "G5 . E5 C5 . . E5 ."), (*G, "D5 . . . . . . .")])),
    "defeat_music": (0.15, tune(0.9, KEYS, [
        (*AM, ". . . . E5 . C5 ."), (*F, "A4 . . . . . . ."),
        (*C, ". . G4 . C5 . E5 ."), (*G, "D5 . . . . . . .")])),
}

# A completed word climbs the scale letter by letter.
for position, name in enumerate("C5 D5 E5 G5 A5 C6 D6 E6 G6 A6".split(), start=1):
    SOUNDS[f"word_score_{position}"] = (
        0.34, echo(together(note(WOOD, name, 0.3), note(BELL, name, 0.4))))


def write(path, peak, samples):
    scale = 32767 * peak / max(map(abs, samples))
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array.array("h", [round(s * scale) for s in samples]).tobytes())


if __name__ == "__main__":
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, (peak, samples) in SOUNDS.items():
        write(folder / f"{name}.wav", peak, samples)
