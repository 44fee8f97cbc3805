"""Synthesises every sound and the menu's music: a santur, a goblet drum, bells and the rustle of cards."""

import math
import random
import struct
import wave
from functools import cache

from drawing.svg import ASSETS

RATE = 22050
TONIC_HZ = 293.66

# Cents above the tonic. Shur has a second degree between the flat and the natural; Mahur is the bright mode.
SHUR = (0, 145, 295, 500, 700, 795, 1000)
MAHUR = (0, 200, 400, 500, 700, 900, 1100)


def pitch(degree, mode=MAHUR):
    octave, step = divmod(degree, len(mode))
    return TONIC_HZ * 2 ** (octave + mode[step] / 1200)


def partials(seconds, tones):
    """The sum of decaying sines, each (hertz, level, decay a second)."""
    count = int(seconds * RATE)
    samples = [0.0] * count
    for hertz, level, decay in tones:
        if hertz < RATE * 0.45:
            turn, fade = math.tau * hertz / RATE, -decay / RATE
            samples = [sample + level * math.sin(turn * at) * math.exp(fade * at) for at, sample in enumerate(samples)]
    return [sample * min(1, at / 24, (count - at) / 400) for at, sample in enumerate(samples)]


@cache
def santur(hertz):
    """A hammered course of strings, tuned slightly apart so that it shimmers."""
    return partials(1.8, [(hertz * n * detune * (1 + 0.0002 * n * n), abs(math.sin(n * 0.42)) / n ** 1.15, 2 + n * 0.9)
                          for n in range(1, 11) for detune in (0.9988, 1.0012)])


def bell(hertz, seconds=0.7):
    return partials(seconds, [(hertz * ratio, level, (4.5 + ratio) / seconds)
                              for ratio, level in ((1, 1), (2.01, 0.35), (2.76, 0.25), (4.2, 0.1))])


def knock(hertz, seconds=0.09):
    return partials(seconds,
                    [(hertz, 1, 5 / seconds), (hertz * 2.4, 0.4, 9 / seconds), (hertz * 4.1, 0.15, 14 / seconds)])


def rustle(seconds, first_hz, last_hz, peak=0.3):
    """Noise through a sliding band, loudest at `peak` of its length."""
    noise, count = random.Random(int(first_hz + last_hz)), int(seconds * RATE)
    low = band = 0.0
    samples = []
    for at in range(count):
        share = at / count
        step = 2 * math.sin(math.pi * (first_hz + (last_hz - first_hz) * share) / RATE)
        low += step * band
        band += step * (noise.random() * 2 - 1 - low - 0.8 * band)
        samples.append(band * (share / peak if share < peak else (1 - share) / (1 - peak)) ** 2)
    return samples


def mixdown(events, loop_seconds=None):
    """Adds (start, samples, level) events. In a loop, what rings past the end sounds at the beginning."""
    count = (int(loop_seconds * RATE) if loop_seconds
             else max(int(start * RATE) + len(part) for start, part, _ in events))
    samples = [0.0] * count
    for start, part, level in events:
        for at, sample in enumerate(part, int(start * RATE)):
            samples[at % count] += sample * level
    return samples


def in_hall(events):
    """The events with the echoes of a vaulted room."""
    dry = mixdown(events)
    return [(delay, dry, level) for delay, level in ((0, 1), (0.043, 0.16), (0.097, 0.13), (0.171, 0.1), (0.283, 0.06))]


def run(degrees, gap, start=0, mode=MAHUR, level=1):
    return [(start + at * gap, santur(pitch(degree, mode)), level) for at, degree in enumerate(degrees)]


def chimes(degrees, gap, start=0, level=0.6):
    return [(start + at * gap, bell(pitch(degree)), level) for at, degree in enumerate(degrees)]


@cache
def drum(stroke):
    """The deep stroke "D" in the middle of the skin, or the dry "t" on its rim."""
    if stroke == "D":
        return partials(0.4, [(98, 1, 11), (156, 0.5, 16), (226, 0.3, 26)])
    return mixdown([(0, knock(620, 0.07), 0.35), (0, rustle(0.05, 2600, 1800, 0.05), 0.5)])


def beats(pattern, gap, start=0, level=1):
    return [(start + at * gap, drum(stroke), level) for at, stroke in enumerate(pattern) if stroke != "."]


def slap(hertz):
    return [(0, rustle(0.07, hertz, hertz * 1.5, 0.7), 0.4), (0.055, rustle(0.07, hertz * 1.2, 700, 0.04), 1.3),
            (0.055, knock(hertz / 10, 0.07), 0.5)]


def effects():
    """Each sound's events and how loud it is."""
    return {
        "deal_card": ([(0, rustle(0.12, 1600, 3300), 1)], 0.35),
        "play_card_1": (slap(1900), 0.6),
        "play_card_2": (slap(2300), 0.6),
        "collect_card": ([(0, rustle(0.3, 2800, 900, 0.5), 1), (0.26, knock(210), 0.3)], 0.45),
        "button_click": ([(0, knock(700, 0.06), 1), (0.018, knock(1050, 0.05), 0.5)], 0.4),
        "dialog_box_open": ([(0, rustle(0.18, 600, 2400, 0.7), 0.8), (0.12, bell(pitch(11), 0.3), 0.35)], 0.35),
        "change_page": ([(0, rustle(0.24, 700, 2200, 0.45), 1)], 0.3),
        "rotate_avatar": ([(0, knock(920, 0.05), 1)], 0.25),
        "wheel_of_fortune_rotate": ([(0, knock(1250, 0.04), 1), (0, rustle(0.02, 3000, 2400, 0.1), 0.7)], 0.4),
        "coin_earn": ([(0, bell(1976, 0.14), 0.8), (0.055, bell(2637, 0.3), 1)], 0.3),
        "trophy_earn": (in_hall(chimes((7, 9, 11, 14), 0.07)), 0.5),
        "player_turn": (in_hall(chimes((7, 11), 0.11)), 0.45),
        "player_timer": ([(at / 2, knock(780 if at % 2 else 1040), 0.6 + at / 25) for at in range(10)], 0.5),
        "match_maked": (in_hall(run((4, 7, 11), 0.08) + beats("D", 0)), 0.55),
        "choose_hakem": (in_hall(beats("ttttttD", 0.06) + run((4, 4, 7), 0.12, 0.12) + chimes((14,), 0, 0.36)), 0.65),
        "choose_hokm": (in_hall(beats("D.D", 0.08) + run((0, 4, 7, 11), 0.025, 0.16)), 0.65),
        "hand_win": (in_hall(run((7, 11), 0.09)), 0.45),
        "hand_lose": (in_hall(run((1, 0), 0.13, mode=SHUR)), 0.35),
        "round_win": (in_hall(run((0, 2, 4, 7, 9, 11), 0.085) + beats("D.t.tD", 0.085) + chimes((14,), 0, 0.43)), 0.65),
        "round_lose": (in_hall(run((3, 2, 1, 0), 0.19, mode=SHUR) + beats("...D", 0.19)), 0.5),
        "end_game_win": (in_hall(run((4, 4, 4, 7, 7, 9, 8, 9, 11, 11, 12, 13), 0.125) + beats("D.tD.tD.ttttD", 0.125)
                                 + run((0, 4, 7, 9, 14), 0.02, 1.5) + run((14, 11) * 4, 0.07, 1.65, level=0.4)
                                 + chimes((14, 16, 18, 21), 0.1, 1.5, 0.4)), 0.8),
        "end_game_lose": (in_hall(run((4, 5, 4, 3, 2, 1, 2, 1), 0.21, mode=SHUR) + run((-7, -3, 0), 0.05, 1.75, SHUR)
                                  + beats("D...D", 0.44)), 0.55),
        "intro_sound": (in_hall([(0, rustle(0.7, 400, 3000, 0.85), 0.8)] + run(range(11), 0.05, mode=SHUR, level=0.6)
                                + run((0, 4, 7, 14), 0.02, 0.62, SHUR) + beats("D", 0, 0.62, 1.5)), 0.7),
        "race_sound": ([(0, rustle(0.5, 300, 2600, 0.7), 1.2)] + beats("ttDttD", 0.07)
                       + chimes((11, 14), 0.08, 0.36), 0.55),
    }


# Sixteen bars of six-eight in degrees of Shur: "~" keeps the note rolling and "." rests.
MELODY = ("0 . 3 3 2 3|4 ~ ~ 3 2 1|2 . 3 2 1 0|1 ~ ~ 0 . .|0 . 3 3 2 3|4 . 5 4 3 2|3 2 1 2 1 -1|0 ~ ~ ~ . .|"
          "4 . 7 7 6 7|8 ~ 7 6 5 4|5 . 6 5 4 3|4 ~ ~ ~ . .|6 5 4 5 4 3|4 3 2 3 2 1|2 . 1 0 -1 1|0 ~ ~ ~ . .")
BASS = (0, 0, -1, 0, 0, 3, -1, 0, 0, 3, -1, 0, 3, 2, -1, 0)
EIGHTH_SECONDS = 0.27


def music():
    events, held = [], 0
    for bar, (notes, bass) in enumerate(zip(MELODY.split("|"), BASS)):
        start = bar * 6 * EIGHTH_SECONDS
        for beat, note in enumerate(notes.split()):
            at = start + beat * EIGHTH_SECONDS
            if note == "~":
                events += run((held,) * 3, EIGHTH_SECONDS / 3, at, SHUR, 0.36)
            elif note != ".":
                held = int(note)
                events += (run((held,), 0, at, SHUR, 0.75 if beat % 3 else 1)
                           + run((held + 7,), 0, at + 0.012, SHUR, 0.2))
        events += run((bass - 7, -3), 3 * EIGHTH_SECONDS, start, SHUR, 0.5)
        events += beats("D...t.D.t.tt" if bar % 4 == 3 else "D...t.t.D.t.", EIGHTH_SECONDS / 2, start, 0.55)
    return mixdown(in_hall(events), len(BASS) * 6 * EIGHTH_SECONDS)


def trimmed(samples):
    """Without the tail that is too quiet to hear."""
    floor = max(map(abs, samples)) / 100
    end = max(at for at, sample in enumerate(samples) if abs(sample) > floor)
    return [sample * min(1, (end - at) / 100) for at, sample in enumerate(samples[:end + 1])]


def write(name, samples, loudness):
    gain = loudness * 32767 / max(map(abs, samples))
    folder = ASSETS / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    with wave.open(str(folder / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * gain) for sample in samples)))


def build():
    for name, (events, loudness) in effects().items():
        write(name, trimmed(mixdown(events)), loudness)
    write("main_menu_music", music(), 0.5)
