"""The sixteen faces of the table's chat."""

from drawing import *

DARK = "#5A2A12"
TEAR = linear("#C4EEFF", "#3FA9F0")


def head(colour=GOLD):
    return (circle(0, 0, 68,
                   radial(lighter(colour, 0.55), colour, mix(colour, "#C2560F", 0.6), centre=(0.42, 0.32), radius=0.75),
                   darker(colour, 0.45), 2.5) + line("M-48 -32A58 58 0 0 1 -20 -54", WHITE, 5, 0.55))


def pen(outline, width=6):
    return line(outline, DARK, width)


def wide_eye(x, y, look=(0, 0), radius=14):
    return circle(x, y, radius, WHITE, DARK, 2) + circle(x + look[0], y + look[1], 6.5, DARK)


def hand(x, y, turn, flip=1):
    mitten = "M-14 14C-22 0 -30 -10 -22 -13L-13 -5V-22Q-9 -29 -5 -22Q0 -32 5 -23Q11 -28 13 -19Q19 -20 18 -10C20 22 -4 26 -14 14Z"
    return place(path(mitten, shaded(SAFFRON), DARK, 2), x, y, (flip, 1), turn)


def drop(x, y, turn=0, scale=1):
    return place(path(symmetric("M0 -16C6 -6 11 0 11 6C11 13 6 17 0 17"), TEAR, "#2B7FC4", 1.5), x, y, scale, turn)


EYES = mirrored(ellipse(23, -12, 7, 11, DARK)) + circle(-25, -16, 2.5, WHITE) + circle(21, -16, 2.5, WHITE)
HAPPY_EYES = mirrored(pen("M12 -10Q24 -28 36 -10"))
CHEEKS = mirrored(place(glow(20, "#F0485A", 0.8), 42, 12))
SMILE = pen("M-30 20Q0 48 30 20")
LAUGH = (path("M-38 10Q0 18 38 10C34 62 -34 62 -38 10Z", DARK) + path("M-33 14Q0 21 33 14L30 24Q0 30 -30 24Z", WHITE)
         + path("M-17 44Q0 30 17 44Q0 53 -17 44Z", ROSE))

# In the order of EmojiType.
FACES = (
    head("#F0583C") + place(EYES, 0, 10) + mirrored(pen("M9 -12L40 -28", 8)) + pen("M-22 40Q0 20 22 40"),
    head() + HAPPY_EYES + CHEEKS + path("M6 32L30 22C46 48 16 62 6 32Z", shaded("#F0566A"), DARK, 2)
        + pen("M-34 16Q0 48 34 18"),
    head() + mirrored(place(path(star(23, 5, 0.5), shaded(SCARLET), WINE), 26, -18, turn=10)) + LAUGH,
    head() + EYES + rect(-40, 14, 80, 30, WHITE, DARK, 4, radius=15) + pen("M-38 29H38M-20 15V43M0 15V43M20 15V43", 2),
    head() + place(HAPPY_EYES + pen("M-24 14Q0 36 24 14"), 0, -6) + CHEEKS + hand(-44, 50, -20, -1) + hand(44, 50, 20),
    place(head() + mirrored(pen("M36 -26L14 -15L36 -8")) + LAUGH + mirrored(drop(60, 6, -40)), turn=-12),
    head() + EYES + pen("M-26 30H26"),
    head() + mirrored(path("M4 -28H54Q56 6 30 6Q8 6 4 -28Z", linear("#454C80", INK), INK, 4)
                      + line("M0 -24H66", INK, 6))
    + line("M18 -6L32 -20M-42 -6L-28 -20", WHITE, 4, 0.5) + pen("M-22 32Q8 46 32 22"),
    head() + mirrored(pen("M12 -8Q24 4 36 -8") + pen("M14 -26Q26 -34 38 -26", 4)) + CHEEKS + pen("M-20 28Q6 42 28 20")
    + place(crown(62), 20, -52, turn=18),
    head() + place(EYES, 0, 8) + mirrored(pen("M12 -30Q24 -20 40 -20", 5)) + pen("M-22 40Q0 20 22 40") + drop(-36, 22),
    head() + mirrored(wide_eye(24, -12, radius=17) + pen("M12 -40Q24 -50 38 -38", 4)) + ellipse(0, 36, 15, 20, DARK),
    head() + mirrored(pen("M12 -4Q24 8 38 -4")) + ellipse(0, 36, 10, 12, DARK)
    + place(letters("Z", 26, "#6FD0FF", 26), 58, -56) + place(letters("Z", 17, LAPIS, 26), 32, -36),
    head() + wide_eye(-22, -12, (4, -5), 12) + wide_eye(24, -12, (4, -5), 12)
        + pen("M-36 -38Q-24 -46 -12 -36M12 -32H38", 5)
    + pen("M-12 24Q6 18 22 28") + hand(-22, 52, 50),
    head() + place(EYES + SMILE, turn=180),
    head() + mirrored(path("M10 -14H42Q40 4 26 4Q12 4 10 -14Z", WHITE, DARK, 2) + pen("M9 -15H43", 5))
    + circle(33, -7, 6, DARK) + circle(-19, -7, 6, DARK) + pen("M-20 36Q2 24 24 34"),
    head() + place(EYES, 0, 6) + pen("M-38 -22L-12 -20M10 -36Q26 -54 42 -34") + pen("M-20 34L22 30"),
)


def build():
    for number, face in enumerate(FACES):
        save(f"emoji/emoji_{number}", 160, 160, face, centred=True)
