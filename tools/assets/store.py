"""The shop's furniture: its awning, a stall that is closed, and the letter of an invitation."""

from drawing import *


def awning(count, width, height):
    """Striped cloth with a scalloped hem, hanging from the origin's level and centred on it."""
    cloth = ""
    for at in range(count):
        colour = IVORY if at % 2 else RUBY
        half, straight = width / 2, height - width * 0.5
        flap = f"M{-half} 0H{half}V{straight}A{half} {width * 0.4} 0 0 1 {-half} {straight}Z"
        strip = (place(path(flap, MIDNIGHT, opacity=0.45), 0, 7)
                 + path(flap, linear(darker(colour, 0.5), colour, lighter(colour, 0.08)), DEEP_GOLD, 3)
                 + place(path(star(width * 0.17), TURQUOISE if at % 2 else GOLD), 0, straight + width * 0.06))
        cloth += place(shared(strip), (at - (count - 1) / 2) * width)
    return cloth


def closed_stall():
    slats = "".join(rect(-140, y, 280, 24, shaded(SAND, 0.2), darker(SAND, 0.45), 2) for y in range(-70, 120, 24))
    return (place(shadow(205, 20, 0.35), 0, 154) + rect(-170, -120, 340, 272, shaded(LAPIS), NIGHT, 3, radius=8)
            + slats + mirrored(row(rosette(10, IVORY, GOLD), 6, (155, -30), (155, 110)))
            + rect(-186, 128, 372, 26, GILT, BRONZE, radius=8) + place(awning(7, 56, 108), 0, -150)
            + rect(-204, -164, 408, 20, GILT, BRONZE, radius=10) + place(padlock(130), 0, 56))


def letter():
    edge = darker(SAND, 0.35)
    return (place(shadow(150, 20), 0, 122) + path("M-132 -24L0 -118L132 -24V110H-132Z", shaded(SAND), edge, 3)
            + place(coin(92), -58, -30, turn=-14) + place(coin(92), 58, -30, turn=14) + place(coin(112), 0, -44)
            + path("M-132 -24L0 56L132 -24V112H-132Z", PAPER, edge, 3) + line("M-132 112L-30 38M132 112L30 38", edge, 3)
            + place(star_badge(44, RUBY) + rosette(22, PALE_GOLD, GOLD), 0, 54)
            + place(sparkle(16), 112, -92) + place(sparkle(11), -118, -76))


def build():
    save("store/awning", 1440, 120, place(awning(17, 88, 116), 720, -2))
    save("store/closed_stall", 440, 360, closed_stall(), centred=True)
    save("store/letter", 320, 300, letter(), centred=True)
