"""Plain white glyphs, 96 units square, for the screens to tint."""

from drawing import *


def pen(outline, width=9):
    return line(outline, WHITE, width)


def solid(outline):
    return path(outline, WHITE, WHITE, 3)


def person(x=0, y=0, scale=1):
    return place(circle(0, -18, 17, WHITE) + solid("M-30 35C-30 -3 30 -3 30 35Z"), x, y, scale)


def gear():
    teeth = [polar(radius, 45 * tooth + offset) for tooth in range(8)
             for radius, offset in ((29, -15), (39, -9), (39, 9), (29, 15))]
    return solid(polygon(teeth) + disc(0, 0, 15))


RING = circle(0, 0, 37, None, WHITE, 7)
SLASH = pen("M-35 -35L35 35", 8)
CHEVRON = pen("M13 -30L-17 0L13 30", 12)
SPEAKER = solid("M-38 -13H-22L0 -32V32L-22 13H-38Z")
NOTES = pen("M-13 24V-26L30 -35V15M-13 -15L30 -24", 8) + circle(-23, 25, 13, WHITE) + circle(20, 16, 13, WHITE)
BUBBLE = "M-26 -32H26Q39 -32 39 -19V9Q39 22 26 22H-2L-22 38V22H-26Q-39 22 -39 9V-19Q-39 -32 -26 -32Z"
GLOBE = RING + ellipse(0, 0, 16, 37, None, WHITE, 5) + pen("M-33 -13H33M-33 13H33", 5)

GLYPHS = {
    "close": pen("M-26 -26L26 26M26 -26L-26 26", 12),
    "back": CHEVRON,
    "forward": place(CHEVRON, turn=180),
    "up": place(CHEVRON, turn=90),
    "down": place(CHEVRON, turn=-90),
    "plus": pen("M0 -30V30M-30 0H30", 13),
    "minus": pen("M-30 0H30", 13),
    "check": pen("M-31 2L-10 24L32 -23", 13),
    "menu": pen("M-32 -25H32M-32 0H32M-32 25H32", 11),
    "settings": gear(),
    "sound": SPEAKER + pen("M14 -14Q24 0 14 14M26 -27Q47 0 26 27", 7),
    "sound_off": SPEAKER + pen("M16 -12L40 12M40 -12L16 12", 7),
    "music": NOTES,
    "music_off": place(NOTES, opacity=0.55) + SLASH,
    "chat": path(BUBBLE + "".join(disc(x, -5, 6) for x in (-19, 0, 19)), WHITE),
    "chat_off": path(BUBBLE, WHITE, opacity=0.55) + SLASH,
    "profile": person(),
    "friends": person(-17, 4, 0.85) + circle(24, -15, 12, WHITE) + solid("M10 7C26 -2 44 10 44 30H17Q17 17 10 7Z"),
    "add_friend": person(-12, 2, 0.95) + pen("M29 -20V6M16 -7H42", 8),
    "shop": solid("M-30 -34H30L40 -8Q30 6 20 -8Q10 6 0 -8Q-10 6 -20 -8Q-30 6 -40 -8Z")
    + solid("M-31 7H31V36H21V14H4V36H-31ZM-22 14V27H-6V14Z"),
    "home": solid("M0 -38L41 0H30V36H11V16Q11 8 0 2Q-11 8 -11 16V36H-30V0H-41Z"),
    "share": pen("M23 -26L-24 0L23 26", 7)
        + "".join(circle(x, y, 13, WHITE) for x, y in ((23, -26), (-24, 0), (23, 26))),
    "copy": rect(-14, -18, 48, 57, WHITE, radius=8) + pen("M-29 18V-25Q-29 -34 -20 -34H14", 8),
    "edit": solid("M-35 35L-30 14L8 -24L24 -8L-14 30ZM15 -31L22 -38L38 -22L31 -15Z"),
    "search": circle(-8, -8, 25, None, WHITE, 9) + pen("M12 12L34 34", 12),
    "mail": rect(-37, -27, 74, 54, None, WHITE, 7, radius=8) + pen("M-34 -22L0 6L34 -22", 7),
    "phone": rect(-22, -38, 44, 76, None, WHITE, 7, radius=9) + pen("M-6 26H6M-7 -35H7", 7),
    "clock": RING + pen("M0 -21V1L15 12", 7),
    "info": RING + pen("M0 -2V20") + circle(0, -18, 6, WHITE),
    "help": RING + letters("?", 38, WHITE, 20),
    "help_fa": RING + letters("؟", 38, WHITE, 20),
    "news": solid("M-38 -12H-16L22 -34V30L-16 10H-38ZM-28 17H-14L-8 37H-21Z") + pen("M33 -12Q42 -2 33 8", 6),
    "support": pen("M-31 4V-4C-31 -46 31 -46 31 -4V18Q31 35 6 35", 7) + rect(-40, -6, 18, 30, WHITE, radius=7)
    + rect(22, -6, 18, 30, WHITE, radius=7) + ellipse(2, 35, 10, 7, WHITE),
    "globe": GLOBE,
    "language": place(letters("A", 38, WHITE, 19), -21, -17) + pen("M32 -8C10 -18 4 12 30 9C0 14 4 46 38 35", 7),
    "exit": pen("M2 -34H-25Q-33 -34 -33 -26V26Q-33 34 -25 34H2M-8 0H36M20 -17L37 0L20 17"),
    "video": path("M-29 -30H29Q41 -30 41 -18V18Q41 30 29 30H-29Q-41 30 -41 18V-18Q-41 -30 -29 -30ZM-11 -16V16L17 0Z",
                  WHITE),
    "play": path("M-20 -30L31 0L-20 30Z", WHITE, WHITE, 10),
    "gift": solid("M-36 -16H-5V-1H-36ZM5 -16H36V-1H5ZM-30 7H-5V37H-30ZM5 7H30V37H5Z")
    + mirrored(pen("M0 -19C6 -46 36 -34 14 -20", 6)),
    "trash": pen("M-31 -24H31M-10 -26V-35H10V-26", 7)
        + path("M-27 -14H27L22 39H-22ZM-12 -4V29H-6V-4ZM6 -4V29H12V-4Z", WHITE),
    "book": mirrored(solid("M5 -22Q20 -34 39 -29V26Q20 22 5 33Z")),
    "warning": path("M-5 -36Q0 -43 5 -36L43 29Q46 36 38 36H-38Q-46 36 -43 29ZM-5 -16L-3 11H3L5 -16Z"
                    + disc(0, 22, 5), WHITE),
    "wifi_off": line("M-39 -12Q0 -46 39 -12M-25 4Q0 -18 25 4M-12 18Q0 8 12 18", WHITE, 8, 0.55)
        + circle(0, 31, 6, WHITE) + SLASH,
    "refresh": pen("M30 12A32 32 0 1 1 24 -21") + solid("M37 -35V-7H9Z"),
    "send": solid("M-34 -32L39 0L-34 32L-26 6L8 0L-26 -6Z"),
    "lock": pen("M-17 -6V-19C-17 -42 17 -42 17 -19V-6") + solid("M-29 -6H29V37H-29Z" + disc(0, 15, 9)),
    "star": solid(star(40)),
    "crown": solid(symmetric("M0 -32L17 -3L39 -20L31 19L0 19")) + pen("M-28 31H28", 8),
    "trophy": solid(symmetric("M0 -36L23 -36C24 -6 16 6 4 12L4 27L19 31L19 37L0 37"))
        + mirrored(pen("M24 -27C46 -30 40 -2 17 0", 6)),
    "leaderboard": solid("M-39 -4H-18V34H-39ZM-10 -32H10V34H-10ZM18 10H39V34H18Z"),
    "emoji": RING + mirrored(circle(13, -9, 5.5, WHITE)) + pen("M-17 10Q0 28 17 10", 6),
    "cards": place(path("M-23 -33H23V33H-23ZM0 -16L12 0L0 16L-12 0Z", WHITE, WHITE, 5), 12, 0, turn=12)
    + pen("M-17 -31L-39 -25L-26 29", 7),
    "camera": solid("M-38 -20H-20L-13 -31H13L20 -20H38V31H-38Z" + disc(0, 4, 19)) + circle(0, 4, 10, WHITE),
    "flag": pen("M-29 -36V38", 8) + solid("M-26 -32C-4 -44 10 -20 35 -32V8C10 20 -4 -4 -26 8Z"),
} | {name: suit(name, 80, WHITE) for name in SUITS}


def build():
    for name, glyph in GLYPHS.items():
        save(f"icons/{name}", 96, 96, glyph, centred=True)
