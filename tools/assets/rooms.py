"""The view of each room's city through an arch. The origin is the foot of the arch, and nothing may stray outside it.

Each view is also drawn through taller arches, for the lobby's card on a taller screen: the sky reaches higher, and what
hangs in it (sun, moon, stars, clouds, birds, lanterns) rises with it by half of the extra height. The arches grow in
steps small enough for the card's plinth to take up what lies between two of them."""

from drawing import *
from drawing.scenery import *

HALF = 286
HEIGHT = 574
# How much higher the taller arches reach, in the picture's units; each picture's name ends in its own.
ARCH_STEP = 57
TALLER = tuple((step * ARCH_STEP, f"_{step * ARCH_STEP}") for step in range(1, 7))
# The arch being drawn and the lift of what hangs in its sky; `build` sets them for each arch.
WINDOW = arch(2 * HALF, HEIGHT, 240)
LIFT = 0


def sky(*colours):
    return path(WINDOW, linear(*colours, colours[-1]))


def aloft(element, x, y, *args, **kwargs):
    """Places something that hangs in the sky, which rises with a taller arch."""
    return place(element, x, y - LIFT, *args, **kwargs)


def ground(height, *colours):
    return rect(-HALF, -height, 2 * HALF, height, linear(*colours))


def ridge(heights, fill):
    step = 2 * HALF / (len(heights) - 1)
    return path(polygon([(-HALF, 0), *((at * step - HALF, -height) for at, height in enumerate(heights)), (HALF, 0)]),
                fill)


def ripples(top, colour=WHITE):
    return "".join(line(f"M{x} {num(-top * share)}h{length}", colour, 2.5, 0.5)
                   for x, share, length in ((-50, 0.85, 70), (10, 0.68, 60), (-80, 0.52, 90), (30, 0.36, 80),
                                            (-60, 0.2, 70)))


def pool(top, far, near):
    return (path(symmetric(f"M0 {-top}L{far} {-top}L{near} 0"), linear("#8FEDE4", TURQUOISE, "#157FA8"), IVORY, 6)
            + ripples(top))


def isfahan():
    mosque = (place(dome(210), 0, -176)
              + mirrored(place(minaret(310), 122, 0) + place(arcade(186, 62, 4, inside=WINDOW_LIGHT), 193, 0)
                         + place(arcade(186, 58, 4), 193, -62)) + portal(200, 200))
    return (sky("#232C86", "#8D4FA8", "#FF9E6B") + aloft(stars(14, 380, 90), 0, -400) + aloft(moon(22), -196, -384)
            + ground(110, "#C79A6B", "#7A5240") + place(mosque, 0, -108) + pool(96, 90, 190)
            + mirrored(place(cypress(170), 250, -16) + place(bush(70), 200, -40)))


def shiraz():
    column = (rect(-6, -130, 12, 130, shaded(IVORY, 0.3, across=True)) + rect(-11, -140, 22, 12, SAND)
              + rect(-10, -8, 20, 8, SAND))
    cap = symmetric("M0 -92C30 -88 84 -72 92 -22Q100 -6 128 0L0 0")
    pavilion = (rect(-150, -12, 300, 14, darker(SAND, 0.15)) + rect(-132, -24, 264, 13, SAND) + place(glow(120), 0, -90)
                + rect(-36, -44, 72, 20, PAPER, SAND) + row(column, 6, (-100, -24), (100, -24))
                + place(frieze(232, 22), 0, -162)
                + place(path(cap, shaded("#4FB5A5", 0.35, across=True), TEAL)
                        + mirrored(line("M0 -92Q28 -60 30 0M0 -92Q66 -66 72 0", TEAL, 2)) + line("M0 -92V-122", GOLD, 4)
                        + circle(0, -102, 7, GILT), 0, -184))
    return (sky("#5A4BB5", "#F08BAA", "#FFDDA0") + aloft(sun(34), 120, -330) + aloft(cloud(130), -150, -400)
            + aloft(birds(), 60, -470)
            + ridge((230, 270, 236, 250, 214, 246, 280, 240), "#B571A6") + ground(130, "#4FA765", "#1C6647")
            + mirrored(place(cypress(250), 244, -104) + place(cypress(200), 190, -114)) + place(pavilion, 0, -116, 1.05)
            + pool(104, 56, 120) + mirrored(place(bush(110), 222, -8) + place(bush(80, SAFFRON), 150, -50)))


def tabriz():
    wall = "#EBCB9A"
    dial = circle(0, 0, 26, IVORY, BRONZE, 4) + around(circle(0, 0, 1.8, INK), 12, 19) + line("M0 -15V0L11 6", INK, 3)
    tower = (rect(-44, -290, 88, 290, shaded(wall, across=True), darker(wall), 1.5)
             + place(dome(84, "#D8B46A"), 0, -290)
             + rect(-52, -296, 104, 10, IVORY) + place(dial, 0, -250) + rect(-52, -214, 104, 9, IVORY)
             + row(niche(22, 54, NIGHT, IVORY), 2, (-18, -142), (18, -142)) + place(frieze(96, 16), 0, -116)
             + niche(52, 96, WINDOW_LIGHT, IVORY))
    wing = (path("M40 -140H196L222 -120H40Z", RUBY) + place(arcade(180, 62, 4, wall, WINDOW_LIGHT), 132, 0)
            + place(arcade(180, 60, 4, wall), 132, -62))
    return (sky("#2B7FD6", "#8FD3F4", "#FFF0D0") + aloft(cloud(150), -140, -410) + aloft(cloud(110), 160, -380)
            + ridge((260, 320, 280, 350, 270, 300, 340, 290, 250), linear(WHITE, "#C9705A", "#A8503E", "#A8503E"))
            + ground(112, "#3FB5D0", "#14588F") + rect(-HALF, -116, 2 * HALF, 16, shaded(EMERALD))
            + place(mirrored(wing) + tower, 0, -110)
            + ripples(96) + mirrored(place(cypress(190), 250, -96) + place(bush(96, SCARLET), 228, -4)))


def yazd():
    clay = "#DE9F62"
    roof = (path("M-50 0C-46 -62 46 -62 50 0Z", shaded(clay, 0.25, across=True), darker(clay), 1)
            + rect(-5, -54, 10, 9, darker(clay, 0.2)))
    town = (mirrored(place(windcatcher(54, 220, clay), 222, 0) + place(roof, 140, -84)
                     + place(arcade(206, 88, 4, clay, darker(clay, 0.65)), 183, 0))
            + mirrored(place(minaret(190), 46, -196)) + portal(140, 236, "#1A8FB0"))
    front = mirrored(place(windcatcher(60, 150, SAND), 150, 0) + place(roof, 228, -4, 1.1) + place(roof, 84, -2, 0.8))
    return (sky("#B8457A", "#F5894A", "#FFD98A") + aloft(sun(44), -150, -340) + aloft(birds(), 120, -410)
            + ridge((220, 246, 226, 200, 230, 262, 232), "#D9794F") + ground(100, "#E8AE6C", "#A8633A")
            + place(town, 0, -92) + front)


def tehran():
    def block(x, w, h):
        panes = row(row(rect(-2, 0, 5, 7, PALE_GOLD), 3, (-w * 0.28, 0), (w * 0.28, 0)), int(h / 20), (0, 10 - h),
                    (0, -16))
        return place(rect(-w / 2, -h, w, h, shaded("#2B3680", 0.12)) + panes, x, -100)

    mast = (path("M-9 0L-4 -230H4L9 0Z", "#B9C4EA")
            + path("M-6 -212L-26 -238L-16 -256H16L26 -238L6 -212Z", shaded("#B9C4EA"))
            + line("M-22 -239H22", GOLD, 4) + line("M0 -256V-316", IVORY, 3))
    gate = symmetric("M0 -300L60 -300L56 -250C60 -130 96 -50 178 0L84 0C56 -40 48 -110 0 -152")
    monument = (path(gate, shaded("#F5E9D2", 0.22, across=True), "#A89A88", 1.5)
                + path(symmetric("M0 -236C34 -190 46 -110 62 -46C46 -90 34 -124 0 -152"), shaded(TURQUOISE, 0.3))
                + mirrored(line("M0 -236C34 -190 50 -60 112 0M20 -268C36 -160 70 -50 140 0M40 -268C46 -150 84 -50 160 0", "#A89A88", 1.5)
                           + line("M0 -214L26 -150M10 -218L0 -190L34 -120M20 -196L0 -168", IVORY, 1.5))
                + row(niche(10, 20, NIGHT, None), 5, (-40, -272), (40, -272)))
    peak = path("M-286 -200L-210 -290L-130 -400Q-116 -412 -102 -400L10 -270L120 -300L286 -220V0H-286Z",
                linear("#6A6FC4", "#343C94"))
    snow = path("M-168 -348L-130 -400Q-116 -412 -102 -400L-54 -344L-86 -358L-102 -334L-122 -360L-144 -336Z", "#EEF0FF")
    return (sky(MIDNIGHT, "#2C3A9E", "#C56BAE") + aloft(stars(20, 400, 130, 4), 0, -410) + aloft(moon(24), 70, -466)
            + peak + snow
            + place(mast, 190, -120)
            + "".join(block(*size)
                      for size in ((-256, 52, 120), (-200, 50, 84), (-146, 48, 140), (140, 50, 100), (200, 44, 70),
                                   (254, 54, 130)))
            + ground(104, "#2C8A66", "#123F44") + place(glow(200, GOLD, 0.55), 0, -200) + pool(80, 60, 140)
            + place(monument, 0, -80, 1.05))


def kashan():
    wall = "#F0D2A2"
    gable = (path(symmetric("M0 -250C40 -246 50 -222 72 -216Q104 -210 108 -170L108 0"), shaded(wall, 0.15),
                  darker(wall), 1.5)
             + place(medallion(30, IVORY), 0, -204) + mirrored(place(scroll(62, BRONZE), 34, -182)))
    glass = "".join(place(path(petal(34, 17), colour, IVORY, 1.5), 0, -92, turn=turn)
                    for turn, colour in zip(range(-72, 73, 36), (SCARLET, GOLD, TURQUOISE, GOLD, SCARLET)))
    panes = "".join(rect(-33 + 22 * (at % 3), -84
                         + 28 * (at // 3), 22, 28, (LAPIS, GOLD, SCARLET, EMERALD)[at % 4], IVORY) for at in range(9))
    house = (place(dome(150, "#D9A866"), 0, -216)
             + mirrored(place(windcatcher(52, 300, wall), 156, 0) + place(arcade(180, 140, 3, wall, TEAL), 196, 0))
             + gable + niche(92, 152, darker(wall, 0.7), IVORY) + glass + panes
             + mirrored(place(niche(36, 110, WINDOW_LIGHT, IVORY), 78, 0)))
    return (sky("#1793B5", "#8FE3DC", "#FFF3CF") + aloft(cloud(110), -110, -450) + aloft(birds(), 84, -462)
            + ground(120, SAND, "#B07F50")
            + place(house, 0, -116) + pool(100, 96, 150)
            + mirrored(place(bush(120), 216, -8) + place(bush(76, SCARLET), 176, -76)))


def persepolis():
    stone = "#E0B07A"
    carved = shaded(stone, 0.3, across=True)

    def column(height, whole=True):
        bull = path("M0 0H22L34 -8L32 -20L44 -22L46 -32L34 -44L38 -56L26 -46Q16 -42 14 -26H0Z", stone,
                    darker(stone, 0.45), 1.5)
        top = (place(mirrored(bull + circle(15, 14, 7, stone, darker(stone, 0.45), 1.5)), 0, -height - 20)
               + rect(-11, -height - 20, 22, 22, carved)
               if whole else path(f"M-14 {-height}l8 -14l9 8l11 -12v18Z", stone))
        return (rect(-14, -height, 28, height, carved)
                + row(line(f"M0 -20V{4 - height}", darker(stone, 0.35), 1.2), 4, (-9, 0), (9, 0))
                + path("M-25 0Q-24 -20 -14 -24H14Q24 -20 25 0Z", carved) + top)

    guard = (path("M-9 0L-6 -36H6L10 0ZM-6 -50V-58H6V-50Z", darker(stone, 0.42))
             + circle(0, -43, 6.5, darker(stone, 0.42))
             + line("M15 0V-62M4 -28H15", darker(stone, 0.42), 2))
    terrace = (rect(-HALF, -116, 2 * HALF, 116, shaded(stone, 0.2))
               + row(path("M-16 0V-8H-10V-16H-4V-23H4V-16H10V-8H16V0Z", stone), 15, (-266, -115), (266, -115))
               + row(rosette(7, IVORY, BRONZE), 26, (-270, -102), (270, -102))
               + mirrored(row(guard, 5, (-256, -20), (-112, -20)))
               + "".join(rect(-56 - step * 4, -116 + step * 14.5, 112
                              + step * 8, 14.5, linear(lighter(stone, 0.4), darker(stone, 0.2))) for step in range(8)))
    return (sky("#4A2A80", "#E0566A", "#FFC46B") + aloft(stars(8, 260, 70, 7), 0, -460) + aloft(sun(58), 0, -250)
            + ridge((250, 220, 236, 190, 176, 210, 196, 250), "#8F4260") + mirrored(place(column(270), 84, -116))
            + place(column(220), -186, -116) + place(column(150, False), 176, -116)
            + place(column(96, False), -250, -116)
            + place(column(190, False), 242, -116) + terrace)


def teahouse():
    samovar = (mirrored(line("M50 -128C88 -134 86 -84 54 -88", DEEP_GOLD, 7))
               + path(symmetric("M0 -176L24 -176L28 -156L54 -148C68 -90 50 -56 16 -40L14 -24L44 -10L48 0L0 0"),
                      GILT_ACROSS, BRONZE)
               + place(frieze(112, 14, RUBY, GOLD), 0, -122) + place(rosette(17, BRONZE), 0, -94)
               + path("M-4 -60H12Q22 -60 22 -50V-44H16V-50Q16 -54 12 -54H-4Z", GILT, BRONZE, 2)
               + circle(-4, -57, 7, GOLD, BRONZE, 2))
    pot = (line("M28 -38C56 -44 54 -10 28 -14", IVORY, 6) + path("M-28 -12Q-50 -18 -58 -46Q-42 -42 -30 -30Z", IVORY)
           + path(symmetric("M0 -58Q16 -56 20 -48C42 -38 40 -8 22 0L0 0"), shaded(IVORY), SAND)
           + circle(0, -61, 5, GOLD) + place(rosette(15, RUBY), 0, -26))
    glass = (ellipse(0, 0, 34, 8, IVORY, GOLD)
             + path(symmetric("M0 -56L19 -56Q8 -32 16 -14Q17 -2 0 -2"),
                    linear((0.15, "#FFE9D0"), (0.2, "#E0641E"), (1, "#8F200F")), GOLD)
             + line("M-5 -66q-9 -12 0 -22t0 -22M8 -68q-7 -9 0 -18", WHITE, 3, 0.5))
    bricks = "".join(row(rect(-22, 0, 44, 18, BLACK, opacity=0.1, radius=3), 11 - at % 2,
                         (-250 + at % 2 * 25, -160 - at * 24), (250 - at % 2 * 25, -160 - at * 24)) for at in range(9 + int(2 * LIFT / 24)))
    return (sky("#5E2A22", "#A8582F", "#C97B3F") + bricks
            + place(niche(250, 370, linear(MIDNIGHT, LAPIS), TURQUOISE), 0, -120)
            + place(stars(12, 190, 150, 3), 0, -330) + place(moon(18), 60, -390)
            + place(frieze(2 * HALF, 36, TEAL), 0, -110)
            + mirrored(line(f"M196 {num(-464 - 2 * LIFT)}V{num(-400 - LIFT)}", GOLD, 2) + aloft(lantern(80), 196, -402))
            + ground(112, RUBY, WINE) + row(boteh(42), 11, (-250, -34), (250, -34)) + line("M-284 -64H284", GOLD, 3)
            + place(shadow(120, 18), 0, -88) + place(samovar + place(pot, 0, -176), 0, -88, 1.15)
            + mirrored(place(glass, 170, -86, 1.2)))


def harbour():
    boat = (line("M0 -20V-230", BRONZE, 6) + path("M8 -220Q104 -140 112 -44H8Z", shaded(IVORY, 0.12))
            + path("M-8 -196Q-66 -120 -96 -44H-8Z", shaded(SCARLET))
            + place(path(star(24), TURQUOISE, GOLD), 50, -96) + path("M2 -232L40 -240L2 -250Z", GOLD)
            + path("M-130 -36Q0 -20 136 -40Q112 20 70 22H-70Q-110 14 -130 -36Z", shaded("#9A5A2E"), darker(BRONZE))
            + line("M-114 -16Q0 -2 120 -18", TURQUOISE, 7))
    tower = (place(glow(70), 0, -206) + path("M-32 0L-20 -186H20L32 0Z", shaded(IVORY, 0.2, across=True))
             + path("M-29 -40L-27 -76H27L29 -40ZM-25 -112L-22 -148H22L25 -112Z", SCARLET)
             + rect(-15, -220, 30, 32, WINDOW_LIGHT, INK)
             + rect(-28, -192, 56, 8, INK) + path("M-23 -220L0 -246L23 -220Z", RUBY)
             + path("M-62 16Q-50 -16 0 -10Q50 -18 66 16Z", shaded("#66708F")))
    swell = "".join(path(f"M{-HALF} {y}" + "q17.875 -16 35.75 0t35.75 0" * 8 + f"V0H{-HALF}Z", colour)
                    for y, colour in ((-92, "#1C93C9"), (-58, "#1673B8"), (-26, "#115A9C")))
    return (sky("#2E97DB", "#A5E6F7", "#FFF0C4") + aloft(sun(32), -170, -370) + aloft(cloud(140), 60, -450)
            + aloft(birds(), 90, -400)
            + ridge((240, 290, 260, 280, 236, 250, 216, 200), linear("#58A88A", "#2C7A66"))
            + ground(190, "#6FDCE0", "#1C93C9", "#1C93C9")
            + place(tower, 200, -164) + place(boat, -70, -106, 1.1) + swell + place(fish(104), 160, -84, turn=28))


def build():
    global WINDOW, LIFT
    for extra, ending in ((0, ""), *TALLER):
        WINDOW, LIFT = arch(2 * HALF, HEIGHT + extra, 240), extra / 2
        frame = line(WINDOW, BRONZE, 18) + line(WINDOW, GOLD, 12) + line(WINDOW, PALE_GOLD, 3)
        for view in (isfahan, shiraz, tabriz, yazd, tehran, kashan, persepolis, teahouse, harbour):
            save(f"rooms/{view.__name__}{ending}", 600, 600 + extra, place(view() + frame, 300, 588 + extra))
