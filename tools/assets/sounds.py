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


def rustle(seconds, first_hz, last_hz, peak=0.3, width=0.8, curve=2):
    """Noise through a sliding band, loudest at `peak` of its length; a smaller `width` rings narrower, and a smaller
    `curve` swells and fades more evenly."""
    noise, count = random.Random(int(first_hz + last_hz)), int(seconds * RATE)
    low = band = 0.0
    samples = []
    for at in range(count):
        share = at / count
        step = 2 * math.sin(math.pi * (first_hz + (last_hz - first_hz) * share) / RATE)
        low += step * band
        band += step * (noise.random() * 2 - 1 - low - width * band)
        samples.append(band * (share / peak if share < peak else (1 - share) / (1 - peak)) ** curve)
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


# A vaulted room: eight damped combs side by side, then four allpasses in a row. The combs lose their top at every
# round, so the tail darkens as it dies away; the allpasses smear their repeats into a wash without separate echoes.
COMBS = (0.0253, 0.0269, 0.0289, 0.0307, 0.0322, 0.0338, 0.0353, 0.0367)
ALLPASSES = ((0.0126, 0.5), (0.0100, 0.5), (0.0077, 0.5), (0.0051, 0.5))
HALL_SECONDS, HALL_DAMPING, HALL_LEVEL, HALL_PREDELAY = 1.4, 0.25, 0.028, 0.012


def hall_tail(dry):
    """The room's answer alone, as long as what goes in."""
    count = len(dry)
    wet = [0.0] * count
    for seconds in COMBS:
        delay = round(seconds * RATE)
        feedback = 10 ** (-3 * seconds / HALL_SECONDS)
        line, low = [0.0] * delay, 0.0
        for at in range(count):
            out = line[at % delay]
            low = out * (1 - HALL_DAMPING) + low * HALL_DAMPING
            line[at % delay] = dry[at] + low * feedback
            wet[at] += out
    for seconds, gain in ALLPASSES:
        delay = round(seconds * RATE)
        line = [0.0] * delay
        for at in range(count):
            held = line[at % delay]
            line[at % delay] = wet[at] + held * gain
            wet[at] = held - wet[at] * gain
    lag = round(HALL_PREDELAY * RATE)
    return [0.0] * lag + [sample * HALL_LEVEL for sample in wet[:count - lag]]


class Room(list):
    """Events heard in the room: their sound ends only as the room falls silent."""


def in_hall(events):
    """The events as heard in the room, with room for the tail to die away."""
    dry = mixdown(events) + [0.0] * int(HALL_SECONDS * RATE)
    return Room([(0, dry, 1), (0, hall_tail(dry), 1)])


def looped_in_hall(dry):
    """A loop in the room: its second round, so that the tail of its end rings on into its beginning."""
    return [sample + tail for sample, tail in zip(dry, hall_tail(dry + dry)[len(dry):])]


def run(degrees, gap, start=0, mode=MAHUR, level=1):
    return [(start + at * gap, santur(pitch(degree, mode)), level) for at, degree in enumerate(degrees)]


def ringing_run(degrees, gap, start=0, mode=MAHUR, level=1, octave=0.3):
    """A run with each note's octave struck just after it, so that a low line keeps its voice on a phone's small
    loudspeaker."""
    return run(degrees, gap, start, mode, level) + run([degree + 7 for degree in degrees], gap, start + 0.012, mode,
                                                       level * octave)


def chimes(degrees, gap, start=0, level=0.6):
    return [(start + at * gap, bell(pitch(degree)), level) for at, degree in enumerate(degrees)]


def burst(seconds, low_hz, high_hz, seed, decay):
    """Noise between two frequencies, each edge two gentle poles, that starts at once and dies at `decay` a second."""
    noise = random.Random(seed)
    lose_low, keep_high = (1 - math.exp(-math.tau * hertz / RATE) for hertz in (low_hz, high_hz))
    smooth = [0.0] * 4
    samples = []
    for at in range(int(seconds * RATE)):
        sample = noise.random() * 2 - 1
        for stage in (0, 1):
            smooth[stage] += keep_high * (sample - smooth[stage])
            sample = smooth[stage]
        for stage in (2, 3):
            smooth[stage] += lose_low * (sample - smooth[stage])
            sample -= smooth[stage]
        samples.append(sample * math.exp(-decay * at / RATE) * min(1, at / 4))
    loudest = max(map(abs, samples))
    return [sample / loudest for sample in samples]


def bent(seconds, tones, bend=0.12, bend_seconds=0.025):
    """Decaying sines whose pitch falls by `bend` as a struck skin slackens."""
    count = int(seconds * RATE)
    samples = [0.0] * count
    for hertz, level, decay in tones:
        phase = 0.0
        for at in range(count):
            phase += math.tau * hertz * (1 + bend * math.exp(-at / (bend_seconds * RATE))) / RATE
            samples[at] += level * math.sin(phase) * math.exp(-decay * at / RATE)
    return [sample * min(1, at / 12, (count - at) / 400) for at, sample in enumerate(samples)]


# The modes of a round skin, as multiples of its lowest: each higher one weaker and sooner gone.
SKIN_MODES = ((1, 1, 10), (1.59, 0.6, 15), (2.14, 0.5, 19), (2.3, 0.45, 22), (2.65, 0.42, 26), (3.16, 0.38, 30),
              (3.5, 0.34, 35), (4.06, 0.3, 40), (4.6, 0.26, 46), (5.4, 0.22, 54), (6.2, 0.18, 62), (7.8, 0.14, 75),
              (9.6, 0.1, 90), (12.4, 0.07, 110))


@cache
def drum(stroke):
    """The deep stroke "D" in the middle of the skin, or the dry "t" on its rim."""
    if stroke == "D":
        skin = bent(0.42, [(98 * ratio, level, decay) for ratio, level, decay in SKIN_MODES])
        return mixdown([(0, skin, 1), (0, burst(0.05, 700, 4500, 98, 90), 1.6), (0, knock(480, 0.06), 0.5)])
    return mixdown([(0, knock(620, 0.07), 0.35), (0, rustle(0.05, 2600, 1800, 0.05), 0.5)])


def beats(pattern, gap, start=0, level=1):
    return [(start + at * gap, drum(stroke), level) for at, stroke in enumerate(pattern) if stroke != "."]


def card_play(take):
    """A card laid down: the snap of its edge at once, then each take its own way of settling on the board.

    0 lands flat and stops, 1 slides on after the snap, 2 bounces and lands again a moment later, 3 slaps down
    and brushes a long way.
    """
    snap = [(0, burst(0.014, 3000, 9500, take + 11, (380, 300, 520, 260)[take]), 1.4)]
    settle = (
        [(0, knock(200, 0.05), 0.35), (0.002, rustle(0.045, 2600, 1500, 0.1), 0.35)],
        [(0, knock(240, 0.04), 0.3), (0.006, rustle(0.1, 1700, 3400, 0.35), 0.85)],
        [(0, knock(170, 0.035), 0.3), (0.028, burst(0.012, 2400, 7500, take + 23, 420), 0.8),
         (0.028, knock(200, 0.045), 0.3), (0.031, rustle(0.04, 2300, 1400, 0.15), 0.35)],
        [(0.002, burst(0.05, 300, 1600, take + 31, 70), 0.7), (0.01, rustle(0.14, 1500, 900, 0.25), 0.6)],
    )[take]
    return snap + settle


# A shower lands a coin every 50 ms for half a second, so a coin is set for the shower it is nearly always heard in:
# its bell rings on for 0.3 s under the coins that follow, and the speaker gives so quick a clip voices enough.
def coin(low_hz, high_hz, second_at, ring=0.3):
    return [(0, bell(low_hz, 0.14), 0.8), (second_at, bell(high_hz, ring), 1)]


def deal_card(take):
    """A card slid off the pile: each take its own band, length and shape, so that a deal of 52 is heard as many cards,
    not one rustle repeated. Each is loudest within 15 ms of its start, so that a card is heard as it leaves the pile
    and a deal keeps its even pace. 0 brushes on evenly from a quick start, 1 flicks off thin and high, 2 catches on
    a soft edge and drags low after it, 3 ticks on its edge and slips, short and bright, a moment after: were the slip
    to start with the tick, it would flick off as 1 does."""
    return (
        [(0, rustle(0.115, 1600, 3300, 0.09, curve=1), 1)],
        [(0, rustle(0.08, 3400, 4600, 0.12, 0.45), 1)],
        [(0, rustle(0.035, 1300, 1000, 0.3, 0.6), 1), (0.004, rustle(0.13, 900, 1600, 0.3, 0.6), 0.5)],
        [(0, burst(0.006, 4000, 9000, 61, 700), 0.8), (0.005, rustle(0.05, 2600, 1900, 0.15, 1.1), 1)],
    )[take]


def tick(sharpness):
    """A dry wooden tick: a click and a short, high knock."""
    return [(0, burst(0.01, 1800, 6500, 41, 500), 0.7), (0, knock(1500 + 500 * sharpness, 0.03), 0.6)]


# The longest warning lasts a quarter of a 20 s turn, less the moment that passes before a frame sees the quarter.
TIMER_SECONDS, TIMER_FIRST_GAP, TIMER_LAST_GAP, TICK_RING = 4.96, 0.55, 0.1, 0.035


def countdown():
    """How much of the turn is left at each tick of the warning, last tick first: the less is left, the closer they
    come, down to the very last one, which rings out as the turn ends. The first of them is `TIMER_SECONDS` away."""
    left = [0.0]
    while left[-1] < TIMER_SECONDS:
        share = min(1.0, left[-1] / TIMER_SECONDS)
        left.append(left[-1] + TIMER_LAST_GAP + (TIMER_FIRST_GAP - TIMER_LAST_GAP) * share ** 0.85)
    stretch = (TIMER_SECONDS - TICK_RING) / left[-2]
    return [TICK_RING + seconds * stretch for seconds in left[:-1]]


def timer_ticks():
    """The warning of a turn running out: ticks that come faster, brighter and louder as the time goes."""
    left = countdown()
    events = []
    for seconds in left:
        share = 1 - seconds / TIMER_SECONDS
        events += [(left[-1] - seconds + start, part, level * (0.55 + 0.45 * share))
                   for start, part, level in tick(share)]
    return events


# A deal lays a card every 50 ms, and a shower a coin: several ring at once, so each alone sits under the card plays.
DEAL_LEVEL, COIN_LEVEL = -27, -28


def effects():
    """Each sound's events, its level in dB below full scale as `loudness` measures it and, where its tail is not cut
    at the usual floor, how it ends."""
    return {
        "deal_card": (deal_card(0), DEAL_LEVEL),
        "deal_card.2": (deal_card(1), DEAL_LEVEL),
        "deal_card.3": (deal_card(2), DEAL_LEVEL),
        "deal_card.4": (deal_card(3), DEAL_LEVEL),
        "play_card_1": (card_play(0), -22),
        "play_card_1.2": (card_play(2), -22),
        "play_card_2": (card_play(1), -22),
        "play_card_2.2": (card_play(3), -22),
        "collect_card": ([(0, rustle(0.3, 2800, 900, 0.5), 1), (0.26, knock(210), 0.3)], -23, whole),
        "button_click": ([(0, knock(700, 0.06), 1), (0.018, knock(1050, 0.05), 0.5)], -24),
        "dialog_box_open": ([(0, rustle(0.18, 600, 2400, 0.7), 0.8), (0.12, bell(pitch(11), 0.3), 0.35)], -25),
        "change_page": ([(0, rustle(0.24, 700, 2200, 0.45), 1)], -25),
        "rotate_avatar": ([(0, knock(920, 0.05), 1)], -26),
        "wheel_of_fortune_rotate": ([(0, knock(1250, 0.04), 1), (0, rustle(0.02, 3000, 2400, 0.1), 0.7)], -24),
        "coin_earn": (coin(1976, 2637, 0.055), COIN_LEVEL, rung_out),
        "coin_earn.2": (coin(2217, 2960, 0.045, 0.28), COIN_LEVEL, rung_out),
        "trophy_earn": (in_hall(chimes((7, 9, 11, 14), 0.07)), -19),
        "player_turn": (in_hall(chimes((7, 11), 0.11)), -20),
        "player_timer": (timer_ticks(), -23),
        "match_maked": (in_hall(run((4, 7, 11), 0.08) + beats("D", 0)), -18),
        "choose_hakem": (in_hall(beats("ttttttD", 0.06) + run((4, 4, 7), 0.12, 0.12) + chimes((14,), 0, 0.36)), -18),
        "choose_hokm": (in_hall(beats("D.D", 0.08) + run((0, 4, 7, 11), 0.025, 0.16)), -18),
        "hand_win": (in_hall(run((7, 11), 0.09)), -20),
        "hand_lose": (in_hall(ringing_run((1, 0), 0.13, mode=SHUR, octave=0.8)), -21),
        "round_win": (in_hall(run((0, 2, 4, 7, 9, 11), 0.085) + beats("D.t.tD", 0.085) + chimes((14,), 0, 0.43)), -17),
        "round_lose": (in_hall(ringing_run((3, 2, 1, 0), 0.19, mode=SHUR, octave=0.8)
                               + beats("...D", 0.19, level=0.6)), -17.3),
        "end_game_win": (in_hall(run((4, 4, 4, 7, 7, 9, 8, 9, 11, 11, 12, 13), 0.125) + beats("D.tD.tD.ttttD", 0.125)
                                 + run((0, 4, 7, 9, 14), 0.02, 1.5) + run((14, 11) * 4, 0.07, 1.65, level=0.4)
                                 + chimes((14, 16, 18, 21), 0.1, 1.5, 0.4)), -16),
        "end_game_lose": (in_hall(ringing_run((4, 5, 4, 3, 2, 1, 2, 1), 0.21, mode=SHUR)
                                  + ringing_run((-7, -3, 0), 0.05, 1.75, SHUR, 0.6, 0.6)
                                  + beats("D...D", 0.44, level=0.6)), -15.6),
        "intro_sound": (in_hall([(0, rustle(0.7, 400, 3000, 0.85), 0.8)] + run(range(11), 0.05, mode=SHUR, level=0.6)
                                + run((0, 4, 7, 14), 0.02, 0.62, SHUR) + beats("D", 0, 0.62, 1.5)), -17),
        "race_sound": ([(0, rustle(0.5, 700, 2800, 0.7), 1.2)] + beats("ttDttD", 0.07, level=0.7)
                       + chimes((11, 14), 0.08, 0.36), -19, died_away),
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
    return looped_in_hall(mixdown(events, len(BASS) * 6 * EIGHTH_SECONDS))


def trimmed(samples, floor_db=40):
    """Without the tail that is too quiet to hear: past the last sample within `floor_db` of the peak."""
    floor = max(map(abs, samples)) * 10 ** (-floor_db / 20)
    end = max(at for at, sample in enumerate(samples) if abs(sample) > floor)
    return [sample * min(1, (end - at) / 100) for at, sample in enumerate(samples[:end + 1])]


def rung_out(samples):
    """A bell left to ring until it has all but gone."""
    return trimmed(samples, 46)


def whole(samples):
    """Kept to its last sample: a knock that closes a sound dies away within its own length and fades out at its end."""
    return samples


# A room's tail falls 60 dB over `HALL_SECONDS`; cut where a noise tail is still well heard, it sounds shut off.
ROOM_FLOOR_DB, ROOM_FADE_SECONDS, ROOM_WINDOW_SECONDS = 46, 0.3, 0.05


def died_away(samples):
    """A sound in the room, heard until its tail has fallen `ROOM_FLOOR_DB` under its loudness (over 50 ms), its last
    0.3 s fading along the decay to silence."""
    window = int(ROOM_WINDOW_SECONDS * RATE)
    floor = (loudness(samples) * 10 ** (-ROOM_FLOOR_DB / 20)) ** 2 * window
    end, energy = len(samples), 0.0
    for at in range(len(samples) - 1, -1, -1):
        energy += samples[at] ** 2 - (samples[at + window] ** 2 if at + window < len(samples) else 0)
        if energy > floor:
            end = min(len(samples), at + window)
            break
    fade = int(ROOM_FADE_SECONDS * RATE)
    return [sample * (0.5 + 0.5 * math.cos(math.pi * min(1, max(0, at - end + fade + 1) / fade)))
            for at, sample in enumerate(samples[:end])]


def loudness(samples, window=0.4):
    """The level of the loudest stretch of `window` seconds, as a root mean square."""
    length = min(len(samples), int(window * RATE))
    energy = sum(sample * sample for sample in samples[:length])
    loudest = energy
    for at in range(length, len(samples)):
        energy += samples[at] ** 2 - samples[at - length] ** 2
        loudest = max(loudest, energy)
    return math.sqrt(max(loudest, 0) / length)


CEILING = 10 ** (-1 / 20)


def gain_for(samples, level_db):
    """What sets `samples` at `level_db` below full scale by `loudness`, unless its peaks would then pass -1 dBFS."""
    return min(10 ** (level_db / 20) / loudness(samples), CEILING / max(map(abs, samples)))


LIMIT_AHEAD, LIMIT_RELEASE = 0.002, 0.015


def under_ceiling(samples, level_db):
    """`samples` with the few peaks that would pass -1 dBFS at `level_db` held down: the gain leans down over the
    2 ms before such a peak, just far enough, and comes back over about 15 ms, so the drum hit keeps its shape and
    the sound reaches its level. Samples whose peaks already fit come back as they are."""
    if gain_for(samples, level_db) * loudness(samples) >= 10 ** (level_db / 20) * 0.9999:
        return samples
    ahead, back = round(LIMIT_AHEAD * RATE), 1 - math.exp(-1 / (LIMIT_RELEASE * RATE))
    shaped, scale = samples, 10 ** (level_db / 20) / loudness(samples)
    # Holding the peaks lowers the loudest stretch a little, so the level is found again until it stays.
    for _ in range(12):
        ceiling = CEILING * 0.999 / scale
        need = [min(1.0, ceiling / abs(sample)) if sample else 1.0 for sample in samples]
        lean = [1.0] * len(samples)
        for at, most in enumerate(need):
            if most < 1:
                for before in range(max(0, at - ahead), at + 1):
                    lean[before] = min(lean[before], most + (1 - most) * (at - before) / (ahead + 1))
        gain, shaped = 1.0, []
        for sample, most in zip(samples, lean):
            gain = min(most, gain + (1 - gain) * back)
            shaped.append(sample * gain)
        scale = 10 ** (level_db / 20) / loudness(shaped)
        if max(map(abs, shaped)) * scale <= CEILING * 0.9995:
            break
    return shaped


def write(name, samples, level_db=None, gain=None):
    gain = gain_for(samples, level_db) if gain is None else gain
    folder = ASSETS / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    with wave.open(str(folder / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * gain * 32767) for sample in samples)))


def write_timer_lengths(samples, gain):
    """The warning's last stretches, each from one of its ticks to the end and named by the milliseconds of the turn
    left at that tick: a turn with less time left than the whole warning hears the longest that fits, which quickens
    at the pace of the time left to the turn's very end."""
    left = countdown()
    for seconds in left[:-1]:
        write(f"player_timer.last_{round(seconds * 1000)}", samples[int((left[-1] - seconds) * RATE):], gain=gain)


def build():
    folder = ASSETS / "sounds"
    for stale in folder.glob("player_timer.last_*.wav"):
        stale.unlink()
    for name, (events, level_db, *ending) in effects().items():
        end = ending[0] if ending else died_away if isinstance(events, Room) else trimmed
        samples = under_ceiling(end(mixdown(events)), level_db)
        write(name, samples, level_db)
        if name == "player_timer":
            write_timer_lengths(samples, gain_for(samples, level_db))
    write("main_menu_music", music(), -19)
